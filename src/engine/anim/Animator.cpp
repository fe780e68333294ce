#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

void Animator::AddClip(std::shared_ptr<const AnimationClip> clip) {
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
    // A clip played backward from its start begins at its end.
    if (state.speed < 0 && state.time <= 0) {
        state.time = state.clip->length;
    }
    if (state.speed > 0 && state.time >= state.clip->length) {
        state.time = 0;
    }
    firstFrame_ = true;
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
    queue_.clear();
}

void Animator::FireEvents(const State& state, float from, float to, bool first) {
    // Events are passed in the direction of play; the starting point itself counts only on
    // the clip's first frame.
    const auto events = state.clip->events;  // a handler may replace the clip
    std::vector<const AnimationEvent*> hits;
    for (const AnimationEvent& e : events) {
        const bool hit = to >= from ? ((first ? e.time >= from : e.time > from) && e.time <= to)
                                    : ((first ? e.time <= from : e.time < from) && e.time >= to);
        if (hit) {
            hits.push_back(&e);
        }
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [&](const AnimationEvent* a, const AnimationEvent* b) {
                         return to >= from ? a->time < b->time : a->time > b->time;
                     });
    Ref<Animator> self(this);
    for (const AnimationEvent* e : hits) {
        const auto& components = Owner().Components();
        for (size_t i = 0; i < components.size(); ++i) {
            components[i]->OnAnimationEvent(e->name);
        }
        if (!self || current_ != &state) {
            return;  // a handler played something else or destroyed us
        }
    }
}

void Animator::Finish() {
    current_ = nullptr;
    if (!queue_.empty()) {
        const std::string next = queue_.front();
        queue_.pop_front();
        if (State* s = GetState(next)) {
            Begin(*s);
        }
    }
}

void Animator::Advance(float seconds) {
    if (!current_) {
        return;
    }
    State& s = *current_;
    const float length = s.clip->length;
    const float from = s.time;
    float to = from + seconds * s.speed;
    const bool first = firstFrame_;
    firstFrame_ = false;
    bool ended = false;
    if (s.clip->wrap == WrapMode::Loop && length > 0) {
        if (to > length || to < 0) {
            FireEvents(s, from, to > length ? length : 0, first);
            if (current_ != &s) {
                return;
            }
            to = to > length ? to - length : to + length;
            s.time = to;
            s.clip->Sample(Owner(), to);
            return;
        }
    } else if (to >= length && s.speed > 0) {
        to = length;
        ended = true;
    } else if (to <= 0 && s.speed < 0) {
        to = 0;
        ended = true;
    }
    s.time = to;
    s.clip->Sample(Owner(), to);
    FireEvents(s, from, to, first);
    if (ended && current_ == &s) {
        // Leave the state ready to play again in the same direction.
        s.time = s.speed > 0 ? 0 : length;
        Finish();
    }
}

void Animator::Update() {
    Advance(World::Current().GetClock().DeltaTime());
}

}  // namespace engine
