#include <gtest/gtest.h>

#include "sdl/FramePacer.h"

namespace {

// Frames at the display's rate (60 when unknown) while anything moves, never a busy loop, and a
// long sleep only once the picture has stood still with nothing running and no input.
TEST(FramePacerTest, PacesToTheDisplayAndSleepsLongOnlyWhenStill) {
    EXPECT_DOUBLE_EQ(sdl::FramePacer(0).Period(), 1.0 / 60);
    EXPECT_DOUBLE_EQ(sdl::FramePacer(144).Period(), 1.0 / 144);

    sdl::FramePacer pacer(60);
    EXPECT_NEAR(pacer.WaitBefore(0.004), 1.0 / 60 - 0.004, 1e-9) << "a quick frame waits";
    EXPECT_DOUBLE_EQ(pacer.WaitBefore(0.030), 0) << "a slow frame (or vsync) does not";

    struct Case {
        const char* what;
        bool changed, input, busy;
    };
    const Case keepsPace[] = {
        {"the picture changes", true, false, false},
        {"input arrives", false, true, false},
        {"a routine or tween runs", false, false, true},
    };
    for (const Case& c : keepsPace) {
        SCOPED_TRACE(c.what);
        sdl::FramePacer p(60);
        for (int i = 0; i < 10 * sdl::FramePacer::kStillFrames; ++i) {
            p.Frame(c.changed, c.input, c.busy);
        }
        EXPECT_FALSE(p.Still());
        EXPECT_LT(p.WaitBefore(0), sdl::FramePacer::kStillWake);
    }

    for (int i = 0; i + 1 < sdl::FramePacer::kStillFrames; ++i) {
        pacer.Frame(false, false, false);
    }
    EXPECT_FALSE(pacer.Still()) << "a short pause between two moves keeps the pace";
    pacer.Frame(false, false, false);
    EXPECT_TRUE(pacer.Still());
    EXPECT_DOUBLE_EQ(pacer.WaitBefore(0), sdl::FramePacer::kStillWake);
    pacer.Frame(false, true, false);
    EXPECT_FALSE(pacer.Still()) << "a tap wakes it";
}

}  // namespace
