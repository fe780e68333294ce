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

    // Builds a window that starts inactive, as a closed one should be. Its button has two
    // handlers: one counts into the shared closes, the other asks the window to close.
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
    // The window still counts as open, but its button no longer reacts: closes ends at 1, not 2.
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
    // The scale from before the pause returns, 0.5 and not 1.
    EXPECT_EQ(world.GetClock().TimeScale(), 0.5f) << "b does not pause";
    a->Open();
    Frame();
    EXPECT_EQ(world.GetClock().TimeScale(), 0);
    // Changes are reported, not windows: opening b next to a adds no entry.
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
    input.BackKey();  // the same press twice before its close was carried out: one close
    Frame();
    Frame();
    EXPECT_FALSE(b->IsOpen());
    EXPECT_TRUE(a->IsOpen());

    // Pressed while a window is on its way up, or being closed by its button: it waits for
    // that, then acts on the top window as it is.
    for (const bool byButton : {false, true}) {
        SCOPED_TRACE(byButton ? "while closing by a button" : "while opening");
        b->Open();
        if (byButton) {
            Frame();
            b->Close();
        }
        input.BackKey();
        Frame();
        EXPECT_EQ(b->IsOpen(), !byButton);
        EXPECT_EQ(a->IsOpen(), true);
        Frame();
        EXPECT_FALSE(b->IsOpen());
        EXPECT_EQ(a->IsOpen(), !byButton);
        if (byButton) {
            a->Open();
        }
        Frame();
    }
    EXPECT_EQ(bare, 0);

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

    // The key pressed while a window is still on its way up waits for it: once up, that window
    // takes the key; never the window beneath it, and never the scene.
    b->closeOnBack = true;
    a->Open();
    Frame();
    b->Open();
    input.BackKey();
    Frame();
    Frame();
    EXPECT_TRUE(a->IsOpen()) << "the window beneath stays";
    EXPECT_FALSE(b->IsOpen()) << "the window on its way up took the key";
    EXPECT_EQ(bare, 1);
}

TEST_F(WindowStackTest, AWindowDestroyedWithItsSceneLeavesTheStackAndReleasesTime) {
    a->Open();
    Frame();
    ASSERT_EQ(world.GetClock().TimeScale(), 0);
    a->Owner().Destroy();
    EXPECT_EQ(stack->Top(), nullptr) << "gone at once, though freed at the frame's end";
    // The pointer is still valid here because the object is freed only when the frame runs; a must
    // not be used after that.
    a->Open();  // a late request for a window on its way out is ignored
    Frame();
    EXPECT_FALSE(stack->AnyOpen());
    EXPECT_EQ(world.GetClock().TimeScale(), 1);
}

// Pending is asked of one window: a request for another leaves it free to open or close.
TEST_F(WindowStackTest, PendingIsAnsweredForTheWindowAsked) {
    a->Open();
    EXPECT_TRUE(a->IsPending());
    EXPECT_FALSE(b->IsPending());
    Frame();
    b->Open();
    EXPECT_FALSE(a->IsPending());
    EXPECT_TRUE(b->IsPending());
    Frame();
    EXPECT_FALSE(b->IsPending());
}

// Closing the last pausing window undoes the stack's own stop and nothing else: a time scale the
// game set while the window was up stands.
TEST_F(WindowStackTest, ClosingPutsBackOnlyTheTimeScaleTheStackStopped) {
    struct Case {
        const char* name;
        float setWhileUp;  // < 0: nothing set
        float afterClose;
    };
    const Case cases[] = {{"nothing set meanwhile", -1, 0.5f},
                          {"normal speed set by a panel", 1, 1},
                          {"the board stopped by the game", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.GetClock().SetTimeScale(0.5f);
        a->Open();
        Frame();
        ASSERT_EQ(world.GetClock().TimeScale(), 0);
        if (c.setWhileUp >= 0) {
            world.GetClock().SetTimeScale(c.setWhileUp);
        }
        a->Close();
        Frame();
        EXPECT_FALSE(stack->Paused());
        EXPECT_EQ(world.GetClock().TimeScale(), c.afterClose);
    }
}

// A window freed before the next flush (its scene unloaded in the very frame another window is
// asked to open) is left out of the stack's order, its pause and its top.
TEST_F(WindowStackTest, AWindowFreedBeforeTheNextFlushIsSkipped) {
    world.Scenes().Register(1, "Other", [](Scene&) {});
    Scene* const main = scene;
    scene = &world.Scenes().LoadScene(1);
    CountingWindow& other = MakeWindow("other", true);
    CountingWindow& above = MakeWindow("above", false);
    scene = main;
    a->pausesGame = false;
    a->Open();
    other.Open();
    above.Open();
    Frame();
    ASSERT_EQ(stack->OpenWindows().size(), 3u);
    ASSERT_TRUE(stack->Paused());

    world.Scenes().UnloadSceneAsync(1);
    b->Open();
    Frame();
    EXPECT_EQ(stack->OpenWindows(), (std::vector<Window*>{a, b}));
    EXPECT_EQ(stack->Top(), b);
    EXPECT_FALSE(stack->Paused());
    EXPECT_EQ(world.GetClock().TimeScale(), 1);
    EXPECT_EQ(a->Owner().GetComponent<Canvas>()->sortingOrder, stack->baseSortingOrder);
    EXPECT_EQ(b->Owner().GetComponent<Canvas>()->sortingOrder,
              stack->baseSortingOrder + WindowStack::kOrderStep);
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
