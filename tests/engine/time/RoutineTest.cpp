#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "../core/WorldFixture.h"
#include "engine/core/SceneObject.h"

using namespace engine;
using enginetest::WorldTest;

namespace {

class Host : public Component {};

// The coroutine keeps a reference to the log, not a copy, so the log must outlive the routine.
Routine GameWait(std::vector<std::string>& log, float seconds) {
    co_await Wait(seconds);
    log.push_back("game");
}

Routine RealWait(std::vector<std::string>& log, float seconds) {
    co_await WaitRealtime(seconds);
    log.push_back("real");
}

// Awaiting GameWait holds this routine until the child has finished, so "game" is logged before
// "after child".
Routine Steps(std::vector<std::string>& log) {
    log.push_back("begin");
    co_await NextFrame();
    log.push_back("frame");
    co_await GameWait(log, 0.1f);  // a child routine
    log.push_back("after child");
}

class RoutineTest : public WorldTest {
protected:
    Host& host = scene->CreateObject("host").AddComponent<Host>();
    std::vector<std::string> log;
};

// One real second at scale 0 ends the 0.5 s real wait and adds nothing to the game wait. Back at
// scale 1, 0.45 s is still short of 0.5, and the next 0.1 s brings it to 0.55.
TEST_F(RoutineTest, TimeScaleZeroPausesGameWaitsWhileRealWaitsGoOn) {
    world.GetClock().SetTimeScale(0);
    host.StartRoutine(GameWait(log, 0.5f));
    host.StartRoutine(RealWait(log, 0.5f));
    world.Advance(1.0f, kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"real"}));
    world.GetClock().SetTimeScale(1);
    world.Advance(0.45f, kFrame);
    EXPECT_EQ(log.size(), 1u);
    world.Advance(0.1f, kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"real", "game"}));
}

// A wait counts its own clock from when it was asked for; the clocks are put apart first (a
// paused second of game), so a wait that read the wrong one would end at the wrong time.
struct WaitCase {
    const char* name;
    bool realTime;
    float scale;    // time scale while waiting
    float seconds;  // the wait
    // Equal to seconds for a real wait and to seconds / scale for a game wait: 0.5 s at half speed
    // takes 0.5 / 0.5 = 1 real second.
    double lasts;   // real seconds it takes
};

TEST_F(RoutineTest, AWaitStartedAfterAPauseCountsItsOwnClock) {
    const WaitCase cases[] = {
        {"game seconds", false, 1, 0.5f, 0.5},
        {"game seconds at half speed", false, 0.5f, 0.5f, 1.0},
        {"real seconds at half speed", true, 0.5f, 0.5f, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // Time passed at scale 0 moves the real clock alone, so the two clocks differ by at least
        // a second when the wait begins.
        world.GetClock().SetTimeScale(0);
        world.Advance(1.0);
        world.GetClock().SetTimeScale(c.scale);
        host.StartRoutine(c.realTime ? RealWait(log, c.seconds) : GameWait(log, c.seconds));
        // Stopping two frames short and then running those two pins the end of the wait from both
        // sides: not early, and not late.
        world.Advance(c.lasts - 2 * kFrame);
        EXPECT_TRUE(log.empty());
        world.Advance(2 * kFrame);
        EXPECT_EQ(log.size(), 1u);
    }
}

// Has no end of its own, so a count that stops rising can come only from the routine being halted.
Routine Counts(int& steps) {
    for (;;) {
        co_await NextFrame();
        ++steps;
    }
}

// The child destroys the object whose routine is awaiting it. When the child ends there is a
// waiting parent to resume, and steps staying at 0 proves that it was not.
Routine DestroysOwnerThenAwaits(SceneObject& owner, int& steps) {
    auto child = [](SceneObject& o) -> Routine {
        co_await NextFrame();
        o.Destroy();
    };
    co_await child(owner);
    ++steps;  // must not run: the child took the owner away
}

// Nothing on its way out takes another routine step, and deactivation stops routines at once:
// a pooled object put away and taken out again in the same frame does not run its old routine.
struct HaltCase {
    const char* name;
    std::function<void(SceneObject& parent, SceneObject& child)> act;
};

TEST_F(RoutineTest, NothingPendingDestroyOrDeactivatedTakesAnotherStep) {
    const HaltCase cases[] = {
        {"object destroyed", [](SceneObject&, SceneObject& child) { child.Destroy(); }},
        {"parent destroyed", [](SceneObject& parent, SceneObject&) { parent.Destroy(); }},
        {"deactivated and reactivated in one frame",
         [](SceneObject&, SceneObject& child) {
             child.SetActive(false);
             child.SetActive(true);
         }},
        {"a disabled component's object deactivated and reactivated in one frame",
         [](SceneObject&, SceneObject& child) {
             // Leaves the object with a disabled Host that owns the routine and a second, enabled
             // one. Deactivation has to stop the routine of the disabled component as well.
             child.GetComponent<Host>()->SetEnabled(false);  // its routine goes on meanwhile
             child.AddComponent<Host>();
             child.SetActive(false);
             child.SetActive(true);
         }},
        {"parent deactivated and reactivated in one frame",
         [](SceneObject& parent, SceneObject&) {
             parent.SetActive(false);
             parent.SetActive(true);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& parent = scene->CreateObject("parent");
        // Tells after the act whether the parent still exists, since one of the cases destroys it.
        const Ref<SceneObject> kept(parent);
        Host& card = parent.CreateChild("card").AddComponent<Host>();
        int steps = 0;
        card.StartRoutine(Counts(steps));
        // Starting the routine ran it only to its first NextFrame, so this frame makes the first
        // count and steps is exactly 1 before the act.
        world.Step(kFrame);
        ASSERT_EQ(steps, 1);
        c.act(parent, card.Owner());
        world.Step(kFrame);
        EXPECT_EQ(steps, 1);
        // Several more frames catch a routine that was merely delayed by the act and not ended.
        world.Advance(0.1);
        EXPECT_EQ(steps, 1);
        if (kept) {
            kept->Destroy();
            world.Step(kFrame);
        }
    }
    int steps = 0;
    host.StartRoutine(DestroysOwnerThenAwaits(host.Owner(), steps));
    world.Advance(0.1);
    EXPECT_EQ(steps, 0) << "an awaiting routine resumed after its child destroyed the owner";
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(RoutineTest, RunsAtOnceToFirstWaitThenResumesOncePerFrameAndAwaitsChildren) {
    host.StartRoutine(Steps(log));
    // StartRoutine runs the body at once up to its first await, so "begin" is there before a frame
    // has passed.
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
    world.Step(kFrame);
    EXPECT_EQ(log.back(), "frame");
    world.Advance(0.2f, kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "frame", "game", "after child"}));
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(RoutineTest, StopsWithItsComponentOrObjectDeactivation) {
    host.StartRoutine(GameWait(log, 0.1f));
    host.Owner().SetActive(false);
    world.Advance(0.5f, kFrame);
    // Activating the object again must not revive the old wait, though the next 0.5 s would be
    // ample for its 0.1 s.
    host.Owner().SetActive(true);
    world.Advance(0.5f, kFrame);
    EXPECT_TRUE(log.empty());

    host.StartRoutine(GameWait(log, 0.1f));
    host.Owner().Destroy();
    world.Advance(0.5f, kFrame);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(world.Routines().Count(), 0u);
}

// Stops itself while its own body is running, so the coroutine must stay valid until the next
// await suspends it. It is not resumed from there.
Routine StopsItself(Host& host, std::vector<std::string>& log) {
    co_await NextFrame();
    log.push_back("before stop");
    host.StopAllRoutines();
    co_await NextFrame();
    log.push_back("never");
}

TEST_F(RoutineTest, ARoutineMayStopItselfAndDelayedCallsWait) {
    host.StartRoutine(StopsItself(host, log));
    host.Invoke([this] { log.push_back("invoked"); }, 0.25f);
    world.Advance(0.2f, kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"before stop"}));  // stopping all took the call too
    // A call made after the stop is not affected by it: 0.3 s covers its 0.25 s delay.
    host.Invoke([this] { log.push_back("invoked"); }, 0.25f);
    world.Advance(0.3f, kFrame);
    EXPECT_EQ(log.back(), "invoked");
}

TEST_F(RoutineTest, WaitUntilResumesWhenItsConditionHolds) {
    bool open = false;
    auto gate = [](bool& flag, std::vector<std::string>& out) -> Routine {
        // The condition holds a reference to the test's flag and is asked again as frames pass, so
        // one frame after the flag turns true is enough to resume.
        co_await WaitUntil([&flag] { return flag; });
        out.push_back("open");
    };
    host.StartRoutine(gate(open, log));
    world.Advance(0.1f, kFrame);
    EXPECT_TRUE(log.empty());
    open = true;
    world.Step(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"open"}));
}

}  // namespace

namespace {

Routine Forever() {
    co_await WaitUntil([] { return false; });
}

// How long a still window may sleep: the soonest wait of any routine, in real seconds, a child's
// included; a wait in stopped game time never comes; anything only a frame can tell is due now.
TEST_F(RoutineTest, TheWorldTellsWhenItsNextRoutineIsDue) {
    const double never = std::numeric_limits<double>::infinity();
    EXPECT_EQ(world.RealSecondsUntilDue(), 0) << "a new component starts with the next frame";
    world.Step(0.01);
    EXPECT_EQ(world.RealSecondsUntilDue(), never) << "nothing waits";

    world.Routines().Start(host, RealWait(log, 3.0f));
    world.Step(0.5);
    EXPECT_NEAR(world.RealSecondsUntilDue(), 2.5, 1e-6);

    world.GetClock().SetTimeScale(0.5f);
    world.Routines().Start(host, Steps(log));  // a frame, then a child's 0.1 s of game time
    EXPECT_EQ(world.RealSecondsUntilDue(), 0) << "the next frame";
    world.Step(0.01);
    EXPECT_NEAR(world.RealSecondsUntilDue(), 0.1 / 0.5, 1e-6) << "the child's wait, scaled";

    world.GetClock().SetTimeScale(0);
    EXPECT_NEAR(world.RealSecondsUntilDue(), 2.49, 1e-6) << "stopped game time never comes";

    world.StepWithin(0.25);
    EXPECT_NEAR(world.RealSecondsUntilDue(), 0.25, 1e-6) << "a component's own request";
    world.Step(0.01);
    EXPECT_NEAR(world.RealSecondsUntilDue(), 2.48, 1e-6) << "asked afresh each frame";

    world.Routines().Start(host, Forever());
    EXPECT_EQ(world.RealSecondsUntilDue(), 0) << "a condition is checked every frame";
}

// Tweens count as the routines do: a running one needs every frame, a delayed one its delay, and
// one in game time waits for nothing while a window has stopped the game.
TEST_F(RoutineTest, TweensTellWhenTheyNextMove) {
    const double never = std::numeric_limits<double>::infinity();
    world.Step(0.01);
    SceneObject& card = scene->CreateObject("card");
    world.GetTweens().Move(card, {10, 0, 0}, 0.5f).SetDelay(2.0f);
    world.GetClock().SetTimeScale(0.5f);
    EXPECT_NEAR(world.RealSecondsUntilDue(), 4.0, 1e-6) << "its delay, in real seconds";
    world.GetClock().SetTimeScale(0);
    EXPECT_EQ(world.RealSecondsUntilDue(), never) << "game time stopped under a window";
    world.GetTweens().Scale(card, {2, 2, 2}, 0.5f).SetIgnoreTimeScale();
    EXPECT_EQ(world.RealSecondsUntilDue(), 0) << "a window's own real-time tween runs";
}

}  // namespace
