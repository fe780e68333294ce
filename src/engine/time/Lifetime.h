// What routines, tweens and animators ask before they touch an object: is it, or anything above
// it, on its way out? A destroyed object's whole subtree counts as gone at once, though its
// memory is only freed at the end of the frame.
#pragma once

#include "engine/core/SceneObject.h"

namespace engine {

inline bool DestroyingInHierarchy(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        if (o->IsDestroying()) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
