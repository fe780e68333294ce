#include "sdl/FrameTimer.h"

#include <algorithm>

namespace sdl {

FrameTimer::FrameTimer(std::uint64_t ticksPerSecond_)
    : ticksPerSecond(static_cast<double>(std::max<std::uint64_t>(ticksPerSecond_, 1))) {}

void FrameTimer::Restart(std::uint64_t now) {
    last = now;
}

float FrameTimer::Next(std::uint64_t now, double slept) {
    // A counter that went backwards counts as no time at all.
    const double seconds = now > last ? static_cast<double>(now - last) / ticksPerSecond : 0.0;
    last = now;
    return static_cast<float>(
        std::min(seconds, static_cast<double>(kMaxFrame) + std::max(slept, 0.0)));
}

}  // namespace sdl
