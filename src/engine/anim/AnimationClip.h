// An animation as data: a length, property tracks of keyed values, and named events at set
// times (an Animator calls OnAnimationEvent on its object's components when one is passed).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/time/Easing.h"

namespace engine {

class SceneObject;

enum class AnimProperty {
    PositionX,
    PositionY,
    ScaleX,
    ScaleY,
    RotationZ,
    RotationY,
    Alpha,
    Active,  // above 0.5 = active
};

struct AnimationTrack {
    std::string path;  // child path from the animated object; empty = the object itself
    AnimProperty property = AnimProperty::PositionX;
    AnimationCurve curve;
};

struct AnimationEvent {
    float time = 0;
    std::string name;
};

enum class WrapMode { Once, Loop };

struct AnimationClip {
    std::string name;
    float length = 0;
    WrapMode wrap = WrapMode::Once;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;

    // Writes every track's value at `time` into the object tree under `root`.
    void Sample(SceneObject& root, float time) const;
};

}  // namespace engine
