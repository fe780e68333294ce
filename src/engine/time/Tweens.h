// Move, scale, rotate or fade an object to a target over a duration, with an easing and an
// action on completion; or run a number from one value to another. Tweens run in game time
// (unless told otherwise), and a routine can wait for one: `co_await tweens.Move(card, to, 0.3f);`.
//
// The rules a caller can rely on:
// - A call returns a TweenHandle, a small value that stays safe to use after the tween has
//   ended: its setters then do nothing.
// - A tween counts time from the frame in which it was made: that frame's time, which passed
//   before the tween existed, does not move it.
// - A tween starts when its delay is over; it reads its starting value then, and takes over
//   the property from every older tween of the same property on the same object, which ends
//   without its completion action. Position (local or world), scale, rotation and alpha are
//   such properties; number tweens (Value) never replace one another.
// - A tween runs only while its object is alive and active in the hierarchy. Destroying the
//   object (or anything above it) or deactivating it cancels its tweens without their
//   completion actions, and no tween starts on such an object: a pooled card returned to the
//   pool and dealt again starts with no tween. Deactivation cancels at once, through the
//   disable hook of the components it disables; a deactivated part of the tree with no
//   enabled component in it is caught at the next tween tick instead.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/time/Easing.h"
#include "engine/time/Routine.h"

namespace engine {

class Clock;
class SceneObject;
class Tweens;

using TweenId = uint64_t;

class TweenHandle {
public:
    TweenHandle() = default;

    // Settings, chainable; each does nothing once the tween has ended, and the delay and the
    // clock can no longer change once it has started.
    TweenHandle SetEase(Ease ease) const;
    TweenHandle SetCurve(AnimationCurve curve) const;
    TweenHandle SetDelay(float seconds) const;
    TweenHandle SetIgnoreTimeScale(bool ignore = true) const;
    TweenHandle OnComplete(std::function<void()> action) const;
    // For Value tweens: called with the eased value each frame.
    TweenHandle OnUpdate(std::function<void(float)> action) const;

    // State and control
    TweenId Id() const { return id_; }
    // Running, or waiting out its delay.
    bool IsActive() const;
    // Ends the tween where it stands, without its completion action.
    void Cancel() const;
    // Jumps to the end value and runs the completion action now.
    void Complete() const;

    // In a routine: resumes once the tween has ended, whether completed, cancelled or replaced
    // (on the frame after, as routines run before tweens).
    detail::WaitAwaiter operator co_await() const;

private:
    friend class Tweens;
    TweenHandle(Tweens* tweens, TweenId id) : tweens_(tweens), id_(id) {}

    Tweens* tweens_ = nullptr;
    TweenId id_ = 0;
};

class Tweens {
public:
    explicit Tweens(const Clock& clock) : clock_(clock) {}
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    // Starting a tween
    TweenHandle Move(SceneObject& target, Vec3 to, float duration);  // local position
    TweenHandle MoveWorld(SceneObject& target, Vec3 to, float duration);
    TweenHandle Scale(SceneObject& target, Vec3 to, float duration);
    TweenHandle Rotate(SceneObject& target, Vec3 toEuler, float duration);  // local Euler angles
    TweenHandle Fade(SceneObject& target, float toAlpha, float duration);
    // A number from `from` to `to`, reported through OnUpdate; lives as long as `owner`.
    TweenHandle Value(SceneObject& owner, float from, float to, float duration);

    // Ending tweens early
    void Cancel(TweenId id);
    // Cancels every tween on `target`, without their completion actions.
    void Cancel(const SceneObject& target);
    // Cancels every tween whose object is now inactive (something was deactivated).
    void CancelInactive();
    void Complete(TweenId id);

    // Queries
    bool IsActive(TweenId id) const;
    bool IsTweening(const SceneObject& target) const;
    size_t Count() const;  // tweens still running or waiting
    // Real seconds until some tween moves: 0 while one runs, the shortest delay left, infinity
    // when none is left or all of them run in game time while the time scale is 0.
    double RealSecondsUntilDue() const;

    // Advances all tweens; completion actions run in the order the tweens finish, and in the
    // order they were started among those finishing in the same frame.
    void Tick();

private:
    friend class TweenHandle;
    enum class Property { LocalPosition, WorldPosition, LocalScale, LocalRotation, Alpha, Value };
    struct Tween {
        TweenId id = 0;
        Ref<SceneObject> target;
        Property property = Property::LocalPosition;
        Vec3 from{};
        Vec3 to{};
        bool fixedFrom = false;  // Value tweens start where they were told
        bool started = false;
        bool finished = false;
        bool realTime = false;
        float duration = 0;
        float delay = 0;
        double madeAt = 0;      // game time when made
        double madeAtReal = 0;  // real time when made
        Ease ease = Ease::Linear;
        std::shared_ptr<AnimationCurve> curve;
        std::function<void()> onComplete;
        std::function<void(float)> onUpdate;
    };

    TweenHandle Add(SceneObject& target, Property property, Vec3 to, float duration);
    Tween* Find(TweenId id);
    const Tween* Find(TweenId id) const;
    // The tween's first frame after its delay: reads its start and replaces older tweens.
    void Begin(Tween& t, const SceneObject& target);
    void Apply(Tween& t, float fraction);
    void Finish(Tween& t);
    static Vec3 Read(const SceneObject& o, Property p);
    // Both write the position, so they replace each other.
    static Property Channel(Property p);
    static bool Halted(const SceneObject* target);

    const Clock& clock_;
    std::vector<std::unique_ptr<Tween>> tweens_;  // in id order
    TweenId lastId_ = 0;
};

}  // namespace engine
