#include <memory>
#include <string>
#include <vector>

#include "../core/WorldFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"

using namespace engine;
using enginetest::WorldTest;

namespace {

class EventLog : public Component {
public:
    std::vector<std::string> events;
    void OnAnimationEvent(std::string_view name) override { events.emplace_back(name); }
};

std::shared_ptr<AnimationClip> Flip() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "flip";
    clip->length = 1.0f;
    clip->tracks.push_back({"", AnimProperty::ScaleX,
                            AnimationCurve({{0, 1, -2, -2}, {0.5f, 0, 0, 0}, {1, 1, 2, 2}})});
    clip->events = {{0.0f, "start"}, {0.5f, "turned"}, {1.0f, "finished"}};
    return clip;
}

class AnimatorTest : public WorldTest {
protected:
    AnimatorTest() {
        animator.AddClip(Flip());
        auto pulse = std::make_shared<AnimationClip>();
        pulse->name = "pulse";
        pulse->length = 0.2f;
        pulse->events = {{0.2f, "pulsed"}};
        animator.AddClip(pulse);
    }
    SceneObject& card = scene->CreateObject("card");
    EventLog& log = card.AddComponent<EventLog>();
    Animator& animator = card.AddComponent<Animator>();
};

TEST_F(AnimatorTest, ForwardPlayFiresEventsInOrderAndSamplesTracks) {
    ASSERT_TRUE(animator.Play("flip"));
    world.Advance(0.5f, 0.05f);
    EXPECT_EQ(log.events, (std::vector<std::string>{"start", "turned"}));
    EXPECT_NEAR(card.localScale.x, 0, 1e-4);
    world.Advance(0.6f, 0.05f);
    EXPECT_EQ(log.events.back(), "finished");
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_FLOAT_EQ(card.localScale.x, 1);
}

TEST_F(AnimatorTest, NegativeSpeedPlaysBackwardFromTheEnd) {
    animator.GetState("flip")->speed = -1;
    animator.Play("flip");
    world.Advance(0.6f, 0.05f);
    EXPECT_EQ(log.events, (std::vector<std::string>{"finished", "turned"}));
    world.Advance(0.5f, 0.05f);
    EXPECT_EQ(log.events, (std::vector<std::string>{"finished", "turned", "start"}));
}

TEST_F(AnimatorTest, QueuedClipPlaysAfterTheCurrentAndSpeedScalesTime) {
    animator.GetState("flip")->speed = 2;
    animator.Play("flip");
    animator.PlayQueued("pulse");
    world.Advance(0.55f, 0.05f);
    EXPECT_TRUE(animator.IsPlaying("pulse"));
    world.Advance(0.25f, 0.05f);
    EXPECT_EQ(log.events.back(), "pulsed");
    EXPECT_FALSE(animator.Play("missing"));
}

TEST_F(AnimatorTest, TimeCanBeSetAndTimeScaleZeroHoldsTheClip) {
    animator.GetState("flip")->time = 0.6f;
    animator.Play("flip");
    world.GetClock().SetTimeScale(0);
    world.Advance(1.0f, 0.05f);
    EXPECT_TRUE(log.events.empty());
    world.GetClock().SetTimeScale(1);
    world.Advance(0.5f, 0.05f);
    EXPECT_EQ(log.events, (std::vector<std::string>{"finished"}));
}

}  // namespace
