/*
 * Plays back a clip as stored data: for a given time, each track evaluates its curve and
 * overwrites one property of an object found by path. Sample keeps no state, so it can be called
 * for times in any order.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/core/SceneObject.h"

namespace engine {

void AnimationClip::Sample(SceneObject& root, float time) const {
    for (const AnimationTrack& track : tracks) {
        SceneObject* target = track.path.empty() ? &root : root.FindPath(track.path);
        // A path that finds no object skips just this track; the others still apply.
        if (!target) {
            continue;
        }
        const float v = track.curve.Evaluate(time);
        switch (track.property) {
            case AnimProperty::PositionX:
                target->localPosition.x = v;
                break;
            case AnimProperty::PositionY:
                target->localPosition.y = v;
                break;
            case AnimProperty::ScaleX:
                target->localScale.x = v;
                break;
            case AnimProperty::ScaleY:
                target->localScale.y = v;
                break;
            case AnimProperty::RotationZ:
                target->localRotation.z = v;
                break;
            case AnimProperty::RotationY:
                target->localRotation.y = v;
                break;
            case AnimProperty::Alpha:
                target->localAlpha = v;
                break;
            case AnimProperty::Active:
                // Exactly 0.5 counts as inactive; 0.51 activates.
                target->SetActive(v > 0.5f);
                break;
        }
    }
}

}  // namespace engine
