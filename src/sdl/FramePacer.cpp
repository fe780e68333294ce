#include "sdl/FramePacer.h"

#include <algorithm>

namespace sdl {

FramePacer::FramePacer(double refreshHz) : period(1.0 / (refreshHz > 0 ? refreshHz : 60.0)) {}

void FramePacer::Frame(bool pictureChanged, bool inputArrived, double secondsUntilDue) {
    // Something due within the next frame keeps the pace as a running animation does.
    due = secondsUntilDue;
    if (pictureChanged || inputArrived || !(secondsUntilDue > period)) {
        stillFrames = 0;
    } else if (stillFrames < kStillFrames) {
        ++stillFrames;
    }
}

double FramePacer::WaitBefore(double sinceFrameStart) const {
    if (Still()) {
        return std::max(0.0, due - sinceFrameStart);
    }
    return std::max(0.0, period - sinceFrameStart);
}

}  // namespace sdl
