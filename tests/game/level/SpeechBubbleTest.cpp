// The speech bubble stays five seconds from its latest line, and a tap hides it at once.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "game/level/SpeechBubble.h"

namespace {

class SpeechBubbleTest : public ::testing::Test {
protected:
    SpeechBubbleTest() {
        world.Scenes().Register(0, "Test", [](engine::Scene&) {});
        engine::Scene& scene = world.Scenes().LoadScene(0);
        engine::SceneObject& o = scene.CreateObject("Bubble");
        text = &o.AddComponent<engine::WorldText>();
        bubble = &o.AddComponent<game::SpeechBubble>();
        bubble->text = *text;
        o.SetActive(false);
        world.Step(0);
    }
    bool Shown() const { return bubble->Owner().ActiveSelf(); }

    engine::World world;
    engine::WorldText* text = nullptr;
    game::SpeechBubble* bubble = nullptr;
};

TEST_F(SpeechBubbleTest, ASecondLineRestartsTheFiveSeconds) {
    bubble->Say("first");
    world.Advance(3);
    bubble->Say("second");
    EXPECT_EQ(text->GetText(), "second");
    world.Advance(4.5f);  // 7.5 s after the first line, 4.5 s after the second
    EXPECT_TRUE(Shown());
    world.Advance(0.6f);
    EXPECT_FALSE(Shown());
}

TEST_F(SpeechBubbleTest, ATapHidesItAtOnceAndALaterLineShowsAgain) {
    bubble->Say("line");
    world.Advance(1);
    bubble->OnPress();
    EXPECT_FALSE(Shown());
    world.Advance(1);
    bubble->Say("again");
    world.Advance(4.9f);
    EXPECT_TRUE(Shown());
}

}  // namespace
