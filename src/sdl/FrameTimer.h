// Frame lengths from the performance counter, capped so a stall (a breakpoint, a slow disk) does
// not fling the game forward, and restartable so time spent minimised is never counted.
#pragma once

#include <cstdint>

namespace sdl {

class FrameTimer {
public:
    // `ticksPerSecond` of the counter the times come from.
    explicit FrameTimer(std::uint64_t ticksPerSecond);

    // The next frame is measured from `now`, whatever happened before.
    void Restart(std::uint64_t now);
    // Seconds since the previous frame (or the restart), 0..kMaxFrame + slept. After a still
    // screen's sleep the loop allows the sleep's length on top: nothing moved, so nothing is flung
    // forward, and a timer that the sleep waited for finds its time has come.
    float Next(std::uint64_t now, double slept = 0);

    static constexpr float kMaxFrame = 0.1f;

private:
    double ticksPerSecond;
    std::uint64_t last = 0;
};

}  // namespace sdl
