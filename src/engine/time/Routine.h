// Timed routines as C++20 coroutines. A routine is started on a component, runs at once up to
// its first wait, and is resumed by the world's scheduler once per frame when its wait is over:
//
//   Routine Blink(Image& image) {
//       co_await Wait(0.5f);            // game seconds: paused while the time scale is 0
//       co_await WaitRealtime(1.0f);     // real seconds
//       co_await NextFrame();
//       co_await WaitUntil([&] { return done; });
//       co_await OtherRoutine();         // runs another routine to its end
//       co_await tweens.Move(card, to, 0.3f);  // until the tween has ended, however it ends
//   }
//
// A routine stops with its component, at once when its object is deactivated, and takes no
// further step once its object, or anything above it, is being destroyed.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
#else
// Older libc++ (the browser build's) has the coroutine library only under its earlier name.
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace std
#endif
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

using RoutineId = uint64_t;

enum class WaitKind { None, NextFrame, GameSeconds, RealSeconds, Until, Child };

class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        float seconds = 0;  // requested duration
        double since = 0;   // clock time at which the wait began, once scheduled
        bool sinceSet = false;
        uint64_t suspendedFrame = 0;
        std::function<bool()> predicate;
        std::coroutine_handle<promise_type> child;  // owned while awaited
        std::coroutine_handle<promise_type> parent;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, nullptr)) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, nullptr);
        }
        return *this;
    }
    ~Routine() { Reset(); }

    Handle Release() { return std::exchange(handle_, nullptr); }
    bool Valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine runs it as a child of the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    // The child starts at once, in the awaiting routine's turn.
#if defined(__wasm__) && !defined(__wasm_tail_call__)
    // Without tail calls WebAssembly cannot hand over to another coroutine, so the child is
    // resumed from here; it suspends back into this call just the same. The resume stays in a
    // function of its own, or the optimiser turns it into the tail call again.
    void await_suspend(Handle awaiting) noexcept {
        ResumeChild(Adopt(awaiting));
    }
    [[gnu::noinline]] static void ResumeChild(Handle child) noexcept {
        child.resume();
    }
#else
    std::coroutine_handle<> await_suspend(Handle awaiting) noexcept {
        return Adopt(awaiting);
    }
#endif
    void await_resume() const noexcept {}

private:
    Handle Adopt(Handle awaiting) noexcept {
        Handle child = Release();
        awaiting.promise().wait = WaitKind::Child;
        awaiting.promise().child = child;
        child.promise().parent = awaiting;
        return child;
    }
    void Reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = nullptr;
        }
    }
    Handle handle_;
};

namespace detail {
struct WaitAwaiter {
    WaitKind kind;
    float seconds = 0;
    std::function<bool()> predicate;
    bool await_ready() const noexcept {
        return kind == WaitKind::Until && predicate && predicate();
    }
    void await_suspend(Routine::Handle h) noexcept {
        auto& p = h.promise();
        p.wait = kind;
        p.seconds = seconds;
        p.sinceSet = false;
        p.predicate = std::move(predicate);
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

inline detail::WaitAwaiter Wait(float gameSeconds) {
    return {WaitKind::GameSeconds, gameSeconds, {}};
}
inline detail::WaitAwaiter WaitRealtime(float realSeconds) {
    return {WaitKind::RealSeconds, realSeconds, {}};
}
inline detail::WaitAwaiter NextFrame() {
    return {WaitKind::NextFrame, 0, {}};
}
inline detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    return {WaitKind::Until, 0, std::move(predicate)};
}

}  // namespace engine
