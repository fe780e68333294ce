#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/WindowStack.h"

using namespace engine;
using enginetest::UiTest;

namespace {

// A window that closes itself from its own button, and counts its hooks.
class CountingWindow : public Window {
public:
    int shown = 0, hidden = 0;

protected:
    void OnShow() override { ++shown; }
    void OnHide() override { ++hidden; }
};

class WindowStackTest : public UiTest {
public:
    WindowStackTest() {
        stack = &scene->CreateObject("Windows").AddComponent<WindowStack>();
        a = &MakeWindow("a", true);
        b = &MakeWindow("b", false);
        world.Advance(1.0 / 60);
    }

    CountingWindow& MakeWindow(std::string name, bool pauses) {
        SceneObject& root = MakeCanvas(std::move(name));
        auto& w = root.AddComponent<CountingWindow>();
        w.pausesGame = pauses;
        auto& close = MakeButton(root, "close", 0, 0, 100, 100, closes);
        close.onClick.Subscribe([&w] { w.Close(); });
        root.SetActive(false);
        return w;
    }

    void Frame() { world.Advance(1.0 / 60); }

    WindowStack* stack = nullptr;
    CountingWindow* a = nullptr;
    CountingWindow* b = nullptr;
    int closes = 0;
};

TEST_F(WindowStackTest, OpeningAndClosingWaitForTheSafePointAndHappenOnce) {
    a->Open();
    a->Open();
    EXPECT_FALSE(a->IsOpen());
    EXPECT_FALSE(a->Owner().ActiveSelf());
    Frame();
    EXPECT_TRUE(a->IsOpen());
    EXPECT_TRUE(a->Owner().ActiveSelf());
    EXPECT_EQ(a->shown, 1);

    // A double tap on the close button: one close, one hide.
    input.Tap(FromBottom(50, 50));
    input.Tap(FromBottom(50, 50));
    EXPECT_TRUE(a->IsOpen());
    Frame();
    EXPECT_FALSE(a->IsOpen());
    EXPECT_FALSE(a->Owner().ActiveSelf());
    EXPECT_EQ(a->hidden, 1);
    EXPECT_EQ(closes, 1);
}

TEST_F(WindowStackTest, PausingWindowsStopGameTimeUntilTheLastOneCloses) {
    std::vector<bool> changes;
    stack->onPausedChanged.Subscribe([&](bool p) { changes.push_back(p); });
    world.GetClock().SetTimeScale(0.5f);
    a->Open();
    b->Open();
    Frame();
    EXPECT_EQ(world.GetClock().TimeScale(), 0);
    a->Close();
    Frame();
    EXPECT_EQ(world.GetClock().TimeScale(), 0.5f) << "b does not pause";
    a->Open();
    Frame();
    EXPECT_EQ(world.GetClock().TimeScale(), 0);
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true}));
}

TEST_F(WindowStackTest, TheBackKeyClosesTheTopWindowOrTellsTheScene) {
    int bare = 0;
    stack->onBackWithNoWindow.Subscribe([&] { ++bare; });
    a->Open();
    b->Open();
    Frame();
    EXPECT_EQ(stack->Top(), b);
    EXPECT_GT(b->Owner().GetComponent<Canvas>()->sortingOrder,
              a->Owner().GetComponent<Canvas>()->sortingOrder);

    input.BackKey();
    input.BackKey();  // waits for the first to be carried out
    Frame();
    EXPECT_FALSE(b->IsOpen());
    EXPECT_TRUE(a->IsOpen());

    b->closeOnBack = false;
    b->Open();
    Frame();
    input.BackKey();
    Frame();
    EXPECT_TRUE(b->IsOpen()) << "a window that ignores the key stays, and so does the one below";
    EXPECT_TRUE(a->IsOpen());

    stack->CloseAll();
    Frame();
    EXPECT_FALSE(stack->AnyOpen());
    input.BackKey();
    EXPECT_EQ(bare, 1);
}

TEST_F(WindowStackTest, AWindowDestroyedWithItsSceneLeavesTheStackAndReleasesTime) {
    a->Open();
    Frame();
    ASSERT_EQ(world.GetClock().TimeScale(), 0);
    a->Owner().Destroy();
    EXPECT_EQ(stack->Top(), nullptr) << "gone at once, though freed at the frame's end";
    a->Open();  // a late request for a window on its way out is ignored
    Frame();
    EXPECT_FALSE(stack->AnyOpen());
    EXPECT_EQ(world.GetClock().TimeScale(), 1);
}

}  // namespace

namespace {

// A folding window: on its way out it still covers the screen but takes no press, the back key
// and a second close change nothing, and it is gone once the fold is over, even with game time
// stopped. Leaving the screen closes it at once.
TEST_F(WindowStackTest, AFoldingWindowTakesNoPressesAndClosesWhenTheFoldEnds) {
    a->foldSeconds = 0.15f;  // a pauses the game: the fold runs in real time
    a->Open();
    world.Advance(0.5);
    ASSERT_TRUE(a->IsOpen());
    input.Tap(FromBottom(50, 50));
    EXPECT_EQ(closes, 1);
    Frame();
    EXPECT_TRUE(a->IsOpen());
    EXPECT_TRUE(a->IsFolding());
    EXPECT_TRUE(stack->HasPending());
    input.Tap(FromBottom(50, 50));
    input.BackKey();
    a->Close();
    EXPECT_EQ(closes, 1) << "a press went through while it folded";
    EXPECT_LT(a->Owner().localScale.x, 1.0f);
    world.Advance(0.1);
    EXPECT_TRUE(a->IsOpen());
    world.Advance(0.1);
    Frame();
    EXPECT_FALSE(a->IsOpen());
    EXPECT_FALSE(a->IsFolding());
    EXPECT_EQ(a->hidden, 1);
    EXPECT_EQ(a->Owner().localScale.x, 1.0f);

    // Opened again, it takes presses; leaving the screen does not wait for a fold.
    a->Open();
    world.Advance(0.5);
    a->Close();
    Frame();
    ASSERT_TRUE(a->IsFolding());
    stack->CloseAll();
    Frame();
    EXPECT_FALSE(a->IsOpen());
    EXPECT_EQ(a->hidden, 2);
}

}  // namespace
