// A list of handlers raised together. Starts empty, so raising it with no subscribers does
// nothing. Subscribing returns a token; whoever subscribes unsubscribes with it when it goes.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using EventToken = uint64_t;

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    EventToken Subscribe(Handler handler) {
        const EventToken token = ++lastToken_;
        handlers_.push_back({token, std::make_shared<Handler>(std::move(handler))});
        return token;
    }

    void Unsubscribe(EventToken token) {
        std::erase_if(handlers_, [token](const Entry& e) { return e.token == token; });
    }

    // Handlers added while raising are not called this time; handlers removed while raising
    // are not called any more.
    void Invoke(Args... args) {
        const auto snapshot = handlers_;
        for (const Entry& entry : snapshot) {
            const bool stillSubscribed =
                std::any_of(handlers_.begin(), handlers_.end(),
                            [&](const Entry& e) { return e.token == entry.token; });
            if (stillSubscribed) {
                (*entry.handler)(args...);
            }
        }
    }

    size_t SubscriberCount() const { return handlers_.size(); }
    void Clear() { handlers_.clear(); }

private:
    struct Entry {
        EventToken token;
        std::shared_ptr<Handler> handler;
    };
    std::vector<Entry> handlers_;
    EventToken lastToken_ = 0;
};

// Unsubscribes on destruction; handy as a member of a component.
template <class... Args>
class Subscription {
public:
    Subscription() = default;
    Subscription(Event<Args...>& event, typename Event<Args...>::Handler handler)
        : event_(&event), token_(event.Subscribe(std::move(handler))) {}
    ~Subscription() { Reset(); }
    Subscription(Subscription&& o) noexcept
        : event_(std::exchange(o.event_, nullptr)), token_(o.token_) {}
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Reset();
            event_ = std::exchange(o.event_, nullptr);
            token_ = o.token_;
        }
        return *this;
    }
    void Reset() {
        if (event_) {
            event_->Unsubscribe(token_);
            event_ = nullptr;
        }
    }
    bool Active() const { return event_ != nullptr; }

private:
    Event<Args...>* event_ = nullptr;
    EventToken token_ = 0;
};

}  // namespace engine
