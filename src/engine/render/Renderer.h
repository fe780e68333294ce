// Builds the frame's draw list from the loaded scenes: first the world (pictures, world texts,
// particles and world-space canvases) through the main camera, ordered by sorting layer, sorting
// order and hierarchy order; then each screen-space canvas by its sorting order, its elements
// in hierarchy order (children over their parents). Inactive objects and disabled components
// are not drawn.
#pragma once

#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

class Canvas;
class World;

class Renderer {
public:
    static void Build(World& world, DrawList& out);
    // The canvases drawn on their own, back to front (what taps are tested against, in reverse).
    static std::vector<const Canvas*> CanvasesInDrawOrder(World& world);
};

}  // namespace engine
