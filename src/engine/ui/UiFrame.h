// Where a UI element sits: its rectangle in the space of its parent's layout (y down, units
// before its own scale) and the map from that space to canvas pixels.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Affine2.h"

namespace engine {

struct UiFrame {
    Rect local;
    Affine2 toCanvas;
};

}  // namespace engine
