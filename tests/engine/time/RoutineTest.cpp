#include <string>
#include <vector>

#include "../core/WorldFixture.h"
#include "engine/core/SceneObject.h"

using namespace engine;
using enginetest::WorldTest;

namespace {

class Host : public Component {};

Routine GameWait(std::vector<std::string>& log, float seconds) {
    co_await Wait(seconds);
    log.push_back("game");
}

Routine RealWait(std::vector<std::string>& log, float seconds) {
    co_await WaitRealtime(seconds);
    log.push_back("real");
}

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

TEST_F(RoutineTest, RunsAtOnceToFirstWaitThenResumesOncePerFrameAndAwaitsChildren) {
    host.StartRoutine(Steps(log));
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
    host.Owner().SetActive(true);
    world.Advance(0.5f, kFrame);
    EXPECT_TRUE(log.empty());

    host.StartRoutine(GameWait(log, 0.1f));
    host.Owner().Destroy();
    world.Advance(0.5f, kFrame);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(world.Routines().Count(), 0u);
}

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
    host.Invoke([this] { log.push_back("invoked"); }, 0.25f);
    world.Advance(0.3f, kFrame);
    EXPECT_EQ(log.back(), "invoked");
}

TEST_F(RoutineTest, WaitUntilResumesWhenItsConditionHolds) {
    bool open = false;
    auto gate = [](bool& flag, std::vector<std::string>& out) -> Routine {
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
