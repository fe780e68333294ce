#include "sdl/RecordingHost.h"

namespace sdl {

void RecordingHost::ScreenChanged(int pixelsW, int pixelsH) {
    recorder.Screen(static_cast<float>(pixelsW), static_cast<float>(pixelsH));
    inner.ScreenChanged(pixelsW, pixelsH);
}

void RecordingHost::Step(float seconds) {
    owed += seconds;
    // A long stall (a debugger, a dragged window) is not worth a burst of frames.
    if (owed > 0.25) {
        owed = 0.25;
    }
    while (owed >= kFrame) {
        owed -= kFrame;
        inner.Step(static_cast<float>(kFrame));
        recorder.AfterFrame();
    }
}

}  // namespace sdl
