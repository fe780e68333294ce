// Fits a UI panel to the screen's safe area when it is created, by setting its anchors to the
// safe rectangle's share of the screen. Later changes of orientation are not followed.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class SafeArea : public Component {
public:
    void Apply();

protected:
    void Awake() override { Apply(); }
};

}  // namespace engine
