/*
 * Tests canvas points against a rectangle by taking them back into the object's own space, so
 * rotation and scale need no separate handling; an object whose matrix cannot be inverted is not
 * hit.
 */
#include "engine/ui/TapTarget.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/WorldTransform.h"

namespace engine {

bool TapTarget::HitTest(const Affine2& worldToCanvas, Vec2 canvasPoint) const {
    const Affine2 m = worldToCanvas * WorldMatrix(Owner());
    if (!m.Invertible()) {
        return false;
    }
    const Vec2 p = m.Inverse().Apply(canvasPoint) - offset;
    return std::fabs(p.x) <= size.x / 2 && std::fabs(p.y) <= size.y / 2;
}

Vec2 TapTarget::CanvasCentre(const Affine2& worldToCanvas) const {
    return (worldToCanvas * WorldMatrix(Owner())).Apply(offset);
}

}  // namespace engine
