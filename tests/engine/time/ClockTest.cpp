#include <cmath>

#include "../core/WorldFixture.h"
#include "engine/time/Clock.h"

using namespace engine;
using enginetest::WorldTest;

namespace {

TEST(Clock, EightHoursAtSixtyFramesASecondKeepTimeAndFramesEven) {
    Clock clock;
    const long frames = 8L * 3600 * 60;
    for (long i = 0; i < frames; ++i) {
        clock.Advance(1.0 / 60);
    }
    EXPECT_NEAR(clock.RealTime(), 8.0 * 3600, 1e-3);
    EXPECT_NEAR(clock.Time(), 8.0 * 3600, 1e-3);
    const double before = clock.Time();
    clock.Advance(1.0 / 60);
    EXPECT_NEAR(clock.Time() - before, 1.0 / 60, 1e-9);  // a frame still adds one frame
}

// The test world's Advance steps round(seconds / frame) even frames and lands exactly on the
// target, from a clock that does not stand at 0.
struct AdvanceCase {
    double seconds;
    double frame;
    uint64_t frames;
};

class WorldAdvance : public WorldTest {};

TEST_F(WorldAdvance, StepsRoundedFramesAndEndsExactlyAtTheTarget) {
    const AdvanceCase cases[] = {
        {1.0, 1.0 / 60, 60}, {0.3, 1.0 / 60, 18},  {0.5, 1.0 / 60, 30},
        {0.25, 0.1, 3},      {0.005, 1.0 / 60, 1}, {2.0, 0.05, 40},
    };
    world.Advance(0.1234);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        const double start = world.GetClock().RealTime();
        const uint64_t frames = world.GetClock().FrameCount();
        world.Advance(c.seconds, c.frame);
        EXPECT_EQ(world.GetClock().FrameCount() - frames, c.frames);
        EXPECT_EQ(world.GetClock().RealTime(), start + c.seconds);
    }
}

}  // namespace
