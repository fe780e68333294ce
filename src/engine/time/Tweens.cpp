/*
 * Animates object properties and plain numbers over time. Add makes a tween stamped with the
 * current clock times. Tick then waits out its delay, has Begin read the start value and end older
 * rivals, writes the eased value through Apply and ends the tween through Finish. A handle carries
 * an id that Find looks up on use, so a handle to an ended tween finds nothing. Ending a tween
 * just sets its finished flag, and the object is freed at the end of Tick, so references to it
 * hold while actions add or cancel tweens.
 */
#include "engine/time/Tweens.h"

#include <algorithm>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/time/Clock.h"
#include "engine/time/Lifetime.h"

namespace engine {

// Handle

TweenHandle TweenHandle::SetEase(Ease ease) const {
    if (Tweens::Tween* t = tweens_ ? tweens_->Find(id_) : nullptr) {
        t->ease = ease;
        // Apply prefers a curve to the ease, so a curve set earlier would hide the new ease.
        t->curve.reset();
    }
    return *this;
}

TweenHandle TweenHandle::SetCurve(AnimationCurve curve) const {
    if (Tweens::Tween* t = tweens_ ? tweens_->Find(id_) : nullptr) {
        t->curve = std::make_shared<AnimationCurve>(std::move(curve));
    }
    return *this;
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
    if (Tweens::Tween* t = tweens_ ? tweens_->Find(id_) : nullptr) {
        // Tick subtracts the delay from the tween's age, so a change mid-run would make the value
        // jump: at age 0.5, raising the delay from 0 to 0.3 would cut the elapsed time to 0.2.
        if (!t->started) {
            t->delay = seconds;
        }
    }
    return *this;
}

TweenHandle TweenHandle::SetIgnoreTimeScale(bool ignore) const {
    if (Tweens::Tween* t = tweens_ ? tweens_->Find(id_) : nullptr) {
        // Add stamps both game and real time, so either clock can be chosen up to the start.
        // Switching later would change the tween's age at once.
        if (!t->started) {
            t->realTime = ignore;
        }
    }
    return *this;
}

TweenHandle TweenHandle::OnComplete(std::function<void()> action) const {
    if (Tweens::Tween* t = tweens_ ? tweens_->Find(id_) : nullptr) {
        t->onComplete = std::move(action);
    }
    return *this;
}

TweenHandle TweenHandle::OnUpdate(std::function<void(float)> action) const {
    if (Tweens::Tween* t = tweens_ ? tweens_->Find(id_) : nullptr) {
        t->onUpdate = std::move(action);
    }
    return *this;
}

bool TweenHandle::IsActive() const {
    return tweens_ && tweens_->IsActive(id_);
}

void TweenHandle::Cancel() const {
    if (tweens_) {
        tweens_->Cancel(id_);
    }
}

void TweenHandle::Complete() const {
    if (tweens_) {
        tweens_->Complete(id_);
    }
}

detail::WaitAwaiter TweenHandle::operator co_await() const {
    // The lambda holds its own copy of the handle, since the awaited one is often a temporary. An
    // empty handle is not active, so its condition is already met at the first check.
    return WaitUntil([handle = *this] { return !handle.IsActive(); });
}

// Tweens

Vec3 Tweens::Read(const SceneObject& o, Property p) {
    switch (p) {
        case Property::LocalPosition:
            return o.localPosition;
        case Property::WorldPosition:
            return o.WorldPosition();
        case Property::LocalScale:
            return o.localScale;
        case Property::LocalRotation:
            return o.localRotation;
        case Property::Alpha:
            return {o.localAlpha, 0, 0};
        case Property::Value:
            return {};
    }
    return {};
}

Tweens::Property Tweens::Channel(Property p) {
    return p == Property::WorldPosition ? Property::LocalPosition : p;
}

bool Tweens::Halted(const SceneObject* target) {
    return !target || !target->ActiveInHierarchy() || DestroyingInHierarchy(*target);
}

TweenHandle Tweens::Add(SceneObject& target, Property property, Vec3 to, float duration) {
    if (Halted(&target)) {
        // An empty handle has no Tweens pointer, so setters chained onto it do nothing.
        return {};
    }
    auto t = std::make_unique<Tween>();
    // Ids only rise and tweens are appended in that order, which keeps tweens_ sorted for the
    // binary search in Find.
    t->id = ++lastId_;
    t->target = Ref<SceneObject>(target);
    t->property = property;
    t->to = to;
    t->duration = duration;
    t->madeAt = clock_.Time();
    t->madeAtReal = clock_.RealTime();
    tweens_.push_back(std::move(t));
    return {this, lastId_};
}

TweenHandle Tweens::Move(SceneObject& target, Vec3 to, float duration) {
    return Add(target, Property::LocalPosition, to, duration);
}
TweenHandle Tweens::MoveWorld(SceneObject& target, Vec3 to, float duration) {
    return Add(target, Property::WorldPosition, to, duration);
}
TweenHandle Tweens::Scale(SceneObject& target, Vec3 to, float duration) {
    return Add(target, Property::LocalScale, to, duration);
}
TweenHandle Tweens::Rotate(SceneObject& target, Vec3 toEuler, float duration) {
    return Add(target, Property::LocalRotation, toEuler, duration);
}
TweenHandle Tweens::Fade(SceneObject& target, float toAlpha, float duration) {
    return Add(target, Property::Alpha, {toAlpha, 0, 0}, duration);
}
TweenHandle Tweens::Value(SceneObject& owner, float from, float to, float duration) {
    TweenHandle h = Add(owner, Property::Value, {to, 0, 0}, duration);
    // If Add refused, the id is 0, which no tween has, and Find returns null.
    if (Tween* t = Find(h.Id())) {
        t->from = {from, 0, 0};
        // Keeps Begin from replacing the given start with the zero that Read returns for a number.
        t->fixedFrom = true;
    }
    return h;
}

Tweens::Tween* Tweens::Find(TweenId id) {
    return const_cast<Tween*>(static_cast<const Tweens*>(this)->Find(id));
}

const Tweens::Tween* Tweens::Find(TweenId id) const {
    const auto it = std::lower_bound(tweens_.begin(), tweens_.end(), id,
                                     [](const auto& t, TweenId wanted) { return t->id < wanted; });
    // lower_bound gives the first id not below the wanted one, which can be another tween: with
    // ids 3 and 7 stored, a search for 5 lands on 7. A finished tween counts as missing although
    // it stays stored until the end of Tick.
    if (it == tweens_.end() || (*it)->id != id || (*it)->finished) {
        return nullptr;
    }
    return it->get();
}

void Tweens::Cancel(TweenId id) {
    if (Tween* t = Find(id)) {
        t->finished = true;
    }
}

void Tweens::Cancel(const SceneObject& target) {
    for (auto& t : tweens_) {
        if (t->target.Get() == &target) {
            t->finished = true;
        }
    }
}

void Tweens::CancelInactive() {
    for (auto& t : tweens_) {
        const SceneObject* target = t->target.Get();
        // An object that is being destroyed but still active is not caught here; the Halted test
        // in Tick ends its tweens.
        if (!t->finished && (!target || !target->ActiveInHierarchy())) {
            t->finished = true;
        }
    }
}

void Tweens::Complete(TweenId id) {
    Tween* t = Find(id);
    if (!t) {
        return;
    }
    const SceneObject* target = t->target.Get();
    if (Halted(target)) {
        t->finished = true;  // nothing on its way out completes
        return;
    }
    if (!t->started) {
        // Completing during the delay skips the rest of it. Begin is still needed to end older
        // tweens of the same property, which would otherwise write over the end value in the next
        // Tick.
        Begin(*t, *target);
    }
    Apply(*t, 1);
    // The update action run by Apply may cancel or complete this very tween, or take its object
    // away. The completion action must then not run, or not run a second time.
    if (!t->finished) {
        if (Halted(t->target.Get())) {
            t->finished = true;
        } else {
            Finish(*t);
        }
    }
}

bool Tweens::IsActive(TweenId id) const {
    return Find(id) != nullptr;
}

bool Tweens::IsTweening(const SceneObject& target) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const auto& t) { return !t->finished && t->target.Get() == &target; });
}

size_t Tweens::Count() const {
    return static_cast<size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->finished; }));
}

double Tweens::RealSecondsUntilDue() const {
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& t : tweens_) {
        if (t->finished) {
            continue;
        }
        if (Halted(t->target.Get())) {
            return 0;  // a frame drops it
        }
        const double scale = t->realTime ? 1.0 : clock_.TimeScale();
        // Game time stands still at scale 0, so this tween sets no limit on the sleep.
        if (!(scale > 0)) {
            continue;
        }
        const double now = t->realTime ? clock_.RealTime() : clock_.Time();
        // What is left of the delay on the tween's own clock: with a delay of 1 s, 0.4 s passed
        // and a scale of 2, 0.6 game seconds remain, which is 0.3 real seconds. A tween past its
        // delay gives 0 or less and is due now.
        const double left = t->delay - (now - (t->realTime ? t->madeAtReal : t->madeAt));
        if (!(left > 0)) {
            return 0;
        }
        soonest = std::min(soonest, left / scale);
    }
    return soonest;
}

void Tweens::Begin(Tween& t, const SceneObject& target) {
    t.started = true;
    if (!t.fixedFrom) {
        t.from = Read(target, t.property);
    }
    if (t.property == Property::Value) {
        return;
    }
    const Property channel = Channel(t.property);
    for (auto& other : tweens_) {
        // Only lower ids are ended, including those still in their delay: if tween 1 waits 1 s and
        // tween 2 starts at once on the same property, tween 1 ends without having moved anything.
        if (other->id < t.id && !other->finished && Channel(other->property) == channel &&
            other->target.Get() == &target) {
            other->finished = true;
        }
    }
}

// The target is used unchecked, so callers must have passed the Halted test just before. The curve
// or ease turns the fraction into the blend factor: from 10 to 20, a factor of 0.25 gives 12.5.
// Rotation blends its Euler angles through the same Lerp as a position.
void Tweens::Apply(Tween& t, float fraction) {
    SceneObject* o = t.target.Get();
    const float e = t.curve ? t.curve->Evaluate(fraction) : Evaluate(t.ease, fraction);
    const Vec3 v = Lerp(t.from, t.to, e);
    switch (t.property) {
        case Property::LocalPosition:
            o->localPosition = v;
            break;
        case Property::WorldPosition:
            o->SetWorldPosition(v);
            break;
        case Property::LocalScale:
            o->localScale = v;
            break;
        case Property::LocalRotation:
            o->localRotation = v;
            break;
        case Property::Alpha:
            o->localAlpha = v.x;
            break;
        case Property::Value:
            if (t.onUpdate) {
                // Held aside while it runs: it may set a new action on its own tween.
                auto action = std::move(t.onUpdate);
                action(v.x);
                if (!t.onUpdate) {
                    t.onUpdate = std::move(action);
                }
            }
            break;
    }
}

void Tweens::Finish(Tween& t) {
    // Set before the action runs, so Find no longer returns this tween and an action that calls
    // Complete on it cannot run it again.
    t.finished = true;
    if (t.onComplete) {
        auto action = std::move(t.onComplete);
        action();
    }
}

void Tweens::Tick() {
    // Tweens made by completion actions wait for the next frame. The objects stay put while the
    // vector grows, and ended ones are only dropped below.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween& t = *tweens_[i];
        if (t.finished) {
            continue;
        }
        const SceneObject* target = t.target.Get();
        if (Halted(target)) {
            t.finished = true;
            continue;
        }
        // Counted from the clock time at which the tween was made, so the part of the frame
        // before it does not count; compared in the precision the durations were given in.
        const double now = t.realTime ? clock_.RealTime() : clock_.Time();
        const float age = static_cast<float>(now - (t.realTime ? t.madeAtReal : t.madeAt));
        if (age < t.delay) {
            continue;
        }
        if (!t.started) {
            Begin(t, *target);
        }
        const float elapsed = age - t.delay;
        // With a delay of 0.2, a duration of 0.5 and an age of 0.45, elapsed is 0.25 and the
        // fraction 0.5. A duration of 0 gives 1 straight away, so there is no division by zero.
        const float fraction = elapsed >= t.duration ? 1 : elapsed / t.duration;
        Apply(t, fraction);
        if (fraction >= 1 && !t.finished) {
            if (Halted(t.target.Get())) {
                t.finished = true;  // its own update took the object away
            } else {
                Finish(t);
            }
        }
    }
    // Erasing waits until the loop is over so that its indexes stay valid, and it keeps the
    // remaining tweens in id order.
    std::erase_if(tweens_, [](const auto& t) { return t->finished; });
}

}  // namespace engine
