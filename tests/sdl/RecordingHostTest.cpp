// A recorded window run steps the game in even frames whatever the display's pace, so that a
// replay at 1/60 s a frame repeats it; what the window reports of its size is written down.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "game/level/Recording.h"
#include "sdl/RecordingHost.h"

namespace {

class CountingHost final : public sdl::FrameHost {
public:
    void ScreenChanged(int w, int h) override { screens.push_back({w, h}); }
    void PointerDown(engine::Vec2) override {}
    void PointerMove(engine::Vec2) override {}
    void PointerUp(engine::Vec2) override {}
    void Wheel(float) override {}
    void BackKey() override {}
    void Step(float seconds) override { steps.push_back(seconds); }
    void Build(engine::DrawList&) override {}
    double SecondsUntilDue() const override { return 0; }
    bool QuitRequested() const override { return false; }

    std::vector<float> steps;
    std::vector<std::pair<int, int>> screens;
};

TEST(RecordingHost, StepsEvenFramesAsTheRealTimeAsksAndWritesTheScreenDown) {
    std::ostringstream out;
    game::Recorder recorder(out, {});
    CountingHost inner;
    sdl::RecordingHost host(inner, recorder);
    struct Case {
        float frameSeconds;
        int frames;
        size_t steps;
    };
    // A 144 Hz display steps about every 2.4th frame; a 30 Hz one twice a frame; a stall of a
    // second is held to a quarter of a second's frames.
    for (const Case& c : {Case{1.0f / 144, 144, 59}, Case{1.0f / 30, 30, 60}, Case{1.0f, 1, 15}}) {
        SCOPED_TRACE(c.frameSeconds);
        inner.steps.clear();
        for (int i = 0; i < c.frames; ++i) {
            host.Step(c.frameSeconds);
        }
        EXPECT_NEAR(static_cast<double>(inner.steps.size()), static_cast<double>(c.steps), 1);
        for (float s : inner.steps) {
            EXPECT_EQ(s, 1.0f / 60);
        }
    }
    host.ScreenChanged(1080, 2400);
    ASSERT_EQ(inner.screens.size(), 1u);
    EXPECT_NE(out.str().find("\"screen\":[1080.0,2400.0]"), std::string::npos) << out.str();
}

}  // namespace
