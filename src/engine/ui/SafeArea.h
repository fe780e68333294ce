// Fits a UI panel to the screen's safe area, by setting its anchors to the safe rectangle's
// share of the screen: when it is created and again whenever the screen changes (a window
// resized, a phone turned), so its controls never sit under a notch.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class SafeArea : public Component {
public:
    void Apply();

protected:
    void Awake() override { Apply(); }
    void Update() override { Apply(); }
};

}  // namespace engine
