/*
 * Builds an object's placement by multiplying local matrices up the parent chain, afresh on each
 * call.
 */
#include "engine/render/WorldTransform.h"

#include <cmath>

#include "engine/core/SceneObject.h"

namespace engine {

namespace {
// The sign is dropped, so 180 degrees shows full size, unmirrored; 60 gives half.
float Squash(float degrees) {
    return std::fabs(std::cos(degrees * std::numbers::pi_v<float> / 180));
}
}  // namespace

Affine2 LocalMatrix(const SceneObject& object) {
    const Vec3 p = object.localPosition;
    const Vec3 r = object.localRotation;
    const Vec3 s = object.localScale;
    // The rightmost factor acts first: scale, z rotation, squash, then position.
    return Affine2::Translate({p.x, p.y}) * Affine2::Scale({Squash(r.y), Squash(r.x)}) *
           Affine2::Rotate(r.z) * Affine2::Scale({s.x, s.y});
}

Affine2 WorldMatrix(const SceneObject& object) {
    const Affine2 local = LocalMatrix(object);
    return object.Parent() ? WorldMatrix(*object.Parent()) * local : local;
}

}  // namespace engine
