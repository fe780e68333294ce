// Our own advert window in the game: it counts down five real seconds while game time stands
// still, grants a rewarded advert's reward only when the countdown ends, and always lets the
// player out, through its close button or the back key.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/services/TestServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/WindowStack.h"
#include "game/localization/LanguageHelper.h"
#include "game/menus/SceneFlow.h"
#include "game/progression/TasksAndIndexes.h"
#include "game/scenes/HouseAdvert.h"
#include "game/scenes/UiKit.h"
#include "game/services/AdsHelper.h"
#include "game/services/HouseAdvertWindow.h"

namespace {

using game::AdsHelper;
using game::HouseAdvertWindow;

class HouseAdvertTest : public ::testing::Test {
protected:
    // Sets up a window and a helper that shows its adverts through it. No service is given, only
    // the house presenter, which is in place before the first frame starts the helper.
    HouseAdvertTest() {
        engine::Screen::Reset();
        world.Scenes().Register(3, "Persistent", [](engine::Scene&) {});
        scene = &world.Scenes().LoadScene(3);
        scene->CreateObject("Main Camera").AddComponent<engine::Camera>().orthographicSize = 9.6f;
        auto& texts = scene->CreateObject("Texts").AddComponent<game::LanguageHelper>();
        texts.flMessages.shop_purchase_fail = "none";
        texts.adverts.countdown = "close in {0}";
        texts.adverts.can_close = "close now";
        // Two different tips, so that a test can see the second advert move on to the next one.
        texts.adverts.tips = {"first tip", "second tip"};
        stack = &scene->CreateObject("Windows").AddComponent<engine::WindowStack>();
        window = &game::BuildHouseAdvert(*scene);
        helper = &scene->CreateObject("Ads").AddComponent<AdsHelper>();
        helper->housePresenter = game::PresenterFor(*window);
        helper->showFloatingMessage = [this](const std::string&) { ++notices; };
        Seconds(1.5);  // the house adverts load
    }
    ~HouseAdvertTest() override {
        // The mode is static and outlives the fixture, and one test below switches it to Fail, so
        // it is put back for whichever test runs next.
        AdsHelper::SetMode(AdsHelper::Mode::House);
        engine::Screen::Reset();
    }

    void Seconds(double seconds) { world.Advance(seconds); }
    std::string Countdown() const { return window->countdown->GetText(); }
    bool CloseShown() const { return window->closeButton->ActiveInHierarchy(); }
    std::function<void(bool)> Counting(int& count) {
        return [&count](bool ok) { count += ok ? 1 : 0; };
    }

    engine::TestServices services;
    engine::World world;
    engine::Input input;
    engine::Scene* scene = nullptr;
    engine::WindowStack* stack = nullptr;
    HouseAdvertWindow* window = nullptr;
    AdsHelper* helper = nullptr;
    int notices = 0;
};

TEST_F(HouseAdvertTest, ARewardedAdvertCountsDownInRealTimeAndGrantsWhenItEnds) {
    int rewards = 0;
    helper->ShowRewardedAd(Counting(rewards));
    // The advert opens on the frame after the request, not inside the call, so a frame has to pass
    // before the window is checked.
    Seconds(1.0 / 60);
    ASSERT_TRUE(window->IsOpen());
    EXPECT_EQ(world.GetClock().TimeScale(), 0) << "the game stands still under the advert";
    EXPECT_EQ(window->tip->GetText(), "first tip");
    // Taken once the game stands still; the comparison after the countdown shows that not even one
    // frame of game time got through.
    const double gameTime = world.GetClock().Time();
    EXPECT_EQ(Countdown(), "close in 5");

    Seconds(2.5);
    // The remaining time is rounded up: about 2.5 s of 5 are left, shown as 3. After 4.8 s about
    // 0.2 s is left, shown as 1, so the text does not reach 0 while the player is still waiting.
    EXPECT_EQ(Countdown(), "close in 3");
    Seconds(2.3);
    EXPECT_EQ(Countdown(), "close in 1");
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(CloseShown());
    // This passes the five-second mark, 2.5 + 2.3 + 0.3 = 5.1, and the reward, the close button
    // and the new text must come together.
    Seconds(0.3);
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(CloseShown());
    EXPECT_EQ(Countdown(), "close now");
    EXPECT_EQ(world.GetClock().Time(), gameTime) << "all of it in real time";

    ASSERT_TRUE(input.TapObject(*window->closeButton));
    // The result is not checked, since the first tap may already have taken the button away. What
    // counts is that the reward stays at 1 and time runs again.
    input.TapObject(*window->closeButton);  // a double tap closes once
    Seconds(1.0 / 60);
    EXPECT_FALSE(window->IsOpen());
    EXPECT_FALSE(stack->AnyOpen());
    EXPECT_EQ(world.GetClock().TimeScale(), 1);
    EXPECT_EQ(rewards, 1);

    // The next one is there after its load, with the next tip.
    Seconds(1.5);
    helper->ShowRewardedAd(Counting(rewards));
    Seconds(1.0 / 60);
    EXPECT_TRUE(window->IsOpen());
    EXPECT_EQ(window->tip->GetText(), "second tip");
    EXPECT_EQ(notices, 0);
}

TEST_F(HouseAdvertTest, TheBackKeyLeavesAtAnyTimeAndEarlyItEarnsNothing) {
    int rewards = 0;
    helper->ShowRewardedAd(Counting(rewards));
    // One second short of the end, so the close button is not out yet and the back key is the way
    // to leave.
    Seconds(4.0);
    input.BackKey();
    Seconds(1.0 / 60);
    EXPECT_FALSE(window->IsOpen());
    // Longer than the whole countdown: had it gone on running after the window closed, the reward
    // would arrive in this time.
    Seconds(5.0);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(world.GetClock().TimeScale(), 1);
    EXPECT_FALSE(helper->AdvertOnScreen());
}

TEST_F(HouseAdvertTest, NothingBeneathTakesATapAndAWindowOpenedLaterStaysUnder) {
    // A board-sized button under everything, and a window the floor might open meanwhile.
    engine::SceneObject& below = game::ui::Canvas(*scene, "Board", 0);
    int boardTaps = 0;
    game::ui::Fill(below, "Tap").Owner().AddComponent<engine::Image>();
    // The first child is the "Tap" object made by Fill on the line above, so the button covers the
    // same area as its image.
    below.Children().front()->AddComponent<engine::Button>().onClick.Subscribe(
        [&] { ++boardTaps; });
    engine::SceneObject& later = game::ui::Canvas(*scene, "Story", 0);
    game::ui::Fill(later, "Page").Owner().AddComponent<engine::Image>();
    auto& story = later.AddComponent<engine::Window>();
    // Hidden until story.Open(), which comes after the advert is up; that order is what this test
    // is about.
    later.SetActive(false);

    helper->ShowInterstitial(nullptr);
    Seconds(1.0 / 60);
    story.Open();
    Seconds(1.0 / 60);
    // The middle of the screen lies over the board's button, the story page and the advert alike,
    // so only the topmost should receive the taps.
    const engine::Vec2 middle{engine::Screen::Width() / 2.0f, engine::Screen::Height() / 2.0f};
    input.Tap(middle);
    input.Tap(middle);
    EXPECT_EQ(boardTaps, 0);
    EXPECT_TRUE(window->IsOpen());
    EXPECT_TRUE(story.IsOpen());

    // Past the five seconds, because the close button cannot be tapped before the countdown ends.
    Seconds(5.5);
    ASSERT_TRUE(input.TapObject(*window->closeButton));
    Seconds(1.0 / 60);
    EXPECT_FALSE(window->IsOpen());
    EXPECT_TRUE(story.IsOpen()) << "only the advert closes";
}

TEST_F(HouseAdvertTest, TheNextFloorLoadsUnderTheAdvertAndStaysStillUntilItCloses) {
    // Empty scenes under the game's own indexes are enough for GoThroughLoading to leave one floor
    // and load the next.
    world.Scenes().Register(game::TasksAndIndexes::LOADING_SCENE_INDEX, "Loading",
                            [](engine::Scene&) {});
    world.Scenes().Register(game::TasksAndIndexes::GAME_SCENE_INDEX, "Game", [](engine::Scene&) {});
    world.Scenes().LoadScene(game::TasksAndIndexes::GAME_SCENE_INDEX);
    // Using the helper's own constant makes the last press the one that brings up the advert, even
    // if the number of presses changes.
    for (int press = 0; press < AdsHelper::kPressesPerInterstitial; ++press) {
        helper->NextLevelPressed([] {
            game::SceneFlow::GoThroughLoading(game::TasksAndIndexes::TASK_GAME_SCENE,
                                              game::TasksAndIndexes::GAME_SCENE_INDEX);
        });
    }
    Seconds(0.5);
    ASSERT_TRUE(window->IsOpen());
    EXPECT_FALSE(world.Scenes().IsLoaded(game::TasksAndIndexes::GAME_SCENE_INDEX))
        << "the floor is left as the advert opens";
    const double gameTime = world.GetClock().Time();
    Seconds(2.0);
    // Loading a scene must not set the time scale back to 1 while the advert is open.
    EXPECT_EQ(world.GetClock().TimeScale(), 0) << "nothing plays beneath the advert";
    EXPECT_EQ(world.GetClock().Time(), gameTime);
    // Together 0.5 + 2 + 3 = 5.5 s, enough for the close button to be out.
    Seconds(3.0);
    ASSERT_TRUE(input.TapObject(*window->closeButton));
    Seconds(1.0 / 60);
    EXPECT_EQ(world.GetClock().TimeScale(), 1);
}

TEST_F(HouseAdvertTest, AnInterstitialCallsBackAsItOpens) {
    int opened = 0;
    helper->ShowInterstitial(Counting(opened));
    EXPECT_EQ(opened, 0);
    Seconds(1.0 / 60);
    EXPECT_EQ(opened, 1) << "a floor may load under it at once";
    // Runs past the end of the countdown, which must not call the callback a second time for an
    // interstitial.
    Seconds(6.0);
    EXPECT_TRUE(CloseShown());
    EXPECT_EQ(opened, 1);
}

TEST_F(HouseAdvertTest, WhenEveryLoadFailsThePlayerIsToldAndNothingOpens) {
    // Set before the new helper is created, so that its very first loads already fail. The
    // fixture's own helper loaded its adverts earlier, which is why a second one is needed.
    AdsHelper::SetMode(AdsHelper::Mode::Fail);
    auto& failing = scene->CreateObject("Failing ads").AddComponent<AdsHelper>();
    failing.housePresenter = game::PresenterFor(*window);
    failing.showFloatingMessage = [this](const std::string&) { ++notices; };
    // Long enough for several retries, so the refusal below is not just a first load still under
    // way.
    Seconds(10.0);
    int granted = 0;
    failing.ShowRewardedAd(Counting(granted));
    Seconds(1.0 / 60);
    EXPECT_EQ(notices, 1);
    EXPECT_FALSE(window->IsOpen());
    EXPECT_EQ(granted, 0);
}

}  // namespace
