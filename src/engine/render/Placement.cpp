/*
 * Converts mapped rectangles into the upright forms that draw commands and clips use: Place keeps
 * size and rotation apart, while Bounds encloses the turned shape in a box.
 */
#include "engine/render/Placement.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

Placement Place(const Affine2& toCanvas, Rect local) {
    Placement p;
    const Vec2 centre = toCanvas.Apply(local.Center());
    const float w = toCanvas.ScaleX() * local.w;
    const float h = toCanvas.ScaleY() * local.h;
    // Turning about the centre leaves the centre in place, so the upright rectangle is built
    // around its mapped position.
    p.rect = {centre.x - w / 2, centre.y - h / 2, w, h};
    p.mirrored = toCanvas.Determinant() < 0;
    if (p.mirrored) {
        // A mirrored picture turned by r shows its x axis pointing at r + 180.
        const Affine2 flipped = toCanvas * Affine2::Scale({-1, 1});
        // With Scale({-1, 1}) as the map this gives rotation 0, not 180.
        p.rotation = flipped.RotationDegrees();
    } else {
        p.rotation = toCanvas.RotationDegrees();
    }
    return p;
}

Rect Bounds(const Affine2& toCanvas, Rect local) {
    // Rotation can make any corner the extreme one: a 10 by 10 square turned 45 degrees needs a
    // box about 14.1 wide.
    const Vec2 corners[4] = {toCanvas.Apply({local.x, local.y}),
                             toCanvas.Apply({local.x + local.w, local.y}),
                             toCanvas.Apply({local.x, local.y + local.h}),
                             toCanvas.Apply({local.x + local.w, local.y + local.h})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

const std::vector<Scene*>& DrawnScenes(World& world) {
    return world.Scenes().DrawnScenes();
}

}  // namespace engine
