// How long the window loop sleeps before its next frame: frames at the display's rate while
// anything moves (never faster, whether or not vsync holds the loop), and once the picture has
// stood still with nothing running, a sleep on the event queue until input comes or the game's
// next timer is due, so a static screen costs nothing and wakes nobody.
#pragma once

namespace sdl {

class FramePacer {
public:
    // `refreshHz` of the display; 0 or less (unknown) paces at 60.
    explicit FramePacer(double refreshHz);

    // After each frame: whether its picture differed from the one shown before, whether input
    // arrived for it, and the real seconds until the game next has something to do without input
    // (0 while anything runs; infinity when nothing waits).
    void Frame(bool pictureChanged, bool inputArrived, double secondsUntilDue);

    // Seconds to wait on the event queue before the next frame, given the seconds since the
    // last frame began; infinity means until an event. While still, an event ends the wait
    // early; otherwise the loop waits the whole time, handling events as they come.
    double WaitBefore(double sinceFrameStart) const;

    bool Still() const { return stillFrames >= kStillFrames; }
    double Period() const { return period; }

    // Frames the picture must stand still (half a second at 60 Hz) before the loop sleeps long:
    // a clip that pauses between two moves keeps its pace.
    static constexpr int kStillFrames = 30;

private:
    double period;
    int stillFrames = 0;
    double due = 0;
};

}  // namespace sdl
