// Sizes a UI element to what its content needs: the layout group on the same element (a
// scroll view's content), or its label's text.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class ContentSizeFitter : public Component {
public:
    ContentSizeFitter();
    ~ContentSizeFitter() override;
    ContentSizeFitter(const ContentSizeFitter&) = delete;
    ContentSizeFitter& operator=(const ContentSizeFitter&) = delete;

    enum class FitMode { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::PreferredSize;

    void Apply();
};

}  // namespace engine
