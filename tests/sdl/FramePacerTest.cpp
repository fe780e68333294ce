#include <gtest/gtest.h>

#include <limits>

#include "sdl/FramePacer.h"

namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

// Frames at the display's rate (60 when unknown) while anything moves, never a busy loop, and once
// the picture has stood still with nothing running and no input, a sleep until the game's next
// timer (or, with none, until an event).
TEST(FramePacerTest, PacesToTheDisplayAndSleepsUntilTheNextTimerOnlyWhenStill) {
    EXPECT_DOUBLE_EQ(sdl::FramePacer(0).Period(), 1.0 / 60);
    EXPECT_DOUBLE_EQ(sdl::FramePacer(144).Period(), 1.0 / 144);

    sdl::FramePacer pacer(60);
    EXPECT_NEAR(pacer.WaitBefore(0.004), 1.0 / 60 - 0.004, 1e-9) << "a quick frame waits";
    EXPECT_DOUBLE_EQ(pacer.WaitBefore(0.030), 0) << "a slow frame (or vsync) does not";

    struct Case {
        const char* what;
        bool changed, input;
        double due;
    };
    const Case keepsPace[] = {
        {"the picture changes", true, false, kNever},
        {"input arrives", false, true, kNever},
        {"a routine or tween runs", false, false, 0},
        {"a timer is due within the frame", false, false, 0.01},
    };
    for (const Case& c : keepsPace) {
        SCOPED_TRACE(c.what);
        sdl::FramePacer p(60);
        for (int i = 0; i < 10 * sdl::FramePacer::kStillFrames; ++i) {
            p.Frame(c.changed, c.input, c.due);
        }
        EXPECT_FALSE(p.Still());
        EXPECT_LE(p.WaitBefore(0), p.Period());
    }

    for (int i = 0; i + 1 < sdl::FramePacer::kStillFrames; ++i) {
        pacer.Frame(false, false, kNever);
    }
    EXPECT_FALSE(pacer.Still()) << "a short pause between two moves keeps the pace";
    pacer.Frame(false, false, kNever);
    EXPECT_TRUE(pacer.Still());
    EXPECT_EQ(pacer.WaitBefore(0), kNever) << "nothing due: no wake-up at all";
    pacer.Frame(false, false, 5.0);
    EXPECT_TRUE(pacer.Still());
    EXPECT_NEAR(pacer.WaitBefore(0.002), 4.998, 1e-9) << "until the timer, not a fixed tick";
    pacer.Frame(false, true, kNever);
    EXPECT_FALSE(pacer.Still()) << "a tap wakes it";
}

}  // namespace
