// The full 2D placement of a scene object in the world, for drawing and hit tests: position,
// rotation about z, scale, and the squash that a turn about x or y shows when seen head-on
// (a card turned 90 degrees about y is edge-on), inherited down the hierarchy.
#pragma once

#include "engine/render/Affine2.h"

namespace engine {

class SceneObject;

// Object space (y up) to world space (y up).
Affine2 WorldMatrix(const SceneObject& object);
// The object's own part of it, relative to its parent.
Affine2 LocalMatrix(const SceneObject& object);

}  // namespace engine
