#include <string>
#include <vector>

#include "../core/WorldFixture.h"
#include "engine/core/SceneObject.h"

using namespace engine;
using enginetest::WorldTest;

namespace {

class TweenTest : public WorldTest {
protected:
    SceneObject& a = scene->CreateObject("a");
    SceneObject& b = scene->CreateObject("b");
    std::vector<std::string> done;
};

TEST_F(TweenTest, CompletionActionsRunInFinishingOrderThenStartOrder) {
    world.GetTweens().Move(a, {10, 0, 0}, 0.5f).OnComplete([&] { done.push_back("a-long"); });
    world.GetTweens().Scale(b, {2, 2, 2}, 0.2f).OnComplete([&] { done.push_back("b-short"); });
    world.GetTweens().Rotate(b, {0, 0, 90}, 0.2f).OnComplete([&] {
        done.push_back("b-same-frame");
    });
    world.Advance(0.3f, 0.1f);
    EXPECT_EQ(done, (std::vector<std::string>{"b-short", "b-same-frame"}));
    world.Advance(0.3f, 0.1f);
    EXPECT_EQ(done.back(), "a-long");
    EXPECT_FLOAT_EQ(a.localPosition.x, 10);
    EXPECT_FLOAT_EQ(b.localScale.y, 2);
    EXPECT_FLOAT_EQ(b.localRotation.z, 90);
}

TEST_F(TweenTest, EasedValuesInGameTimeAndPausedByTimeScale) {
    a.localPosition = {0, 0, 0};
    world.GetTweens().Move(a, {0, 100, 0}, 1.0f).SetEase(Ease::InQuad);
    world.Advance(0.5f, 0.05f);
    EXPECT_NEAR(a.localPosition.y, 25, 0.01);
    world.GetClock().SetTimeScale(0);
    world.Advance(1.0f, 0.05f);
    EXPECT_NEAR(a.localPosition.y, 25, 0.01);
    world.GetClock().SetTimeScale(1);
    world.Advance(0.5f, 0.05f);
    EXPECT_FLOAT_EQ(a.localPosition.y, 100);
}

TEST_F(TweenTest, DestroyedTargetCancelsWithoutCompletion) {
    world.GetTweens().Move(a, {5, 0, 0}, 0.2f).OnComplete([&] { done.push_back("a"); });
    a.Destroy();
    world.Advance(0.5f, kFrame);
    EXPECT_TRUE(done.empty());
    EXPECT_EQ(world.GetTweens().Count(), 0u);
}

TEST_F(TweenTest, ACompletionMayChainTheNextTween) {
    world.GetTweens().Move(a, {1, 0, 0}, 0.1f).OnComplete([&] {
        world.GetTweens().Move(a, {1, 1, 0}, 0.1f).OnComplete([&] { done.push_back("second"); });
    });
    world.Advance(0.25f, 0.05f);
    EXPECT_EQ(done, (std::vector<std::string>{"second"}));
    EXPECT_FLOAT_EQ(a.localPosition.y, 1);
}

struct EaseCase {
    Ease ease;
    float at;
    float expected;
};

TEST(Easing, CurvesStartAtZeroEndAtOneAndMatchKnownPoints) {
    const EaseCase cases[] = {
        {Ease::Linear, 0.25f, 0.25f},  {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},  {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f}, {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutSine, 0.5f, 0.5f}, {Ease::OutBounce, 1.0f, 1.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Evaluate(c.ease, c.at), c.expected, 1e-4) << static_cast<int>(c.ease);
    }
    for (int e = 0; e <= static_cast<int>(Ease::OutElastic); ++e) {
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 0), 0, 1e-4) << e;
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 1), 1, 1e-4) << e;
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 2), 1, 1e-4) << "clamped " << e;
    }
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);  // overshoots
}

TEST(Easing, AuthoredCurveInterpolatesAndClamps) {
    const AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 10);
    EXPECT_FLOAT_EQ(linear.Evaluate(1), 5);
    EXPECT_FLOAT_EQ(linear.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(linear.Evaluate(3), 10);
    const AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5f, 1e-5);
    EXPECT_LT(smooth.Evaluate(0.1f), 0.1f);  // slow start
}

}  // namespace
