#include "engine/time/Tweens.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/time/Clock.h"

namespace engine {

namespace {
Vec3 Read(const SceneObject& o, Tween::Property p) {
    switch (p) {
        case Tween::Property::LocalPosition:
            return o.localPosition;
        case Tween::Property::WorldPosition:
            return o.WorldPosition();
        case Tween::Property::LocalScale:
            return o.localScale;
        case Tween::Property::LocalRotation:
            return o.localRotation;
        case Tween::Property::Alpha:
            return {o.localAlpha, 0, 0};
        case Tween::Property::Value:
            return {};
    }
    return {};
}
}  // namespace

Tween& Tweens::Add(SceneObject& target, Tween::Property property, Vec3 to, float duration) {
    auto t = std::make_unique<Tween>();
    t->id_ = ++lastId_;
    t->target_ = Ref<SceneObject>(target);
    t->property_ = property;
    t->to_ = to;
    t->duration_ = duration;
    t->from_ = Read(target, property);
    Tween& ref = *t;
    tweens_.push_back(std::move(t));
    return ref;
}

Tween& Tweens::Move(SceneObject& target, Vec3 to, float duration) {
    return Add(target, Tween::Property::LocalPosition, to, duration);
}
Tween& Tweens::MoveWorld(SceneObject& target, Vec3 to, float duration) {
    return Add(target, Tween::Property::WorldPosition, to, duration);
}
Tween& Tweens::Scale(SceneObject& target, Vec3 to, float duration) {
    return Add(target, Tween::Property::LocalScale, to, duration);
}
Tween& Tweens::Rotate(SceneObject& target, Vec3 toEuler, float duration) {
    return Add(target, Tween::Property::LocalRotation, toEuler, duration);
}
Tween& Tweens::Fade(SceneObject& target, float toAlpha, float duration) {
    return Add(target, Tween::Property::Alpha, {toAlpha, 0, 0}, duration);
}
Tween& Tweens::Value(SceneObject& owner, float from, float to, float duration) {
    Tween& t = Add(owner, Tween::Property::Value, {to, 0, 0}, duration);
    t.from_ = {from, 0, 0};
    t.fromCaptured_ = true;
    return t;
}

void Tweens::Cancel(TweenId id) {
    for (auto& t : tweens_) {
        if (t->id_ == id) {
            t->finished_ = true;
        }
    }
}

void Tweens::Cancel(const SceneObject& target) {
    for (auto& t : tweens_) {
        if (t->target_.Get() == &target) {
            t->finished_ = true;
        }
    }
}

bool Tweens::IsTweening(const SceneObject& target) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const auto& t) { return !t->finished_ && t->target_.Get() == &target; });
}

void Tweens::Apply(Tween& t, float fraction) {
    SceneObject* o = t.target_.Get();
    const float e = t.curve_ ? t.curve_->Evaluate(fraction) : Evaluate(t.ease_, fraction);
    const Vec3 v = Lerp(t.from_, t.to_, e);
    switch (t.property_) {
        case Tween::Property::LocalPosition:
            o->localPosition = v;
            break;
        case Tween::Property::WorldPosition:
            o->SetWorldPosition(v);
            break;
        case Tween::Property::LocalScale:
            o->localScale = v;
            break;
        case Tween::Property::LocalRotation:
            o->localRotation = v;
            break;
        case Tween::Property::Alpha:
            o->localAlpha = v.x;
            break;
        case Tween::Property::Value:
            if (t.onUpdate_) {
                t.onUpdate_(v.x);
            }
            break;
    }
}

void Tweens::Tick() {
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween& t = *tweens_[i];
        if (t.finished_) {
            continue;
        }
        SceneObject* target = t.target_.Get();
        if (!target || target->IsDestroying()) {
            t.finished_ = true;
            continue;
        }
        float dt = t.realTime_ ? clock_.RealDeltaTime() : clock_.DeltaTime();
        if (t.delay_ > 0) {
            t.delay_ -= dt;
            if (t.delay_ > 0) {
                continue;
            }
            dt = -t.delay_;
            t.delay_ = 0;
            if (!t.fromCaptured_) {
                t.from_ = Read(*target, t.property_);
            }
        }
        t.fromCaptured_ = true;
        t.elapsed_ += dt;
        const float fraction = t.duration_ <= 0 ? 1 : std::min(1.0f, t.elapsed_ / t.duration_);
        Apply(t, fraction);
        if (fraction >= 1) {
            t.finished_ = true;
            if (t.onComplete_) {
                auto action = std::move(t.onComplete_);
                action();
            }
        }
    }
    std::erase_if(tweens_, [](const auto& t) { return t->finished_; });
}

}  // namespace engine
