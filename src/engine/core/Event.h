// A list of handlers raised together. Starts empty, so raising it with no subscribers does
// nothing. Subscribing returns a token; a Subscription unsubscribes when it goes, and a handler
// tied to an owner object drops itself once that owner is destroyed. Either side may die first:
// the handler list lives in a block the event owns and subscriptions only watch.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

using EventToken = uint64_t;

template <class... Args>
class Subscription;

template <class... Args>
class Event {
    struct Slot;
    struct State;

public:
    using Handler = std::function<void(Args...)>;

    Event() : state_(std::make_shared<State>()) {}
    ~Event() { state_->alive = false; }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    EventToken Subscribe(Handler handler) { return Add(std::move(handler), nullptr); }
    // Tied to `owner`: not called while the owner is being destroyed, and dropped once it is
    // gone, so a window can listen to its own buttons or to a static event without a token.
    EventToken Subscribe(const Object& owner, Handler handler) {
        return Add(std::move(handler), owner.LifeHandle());
    }

    void Unsubscribe(EventToken token) { state_->Unsubscribe(token); }

    // Handlers added while raising are not called this time; handlers removed while raising
    // are not called any more.
    void Invoke(Args... args) {
        const std::shared_ptr<State> state = state_;  // a handler may destroy the event
        const size_t count = state->slots.size();
        ++state->raising;
        for (size_t i = 0; i < count && state->alive; ++i) {
            const std::shared_ptr<Slot> slot = state->slots[i];  // the list may grow meanwhile
            if (slot->Runs()) {
                slot->handler(args...);
            }
        }
        --state->raising;
        state->Compact();
    }

    // Handlers still subscribed whose owner, if any, is not gone.
    size_t SubscriberCount() const {
        size_t n = 0;
        for (const auto& slot : state_->slots) {
            n += slot->Runs() ? 1 : 0;
        }
        return n;
    }
    void Clear() {
        for (const auto& slot : state_->slots) {
            slot->subscribed = false;
        }
        state_->Compact();
    }

private:
    friend class Subscription<Args...>;

    struct Slot {
        EventToken token;
        Handler handler;
        std::shared_ptr<Object*> owner;  // the owner's life cell; empty when not tied
        bool subscribed = true;

        bool OwnerGone() const { return owner && !*owner; }
        bool Runs() const {
            return subscribed && !OwnerGone() && !(owner && (*owner)->IsDestroying());
        }
    };
    struct State {
        std::vector<std::shared_ptr<Slot>> slots;
        EventToken lastToken = 0;
        int raising = 0;
        bool alive = true;

        // Removing waits until no raise walks the list.
        void Compact() {
            if (raising == 0) {
                std::erase_if(slots,
                              [](const auto& s) { return !s->subscribed || s->OwnerGone(); });
            }
        }
        void Unsubscribe(EventToken token) {
            for (const auto& slot : slots) {
                if (slot->token == token) {
                    slot->subscribed = false;
                }
            }
            Compact();
        }
    };

    EventToken Add(Handler handler, std::shared_ptr<Object*> owner) {
        State& s = *state_;
        s.Compact();  // drops handlers whose owners went since the last raise
        const EventToken token = ++s.lastToken;
        s.slots.push_back(
            std::make_shared<Slot>(Slot{token, std::move(handler), std::move(owner)}));
        return token;
    }

    std::shared_ptr<State> state_;
};

// Unsubscribes on destruction; handy as a member of a component. Safe when the event has
// already gone (a child button freed before the window's components).
template <class... Args>
class Subscription {
public:
    Subscription() = default;
    Subscription(Event<Args...>& event, typename Event<Args...>::Handler handler)
        : state_(event.state_), token_(event.Subscribe(std::move(handler))) {}
    ~Subscription() { Reset(); }
    Subscription(Subscription&& o) noexcept
        : state_(std::exchange(o.state_, {})), token_(o.token_) {}
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Reset();
            state_ = std::exchange(o.state_, {});
            token_ = o.token_;
        }
        return *this;
    }
    void Reset() {
        if (auto state = state_.lock(); state && state->alive) {
            state->Unsubscribe(token_);
        }
        state_.reset();
    }
    // Subscribed to an event that still exists.
    bool Active() const {
        const auto state = state_.lock();
        return state && state->alive;
    }

private:
    std::weak_ptr<typename Event<Args...>::State> state_;
    EventToken token_ = 0;
};

}  // namespace engine
