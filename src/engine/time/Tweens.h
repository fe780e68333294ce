// Move, scale, rotate or fade an object to a target over a duration, with an easing and an
// action on completion. Tweens run in game time (unless told otherwise) and are cancelled,
// without their completion action, when their object is destroyed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/time/Easing.h"

namespace engine {

class Clock;
class SceneObject;

using TweenId = uint64_t;

class Tween {
public:
    enum class Property { LocalPosition, WorldPosition, LocalScale, LocalRotation, Alpha, Value };

    Tween& SetEase(Ease ease) {
        ease_ = ease;
        curve_.reset();
        return *this;
    }
    Tween& SetCurve(AnimationCurve curve) {
        curve_ = std::make_shared<AnimationCurve>(std::move(curve));
        return *this;
    }
    Tween& SetDelay(float seconds) {
        delay_ = seconds;
        return *this;
    }
    Tween& SetIgnoreTimeScale(bool ignore = true) {
        realTime_ = ignore;
        return *this;
    }
    Tween& OnComplete(std::function<void()> action) {
        onComplete_ = std::move(action);
        return *this;
    }
    // For Property::Value: called with the eased value each frame.
    Tween& OnUpdate(std::function<void(float)> action) {
        onUpdate_ = std::move(action);
        return *this;
    }
    TweenId Id() const { return id_; }

private:
    friend class Tweens;
    TweenId id_ = 0;
    Ref<SceneObject> target_;
    Property property_ = Property::LocalPosition;
    Vec3 from_{};
    Vec3 to_{};
    bool fromCaptured_ = false;
    float duration_ = 0;
    float elapsed_ = 0;
    float delay_ = 0;
    bool realTime_ = false;
    Ease ease_ = Ease::Linear;
    std::shared_ptr<AnimationCurve> curve_;
    std::function<void()> onComplete_;
    std::function<void(float)> onUpdate_;
    bool finished_ = false;
};

class Tweens {
public:
    explicit Tweens(const Clock& clock) : clock_(clock) {}

    Tween& Move(SceneObject& target, Vec3 to, float duration);  // local position
    Tween& MoveWorld(SceneObject& target, Vec3 to, float duration);
    Tween& Scale(SceneObject& target, Vec3 to, float duration);
    Tween& Rotate(SceneObject& target, Vec3 toEuler, float duration);  // local Euler angles
    Tween& Fade(SceneObject& target, float toAlpha, float duration);
    // A number from `from` to `to`, reported through OnUpdate; lives as long as `owner`.
    Tween& Value(SceneObject& owner, float from, float to, float duration);

    void Cancel(TweenId id);
    // Cancels every tween on `target`, without their completion actions.
    void Cancel(const SceneObject& target);
    bool IsTweening(const SceneObject& target) const;
    size_t Count() const { return tweens_.size(); }

    // Advances all tweens; completion actions run in the order the tweens finish, and in the
    // order they were started among those finishing in the same frame.
    void Tick();

private:
    Tween& Add(SceneObject& target, Tween::Property property, Vec3 to, float duration);
    static void Apply(Tween& t, float fraction);

    const Clock& clock_;
    std::vector<std::unique_ptr<Tween>> tweens_;
    TweenId lastId_ = 0;
};

}  // namespace engine
