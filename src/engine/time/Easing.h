// Easing functions and authored curves, both evaluated at a fraction of their duration.
#pragma once

#include <vector>

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    OutBounce,
    OutElastic,
};

// `t` is clamped to [0, 1]; every curve starts at 0 and ends at 1.
float Evaluate(Ease ease, float t);

// A curve of keys with tangents (cubic Hermite between keys), clamped outside its keys.
class AnimationCurve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Key> keys);
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys_; }
    float Duration() const { return keys_.empty() ? 0 : keys_.back().time - keys_.front().time; }

private:
    std::vector<Key> keys_;
};

}  // namespace engine
