/*
 * Drives the tween system through a test world whose clock moves only when a test steps it, then
 * checks object positions, completion logs and handle states. A tween is made through the world's
 * tween set, which returns a handle; setters chained on that handle add delay, curve and
 * callbacks, and later frames move the target. The tests cover the ways a tween can end: running
 * out, being completed, cancelled or replaced, or losing its object or world. The last tests
 * evaluate easing functions and authored curves directly, without a world.
 */
#include <functional>
#include <string>
#include <vector>

#include "../core/WorldFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Tweens.h"

using namespace engine;
using enginetest::WorldTest;

namespace {

class TweenTest : public WorldTest {
protected:
    // Both objects come from the fixture's scene, so each test starts with fresh ones that stand
    // until the test itself moves or destroys them.
    SceneObject& a = scene->CreateObject("a");
    SceneObject& b = scene->CreateObject("b");
    // Completion actions append here, so the vector records both which tweens completed and in
    // what order.
    std::vector<std::string> done;
};

TEST_F(TweenTest, CompletionActionsRunInFinishingOrderThenStartOrder) {
    // The longest tween is made first on purpose: if completions ran in start order alone,
    // "a-long" would lead the list.
    world.GetTweens().Move(a, {10, 0, 0}, 0.5f).OnComplete([&] { done.push_back("a-long"); });
    world.GetTweens().Scale(b, {2, 2, 2}, 0.2f).OnComplete([&] { done.push_back("b-short"); });
    world.GetTweens().Rotate(b, {0, 0, 90}, 0.2f).OnComplete([&] {
        done.push_back("b-same-frame");
    });
    // Three frames of 0.1 s reach 0.3 s: both 0.2 s tweens end in the same frame and keep their
    // start order, while the 0.5 s one is still running and ends within the next three frames.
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
    // InQuad squares the progress: halfway gives 0.5 * 0.5 = 0.25, so y is 25 of 100, where a
    // linear move would show 50.
    EXPECT_NEAR(a.localPosition.y, 25, 0.01);
    world.GetClock().SetTimeScale(0);
    world.Advance(1.0f, 0.05f);
    EXPECT_NEAR(a.localPosition.y, 25, 0.01);
    // The paused second must not count: half a second of game time is still owed, and the next 0.5
    // s brings y exactly to 100.
    world.GetClock().SetTimeScale(1);
    world.Advance(0.5f, 0.05f);
    EXPECT_FLOAT_EQ(a.localPosition.y, 100);
}

TEST_F(TweenTest, DestroyedTargetCancelsWithoutCompletion) {
    world.GetTweens().Move(a, {5, 0, 0}, 0.2f).OnComplete([&] { done.push_back("a"); });
    // The destroy comes before any frame has run, so the tween must be dropped without ever
    // finishing, and the count of 0 shows that it does not linger.
    a.Destroy();
    world.Advance(0.5f, kFrame);
    EXPECT_TRUE(done.empty());
    EXPECT_EQ(world.GetTweens().Count(), 0u);
}

TEST_F(TweenTest, ACompletionMayChainTheNextTween) {
    world.GetTweens().Move(a, {1, 0, 0}, 0.1f).OnComplete([&] {
        // Made while the first tween's completion is running, so the tween set must accept new
        // tweens in the middle of its own update. The two moves take 0.1 s each, which leaves one
        // 0.05 s frame of the 0.25 s to spare.
        world.GetTweens().Move(a, {1, 1, 0}, 0.1f).OnComplete([&] { done.push_back("second"); });
    });
    world.Advance(0.25f, 0.05f);
    EXPECT_EQ(done, (std::vector<std::string>{"second"}));
    EXPECT_FLOAT_EQ(a.localPosition.y, 1);
}

TEST_F(TweenTest, AHandleOutlivesItsTweenAndItsSettersThenDoNothing) {
    const TweenHandle move = world.GetTweens().Move(a, {5, 0, 0}, 0.1f);
    EXPECT_TRUE(move.IsActive());
    world.Advance(0.2);
    EXPECT_FALSE(move.IsActive());
    // The tween has already ended, so an action attached now is neither run at once nor kept for
    // later: "late" must not appear.
    move.SetDelay(1).SetEase(Ease::InQuad).OnComplete([&] { done.push_back("late"); });
    move.Complete();
    move.Cancel();
    world.Advance(0.2);
    EXPECT_TRUE(done.empty());
    EXPECT_FLOAT_EQ(a.localPosition.x, 5);
    // A default-made handle refers to no tween, yet its setters can still be called and chained.
    const TweenHandle none;
    EXPECT_FALSE(none.SetDelay(1).IsActive());
}

// A handle kept in something that outlives the world (a static, a captured lambda) finds no
// tween once the world is gone, whatever the tween's state was.
TEST(TweenHandleLifetime, AHandleOutlivingItsWorldDoesNothing) {
    // Declared outside the block so that they are still alive after the world's destructor has
    // run.
    TweenHandle running;
    TweenHandle waiting;
    {
        World world;
        world.Scenes().Register(0, "Test", [](Scene&) {});
        SceneObject& card = world.Scenes().LoadScene(0).CreateObject("card");
        running = world.GetTweens().Move(card, {5, 0, 0}, 1.0f);
        // The 5 s delay keeps this tween from starting before the world goes, so both a moving and
        // a not yet started tween are covered.
        waiting = world.GetTweens().Scale(card, {2, 2, 2}, 1.0f).SetDelay(5);
        world.Advance(0.1);
        ASSERT_TRUE(running.IsActive());
    }
    for (const TweenHandle& handle : {running, waiting}) {
        EXPECT_FALSE(handle.SetEase(Ease::InQuad).SetDelay(1).OnComplete([] {}).IsActive());
        handle.Complete();
        handle.Cancel();
    }
}

// A newer tween of a property takes it over from the older one, which ends without its
// completion action; tweens of other properties, and number tweens, go on side by side.
struct ReplaceCase {
    const char* name;
    std::function<TweenHandle(Tweens&, SceneObject&)> second;
    // The completion actions expected, in order; a replaced first tween leaves no "first".
    std::vector<std::string> completed;
    // Where the object's local x ends once both tweens have had time to finish.
    float x;
};

TEST_F(TweenTest, ANewTweenOfTheSamePropertyReplacesTheOlder) {
    const ReplaceCase cases[] = {
        {"move after move",
         [](Tweens& t, SceneObject& o) {
             return t.Move(o, {0, 0, 0}, 0.5f);
         },
         {"second"},
         0},
        {"world move after move",
         [](Tweens& t, SceneObject& o) {
             return t.MoveWorld(o, {0, 0, 0}, 0.5f);
         },
         {"second"},
         0},
        {"scale after move",
         [](Tweens& t, SceneObject& o) {
             return t.Scale(o, {2, 2, 2}, 0.5f);
         },
         {"first", "second"},
         100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        done.clear();
        a.localPosition = {};
        // After 0.5 s the object is halfway, at 50. A second move then takes it from there back to
        // 0, and had the first survived it would have pulled towards 100. A scale leaves the move
        // alone, so x reaches 100 and both actions run.
        world.GetTweens().Move(a, {100, 0, 0}, 1.0f).OnComplete([&] { done.push_back("first"); });
        world.Advance(0.5);
        c.second(world.GetTweens(), a).OnComplete([&] { done.push_back("second"); });
        world.Advance(1.0);
        EXPECT_EQ(done, c.completed);
        EXPECT_FLOAT_EQ(a.localPosition.x, c.x);
    }
    // Sized up front because the callbacks write to its elements by index. Both number tweens
    // belong to the same object, and neither may replace the other.
    std::vector<float> counted(2);
    world.GetTweens().Value(a, 0, 10, 0.5f).OnUpdate([&](float v) { counted[0] = v; });
    world.GetTweens().Value(a, 0, 20, 0.5f).OnUpdate([&](float v) { counted[1] = v; });
    world.Advance(0.6);
    EXPECT_EQ(counted, (std::vector<float>{10, 20}));
}

// Makes one move from inside a frame's update, which is the timing the next test needs; the flag
// keeps later updates from starting it again and so replacing the running move.
class StartsAMove : public Component {
public:
    Ref<SceneObject> target;
    bool started = false;

protected:
    void Update() override {
        if (!started && target) {
            started = true;
            World::Current().GetTweens().Move(*target, {100, 0, 0}, 0.5f);
        }
    }
};

TEST_F(TweenTest, ATweenMadeMidFrameCountsFromItsFirstFrame) {
    a.AddComponent<StartsAMove>().target = &b;
    // If the tween were charged for the frame it was made in, it would already be 0.2 s along.
    // Instead the next 0.1 s of its 0.5 s gives one fifth of 100, which is 20 on the default
    // linear curve.
    world.Step(0.2);  // a long frame; the move is made in its middle
    EXPECT_FLOAT_EQ(b.localPosition.x, 0);
    world.Step(0.1);
    EXPECT_FLOAT_EQ(b.localPosition.x, 20);
    world.Advance(0.4);
    EXPECT_FLOAT_EQ(b.localPosition.x, 100);
}

// A tween reads where its object stands when it starts: after its delay, or on its first
// frame, not when it was made.
TEST_F(TweenTest, ATweenStartsFromTheValueAtItsStart) {
    const float delays[] = {0.5f, 0};
    for (const float delay : delays) {
        SCOPED_TRACE(delay);
        a.localPosition = {};
        world.GetTweens().Move(a, {10, 0, 0}, 0.2f).SetDelay(delay);
        a.localPosition.x = 4;  // something else moves it before the tween starts
        // With a delay of 0.5 s this stops at 0.25 s, before the start; with no delay it passes no
        // time. Either way the later value 6 is the one the tween must read, not 0 or 4.
        world.Advance(delay / 2);
        a.localPosition.x = 6;
        world.Advance(delay / 2 + 0.1);
        EXPECT_FLOAT_EQ(a.localPosition.x, 8) << "halfway from 6 to 10";
        world.Advance(0.2);
    }
}

Routine AwaitsTheMove(Tweens& tweens, SceneObject& o, std::vector<std::string>& log,
                      TweenHandle& handle) {
    // The handle is handed out before the first wait. Starting a routine runs it at once up to
    // that wait, so the caller can use the handle as soon as StartRoutine returns.
    handle = tweens.Move(o, {10, 0, 0}, 0.5f).OnComplete([&log] { log.push_back("completed"); });
    co_await handle;
    log.push_back("resumed");
}

class Host : public Component {};

// A routine waits for a tween's end however it ends; Complete jumps to the end at once and
// runs the completion action, Cancel leaves the object where it stands.
struct AwaitCase {
    const char* name;
    std::function<void(const TweenHandle&)> act;
    // Complete must place the object at 10 before any frame runs; the other two cases leave it at
    // 0.
    float xAtOnce;  // right after the act
    // Long enough for the routine to resume: a single frame after Complete or Cancel, or 0.55 s
    // when the 0.5 s tween runs out by itself.
    double wait;    // before the routine is checked
    std::vector<std::string> log;
    float x;
};

TEST_F(TweenTest, ARoutineAwaitsATweenThatCompletesOrIsCompletedOrCancelled) {
    const AwaitCase cases[] = {
        {"runs out", [](const TweenHandle&) {}, 0, 0.55, {"completed", "resumed"}, 10},
        {"completed at once",
         [](const TweenHandle& h) { h.Complete(); },
         10,
         1.0 / 60,
         {"completed", "resumed"},
         10},
        {"cancelled", [](const TweenHandle& h) { h.Cancel(); }, 0, 1.0 / 60, {"resumed"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> log;
        SceneObject& card = scene->CreateObject("card");
        Host& host = card.AddComponent<Host>();
        SceneObject& piece = card.CreateChild("piece");
        TweenHandle handle;
        // The host sits on the card and the tween on its child, so the routine and the tween it
        // awaits belong to different objects.
        host.StartRoutine(AwaitsTheMove(world.GetTweens(), piece, log, handle));
        c.act(handle);
        EXPECT_FLOAT_EQ(piece.localPosition.x, c.xAtOnce);
        world.Advance(c.wait);
        EXPECT_EQ(log, c.log);
        EXPECT_FLOAT_EQ(piece.localPosition.x, c.x);
        card.Destroy();
        world.Step(kFrame);
    }
}

// Nothing on its way out completes a tween, and deactivation cancels tweens at once: a pooled
// card put away and dealt again in the same frame does not run its old tween.
struct HaltCase {
    const char* name;
    std::function<void(SceneObject& parent, SceneObject& card)> act;
};

TEST_F(TweenTest, NothingPendingDestroyOrDeactivatedCompletesATween) {
    const HaltCase cases[] = {
        {"card destroyed", [](SceneObject&, SceneObject& card) { card.Destroy(); }},
        {"parent destroyed", [](SceneObject& parent, SceneObject&) { parent.Destroy(); }},
        {"card put away and dealt again",
         [](SceneObject&, SceneObject& card) {
             card.SetActive(false);
             card.SetActive(true);
         }},
        {"parent put away and shown again",
         [](SceneObject& parent, SceneObject&) {
             parent.SetActive(false);
             parent.SetActive(true);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        done.clear();
        SceneObject& parent = scene->CreateObject("parent");
        // Goes empty once the parent is destroyed, so the clean-up below can tell whether the
        // parent still needs destroying.
        const Ref<SceneObject> kept(parent);
        SceneObject& card = parent.CreateChild("card");
        const Ref<SceneObject> dealt(card);
        card.AddComponent<Host>();
        const TweenHandle move = world.GetTweens().Move(card, {10, 0, 0}, 0.5f).OnComplete([&] {
            done.push_back("move");
        });
        world.GetTweens().Value(card, 0, 1, 0.5f).OnComplete([&] { done.push_back("value"); });
        // Checks that halting reaches tweens on descendants, even where there is no component to
        // be told about the deactivation.
        SceneObject& piece = card.CreateChild("piece");  // no component of its own
        world.GetTweens().Scale(piece, {2, 2, 2}, 0.5f).OnComplete([&] {
            done.push_back("piece");
        });
        // Three frames of 0.125 s, a step that binary floating point holds exactly, leave the 0.5
        // s tweens one frame short of their end.
        world.Advance(0.375, 0.125);  // due to end in the next frame
        c.act(parent, card);
        move.Complete();  // not even when asked to
        world.Advance(0.25, 0.125);
        EXPECT_TRUE(done.empty());
        EXPECT_EQ(world.GetTweens().Count(), 0u);
        if (dealt) {
            EXPECT_LT(dealt->localPosition.x, 10);
        }
        if (kept) {
            kept->Destroy();
            world.Step(kFrame);
        }
    }
    SceneObject& resting = scene->CreateObject("resting");
    resting.SetActive(false);
    // A tween asked for on an inactive object is not started, and the caller gets an inactive
    // handle back.
    EXPECT_FALSE(world.GetTweens().Move(resting, {1, 0, 0}, 0.1f).IsActive());
}

TEST_F(TweenTest, AnObjectWithNoComponentsPutAwayAndShownAgainDropsItsTween) {
    SceneObject& piece = scene->CreateObject("piece");
    bool finished = false;
    world.GetTweens().Move(piece, {10, 0, 0}, 0.5f).OnComplete([&] { finished = true; });
    world.Advance(0.25, 0.125);
    // Off and on again with no frame between, so the cancel has to happen inside SetActive; a
    // check made once per frame would find the object active and let the tween finish.
    piece.SetActive(false);
    piece.SetActive(true);
    world.Advance(0.5, 0.125);
    EXPECT_FALSE(finished);
    EXPECT_LT(piece.localPosition.x, 10);
}

struct EaseCase {
    Ease ease;
    float at;
    float expected;
};

TEST(Easing, CurvesStartAtZeroEndAtOneAndMatchKnownPoints) {
    // The points follow from the formulas: InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and at
    // 0.75 it is 1 - 2 * 0.25 * 0.25 = 0.875. Second halves are listed because they use a
    // different branch from the first.
    const EaseCase cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutBounce, 1.0f, 1.0f},
        // the second halves of the in-out curves
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InOutSine, 0.75f, 0.853553f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Evaluate(c.ease, c.at), c.expected, 1e-4) << static_cast<int>(c.ease);
    }
    // Walks the enum by number up to OutElastic, so a curve added after that one is not checked
    // here unless the bound moves too.
    for (int e = 0; e <= static_cast<int>(Ease::OutElastic); ++e) {
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 0), 0, 1e-4) << e;
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 1), 1, 1e-4) << e;
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 2), 1, 1e-4) << "clamped " << e;
    }
    // Only the input is clamped. The result may pass 1, and clamping it as well would flatten this
    // curve.
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);  // overshoots
}

TEST(Easing, AuthoredCurveInterpolatesAndClamps) {
    const AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 10);
    EXPECT_FLOAT_EQ(linear.Evaluate(1), 5);
    // Outside its keys the curve holds the end values; carrying the line on would give -5 here and
    // 15 at time 3.
    EXPECT_FLOAT_EQ(linear.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(linear.Evaluate(3), 10);
    const AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5f, 1e-5);
    // The midpoint alone cannot tell this curve from a straight line, which also gives 0.5 there;
    // lagging behind the line near the start can.
    EXPECT_LT(smooth.Evaluate(0.1f), 0.1f);  // slow start
}

}  // namespace
