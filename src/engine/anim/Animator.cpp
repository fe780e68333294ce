#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/time/Lifetime.h"

namespace engine {

namespace {
bool EarlierEvent(const AnimationEvent& a, const AnimationEvent& b) {
    return a.time < b.time;
}
}  // namespace

void Animator::AddClip(std::shared_ptr<const AnimationClip> clip) {
    // Events are walked in time order every frame; sort them once here.
    if (!std::is_sorted(clip->events.begin(), clip->events.end(), EarlierEvent)) {
        auto sorted = std::make_shared<AnimationClip>(*clip);
        std::stable_sort(sorted->events.begin(), sorted->events.end(), EarlierEvent);
        clip = std::move(sorted);
    }
    const std::string name = clip->name;
    states_[name] = State{std::move(clip), 0, 1};
}

Animator::State* Animator::GetState(const std::string& name) {
    auto it = states_.find(name);
    return it == states_.end() ? nullptr : &it->second;
}

bool Animator::IsPlaying(const std::string& name) const {
    return current_ && current_->clip->name == name;
}

void Animator::Begin(State& state) {
    current_ = &state;
    ++playSerial_;
    // A clip played backward from its start begins at its end.
    if (state.speed < 0 && state.time <= 0) {
        state.time = state.clip->length;
    }
    if (state.speed > 0 && state.time >= state.clip->length) {
        state.time = 0;
    }
    fromPending_ = true;
    state.clip->Sample(Owner(), state.time);
}

bool Animator::Play(const std::string& name) {
    State* state = GetState(name);
    if (!state) {
        return false;
    }
    queue_.clear();
    Begin(*state);
    return true;
}

bool Animator::PlayQueued(const std::string& name) {
    if (!GetState(name)) {
        return false;
    }
    if (!current_) {
        return Play(name);
    }
    queue_.push_back(name);
    return true;
}

void Animator::Stop() {
    current_ = nullptr;
    ++playSerial_;
    queue_.clear();
}

bool Animator::FireEvents(const AnimationClip& clip, float from, float to, bool withFrom) {
    const bool forward = to >= from;
    const auto& events = clip.events;
    const uint64_t serial = playSerial_;
    const Ref<Animator> self(this);
    for (size_t n = 0; n < events.size(); ++n) {
        const AnimationEvent& e = events[forward ? n : events.size() - 1 - n];
        const bool hit = forward ? ((withFrom ? e.time >= from : e.time > from) && e.time <= to)
                                 : ((withFrom ? e.time <= from : e.time < from) && e.time >= to);
        if (!hit) {
            continue;
        }
        if (DestroyingInHierarchy(Owner())) {
            return false;
        }
        const auto& components = Owner().Components();
        for (size_t i = 0; i < components.size(); ++i) {
            components[i]->OnAnimationEvent(e.name);
        }
        if (!self || playSerial_ != serial) {
            return false;  // a handler played or stopped something, or destroyed us
        }
    }
    return !DestroyingInHierarchy(Owner());
}

void Animator::Finish() {
    current_ = nullptr;
    ++playSerial_;
    if (!queue_.empty()) {
        const std::string next = queue_.front();
        queue_.pop_front();
        if (State* s = GetState(next)) {
            Begin(*s);
        }
    }
}

void Animator::AdvanceOnce(State& s, float to) {
    const float length = s.clip->length;
    const float from = s.time;
    bool ended = false;
    if (s.speed > 0 && to >= length) {
        to = length;
        ended = true;
    } else if (s.speed < 0 && to <= 0) {
        to = 0;
        ended = true;
    }
    s.time = to;
    const auto clip = s.clip;  // keeps the events alive if a handler replaces the clip
    clip->Sample(Owner(), to);
    if (!FireEvents(*clip, from, to, std::exchange(fromPending_, false))) {
        return;
    }
    if (ended) {
        // Leave the state ready to play again in the same direction.
        s.time = s.speed > 0 ? 0 : length;
        Finish();
    }
}

void Animator::AdvanceLoop(State& s, float distance) {
    // Worked in distance along the direction of play from the start of the current lap, in
    // double so that the laps, the events and where the clip ends up all agree.
    const bool forward = distance > 0 || (distance == 0 && s.speed >= 0);
    const double length = s.clip->length;
    const double start = forward ? s.time : length - s.time;
    const double total = start + std::fabs(distance);
    auto laps = static_cast<int64_t>(std::floor(total / length));
    double last = total - static_cast<double>(laps) * length;
    if (last < 0) {
        --laps;
        last += length;
    }
    // Landing exactly on a lap's end: the clip stands at the start of the next lap, whose
    // events at that point fire on the next advance.
    const bool onBoundary = laps > 0 && last <= 0;
    if (onBoundary) {
        --laps;
        last = length;
    }
    const auto toClipTime = [&](double along) {
        return static_cast<float>(forward ? along : length - along);
    };
    const float from = s.time;
    s.time = toClipTime(onBoundary ? 0 : last);
    const auto clip = s.clip;
    clip->Sample(Owner(), s.time);
    bool withFrom = std::exchange(fromPending_, onBoundary);
    if (clip->events.empty()) {
        return;
    }
    for (int64_t lap = 0; lap <= laps; ++lap) {
        const float lapFrom = lap == 0 ? from : toClipTime(0);
        const float lapTo = toClipTime(lap == laps ? last : length);
        if (!FireEvents(*clip, lapFrom, lapTo, withFrom)) {
            return;
        }
        withFrom = true;  // each further lap enters at its start
    }
}

void Animator::Advance(float seconds) {
    if (!current_ || DestroyingInHierarchy(Owner())) {
        return;
    }
    State& s = *current_;
    const float distance = seconds * s.speed;
    if (s.clip->wrap == WrapMode::Loop && s.clip->length > 0) {
        AdvanceLoop(s, distance);
    } else {
        AdvanceOnce(s, s.time + distance);
    }
}

void Animator::Update() {
    World& world = World::Current();
    const Clock& clock = world.GetClock();
    const bool unscaled = updateMode_ == UpdateMode::UnscaledTime;
    Advance(unscaled ? clock.RealDeltaTime() : clock.DeltaTime());
    // A clip that moves needs the next frame; one held still (speed 0, time stopped) does not.
    if (current_ && current_->speed != 0 && (unscaled || clock.TimeScale() > 0)) {
        world.StepWithin(0);
    }
}

}  // namespace engine
