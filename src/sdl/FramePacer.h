// How long the window loop sleeps before its next frame: frames at the display's rate while
// anything moves (never faster, whether or not vsync holds the loop), and once the picture has
// stood still with nothing running, a long sleep on the event queue, so a static screen costs
// next to nothing.
#pragma once

namespace sdl {

class FramePacer {
public:
    // `refreshHz` of the display; 0 or less (unknown) paces at 60.
    explicit FramePacer(double refreshHz);

    // After each frame: whether its picture differed from the one shown before, whether input
    // arrived for it, and whether the game has anything running (routines, tweens), which may
    // change the picture later without any input.
    void Frame(bool pictureChanged, bool inputArrived, bool gameBusy);

    // Seconds to wait on the event queue before the next frame, given the seconds since the
    // last frame began. While still, an event ends the wait early; otherwise the loop waits
    // the whole time, handling events as they come.
    double WaitBefore(double sinceFrameStart) const;

    bool Still() const { return stillFrames >= kStillFrames; }
    double Period() const { return period; }

    // Frames the picture must stand still (half a second at 60 Hz) before the loop sleeps long:
    // a clip that pauses between two moves keeps its pace.
    static constexpr int kStillFrames = 30;
    // While still, the game is still stepped this often, so whatever counts time in an update
    // (a countdown label) goes on; it is shorter than the longest frame the frame timer lets
    // through, so game time stays exact.
    static constexpr double kStillWake = 0.09;

private:
    double period;
    int stillFrames = 0;
};

}  // namespace sdl
