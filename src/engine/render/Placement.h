// Turns an element's own rectangle and its map to canvas pixels into what a draw command
// carries: an upright rectangle, a clockwise rotation about its centre, and a mirror flag.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Affine2.h"

namespace engine {

class Scene;
class World;

struct Placement {
    Rect rect;
    float rotation = 0;  // degrees, clockwise on screen
    bool mirrored = false;
};

// `local` is in a y-down space that `toCanvas` maps onto the canvas.
Placement Place(const Affine2& toCanvas, Rect local);

// Axis-aligned bounds of the mapped rectangle.
Rect Bounds(const Affine2& toCanvas, Rect local);

// The scenes drawn and hit-tested, in hierarchy order: loaded scenes by index, then the
// persistent one.
const std::vector<Scene*>& DrawnScenes(World& world);

}  // namespace engine
