// Every way an advert request can go: loaded, not loaded with the notice, an interstitial
// standing in for a rewarded advert, a rewarded advert closed early, failed loads retried in real
// time while the game stands still, and the fourth press of the next-floor button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/services/ScriptedAds.h"
#include "engine/services/TestServices.h"
#include "game/Game.h"
#include "game/localization/LanguageHelper.h"
#include "game/menus/SceneFlow.h"
#include "game/progression/TasksAndIndexes.h"
#include "game/services/AdsHelper.h"
#include "game/services/AdsValues.h"

namespace {

using engine::AdKind;
using engine::ScriptedAds;
using game::AdsHelper;

// The fixture stores this as the shop's purchase-failed text, so finding it in a notice shows that
// the helper took its wording from there.
constexpr const char* kNotLoaded = "Nothing to show right now";

class AdsHelperTest : public ::testing::Test {
protected:
    // The service and the message callback are set before the first frame, because the helper
    // requests its adverts when that frame starts it. Scene 3 is registered with an empty builder,
    // so it holds just the objects created here.
    AdsHelperTest() {
        world.Scenes().Register(3, "Persistent", [](engine::Scene&) {});
        scene = &world.Scenes().LoadScene(3);
        scene->CreateObject("Texts")
            .AddComponent<game::LanguageHelper>()
            .flMessages.shop_purchase_fail = kNotLoaded;
        helper = &scene->CreateObject("Ads").AddComponent<AdsHelper>();
        helper->service = &ads;
        helper->showFloatingMessage = [this](const std::string& text) { messages.push_back(text); };
    }

    // Starts the helper, with the first loads answered.
    void Begin() {
        // Two frames are needed: the first starts the helper and sends its requests, the second
        // leaves room for the answers. A test that wants another answer has to call SetAnswer
        // before Begin.
        Frame();
        Frame();
    }
    void Frame() { world.Step(1.0 / 60); }
    void Seconds(double seconds) { world.Advance(seconds); }

    // A callback that counts how often it was called with true.
    std::function<void(bool)> Counting(int& count) {
        // The counter is held by reference and must outlive the callback. A call with false adds
        // nothing, so a count of 0 means "not granted", not "not called".
        return [&count](bool ok) { count += ok ? 1 : 0; };
    }

    // Declared before the world, so the test services are constructed first and destroyed after
    // it.
    engine::TestServices services;
    engine::World world;
    // This pointer and the helper below point at objects made through the world's scenes; the
    // fixture does not delete them.
    engine::Scene* scene = nullptr;
    ScriptedAds ads;
    AdsHelper* helper = nullptr;
    std::vector<std::string> messages;
};

TEST_F(AdsHelperTest, StartLoadsOneOfEachKindFromTheUnitsTestAdChooses) {
    for (const bool test : {true, false}) {
        // A new service for each pass starts its load counts at zero, so the expected 1 belongs to
        // this pass alone.
        ScriptedAds fresh;
        auto& other = scene->CreateObject("More ads").AddComponent<AdsHelper>();
        // Both fields are set before the frame that starts the helper, since the unit is chosen
        // when the load is requested.
        other.service = &fresh;
        other.testAd = test;
        Frame();
        EXPECT_EQ(fresh.Loads(AdKind::Interstitial), 1);
        EXPECT_EQ(fresh.Loads(AdKind::Rewarded), 1);
        EXPECT_EQ(fresh.LastUnit(AdKind::Interstitial),
                  test ? game::AdsValues::INTERSTITIAL_TEST_ID : game::AdsValues::INTERSTITIAL_ID);
        EXPECT_EQ(fresh.LastUnit(AdKind::Rewarded),
                  test ? game::AdsValues::REWARDED_TEST_ID : game::AdsValues::REWARDED_ID);
        // The extra helper holds the address of `fresh`, so it is destroyed and given a frame
        // before `fresh` goes out of scope at the end of the pass.
        other.Owner().Destroy();
        Frame();
    }
    EXPECT_EQ(AdsHelper::Instance(), helper) << "the first helper stays the instance";
}

TEST_F(AdsHelperTest, ALoadedInterstitialCallsBackOnceWhenItOpensAndIsReplacedWhenItCloses) {
    Begin();
    int shown = 0;
    helper->ShowInterstitial(Counting(shown));
    EXPECT_EQ(ads.Shows(AdKind::Interstitial), 1);
    EXPECT_EQ(shown, 0) << "not before it opens";
    ads.Open(AdKind::Interstitial);
    // Opening is reported twice on purpose: the count must stay at 1, so the callback is used up
    // by the first report.
    ads.Open(AdKind::Interstitial);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(helper->AdvertOnScreen());
    ads.Close(AdKind::Interstitial);
    EXPECT_FALSE(helper->AdvertOnScreen());
    // One load came from the start and one from the close, which makes two.
    EXPECT_EQ(ads.Loads(AdKind::Interstitial), 2) << "the next one is requested on close";
    EXPECT_TRUE(messages.empty());
}

TEST_F(AdsHelperTest, ARewardedAdvertGrantsOnlyWhenEarnedAndClosingEarlyGrantsNothing) {
    Begin();
    int rewards = 0;
    helper->ShowRewardedAd(Counting(rewards));
    ads.Open(AdKind::Rewarded);
    ads.Close(AdKind::Rewarded);  // closed before the reward
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(ads.Loads(AdKind::Rewarded), 2);
    EXPECT_EQ(ads.Shows(AdKind::Interstitial), 0);

    Frame();  // the new one loads
    helper->ShowRewardedAd(Counting(rewards));
    ads.Open(AdKind::Rewarded);
    ads.Earn();
    // The reward is reported twice but granted once. With nothing from the first advert, the
    // shared counter ends at 0 + 1 = 1.
    ads.Earn();
    ads.Close(AdKind::Rewarded);
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdsHelperTest, WithoutARewardedAdvertAnInterstitialStandsInAndItsOpeningGrants) {
    // Set before Begin, so the rewarded request made at the start stays unanswered while the
    // interstitial loads as usual.
    ads.SetAnswer(AdKind::Rewarded, ScriptedAds::Answer::Wait);
    Begin();
    int rewards = 0;
    helper->ShowRewardedAd(Counting(rewards));
    EXPECT_EQ(ads.Shows(AdKind::Rewarded), 0);
    // Fatal on failure, because the steps below open and close this showing.
    ASSERT_EQ(ads.Shows(AdKind::Interstitial), 1);
    ads.Open(AdKind::Interstitial);
    EXPECT_EQ(rewards, 1) << "the wheel spins as soon as it opens";
    ads.Close(AdKind::Interstitial);
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(messages.empty());
}

TEST_F(AdsHelperTest, WithNothingLoadedThePlayerIsToldAndNothingIsGranted) {
    ads.SetAnswer(AdKind::Interstitial, ScriptedAds::Answer::Wait);
    ads.SetAnswer(AdKind::Rewarded, ScriptedAds::Answer::Wait);
    Begin();
    int granted = 0;
    helper->ShowRewardedAd(Counting(granted));
    helper->ShowInterstitial(Counting(granted));
    // Two requests give two notices. The rewarded request also looks for an interstitial before
    // giving up, yet it tells the player once, not once per kind.
    EXPECT_EQ(messages, (std::vector<std::string>{kNotLoaded, kNotLoaded}));
    EXPECT_EQ(ads.Shows(AdKind::Interstitial) + ads.Shows(AdKind::Rewarded), 0);

    // Loaded later, a showing calls only its own caller.
    ads.FinishLoad(AdKind::Rewarded, true);
    Frame();
    int later = 0;
    helper->ShowRewardedAd(Counting(later));
    ads.Earn();
    // The callbacks of the two refused requests were dropped, not kept for the next advert. Had
    // they been kept, this reward would have reached them too.
    EXPECT_EQ(granted, 0);
    EXPECT_EQ(later, 1);
}

TEST_F(AdsHelperTest, WithoutAFloatingMessageTheNoticeGoesToTheLog) {
    // Cleared before the helper starts, which leaves the log as the place for the notice. The null
    // callback passed below must be accepted as well.
    helper->showFloatingMessage = nullptr;
    ads.SetAnswer(AdKind::Interstitial, ScriptedAds::Answer::Wait);
    Begin();
    helper->ShowInterstitial(nullptr);
    EXPECT_TRUE(services.log.Contains(engine::LogLevel::Info, kNotLoaded));
}

TEST_F(AdsHelperTest, ASecondRequestWhileAnAdvertIsUpIsIgnored) {
    Begin();
    int rewards = 0;
    helper->ShowRewardedAd(Counting(rewards));
    // The first advert has been requested but not reported open yet, so the block must begin at
    // the request and not at the opening.
    helper->ShowRewardedAd(Counting(rewards));  // a double tap
    helper->ShowInterstitial(Counting(rewards));
    EXPECT_EQ(ads.Shows(AdKind::Rewarded), 1);
    EXPECT_EQ(ads.Shows(AdKind::Interstitial), 0) << "no interstitial over the rewarded advert";
    // Ignored requests are silent: the "nothing loaded" notice would be wrong while an advert is
    // coming up.
    EXPECT_TRUE(messages.empty());
    ads.Earn();
    ads.Close(AdKind::Rewarded);
    // All three requests share this counter, so 1 shows that neither ignored callback was kept and
    // called.
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdsHelperTest, FailedLoadsAreRetriedEveryThreeRealSecondsWhileTheGameStandsStill) {
    ads.SetAnswer(AdKind::Interstitial, ScriptedAds::Answer::Fail);
    ads.SetAnswer(AdKind::Rewarded, ScriptedAds::Answer::Fail);
    // With a time scale of 0, game time stops while real time still advances with each step. A
    // retry timer run on game time would not fire here.
    world.GetClock().SetTimeScale(0);
    Frame();  // starts: both requested and, on the same frame, both failed
    ASSERT_EQ(ads.Loads(AdKind::Interstitial), 1);
    // Each failure is answered a frame after its request; the next request follows 3 s later.
    std::vector<double> requested{world.GetClock().RealTime()};
    // Five requests span four delays, about 12 s, so the 30 s limit leaves room to spare and ends
    // the loop if retrying stops.
    while (requested.size() < 5 && world.GetClock().RealTime() < 30) {
        const int before = ads.Loads(AdKind::Interstitial);
        Frame();
        if (ads.Loads(AdKind::Interstitial) != before) {
            requested.push_back(world.GetClock().RealTime());
            // Both kinds failed together at the start, so their retries must keep falling on the
            // same frame.
            EXPECT_EQ(ads.Loads(AdKind::Rewarded), ads.Loads(AdKind::Interstitial));
        }
    }
    ASSERT_EQ(requested.size(), 5u);
    for (std::size_t i = 1; i < requested.size(); ++i) {
        const double gap = requested[i] - requested[i - 1];
        // The lower bound allows only for rounding. The upper one allows three frames for the
        // answer and for timers being checked once a frame: with a 3 s delay, a gap may be 3.00 to
        // 3.05 s.
        EXPECT_GE(gap, AdsHelper::kReloadDelay - 1e-6) << "retry " << i;
        EXPECT_LE(gap, AdsHelper::kReloadDelay + 3.0 / 60) << "retry " << i;
    }
    EXPECT_EQ(world.GetClock().Time(), 0) << "no game time passed";

    // Once a load succeeds (the one after the failure just requested), retrying stops.
    ads.SetAnswer(AdKind::Interstitial, ScriptedAds::Answer::Succeed);
    // The fifth request still fails. The sixth follows about 3 s later and succeeds, so 4 s covers
    // it and its answer.
    Seconds(4.0);
    const int loads = ads.Loads(AdKind::Interstitial);
    // Nine seconds hold three more delays, so a retry timer left running would raise the count.
    Seconds(9.0);
    EXPECT_EQ(ads.Loads(AdKind::Interstitial), loads);
    EXPECT_TRUE(ads.IsLoaded(AdKind::Interstitial));
}

TEST_F(AdsHelperTest, EveryFourthNextFloorPressWaitsForAnInterstitial) {
    Begin();
    int floors = 0;
    // The counter rises only when the helper runs the callback it was given, so `floors` tells a
    // press that went on from one that was held back.
    const auto press = [&] { helper->NextLevelPressed([&] { ++floors; }); };
    press();
    press();
    press();
    // The first three presses run their callback at once, with no advert and no frame in between.
    EXPECT_EQ(floors, 3);
    EXPECT_EQ(ads.Shows(AdKind::Interstitial), 0);
    press();
    EXPECT_EQ(ads.Shows(AdKind::Interstitial), 1);
    EXPECT_EQ(floors, 3) << "the floor waits for the advert";
    // The press count is reset by the fourth press itself, before the advert opens, so the next
    // round starts from zero.
    EXPECT_EQ(helper->nextLevelPressed, 0);
    ads.Open(AdKind::Interstitial);
    EXPECT_EQ(floors, 4) << "and loads as it opens";

    // The eighth press finds nothing loaded: the notice, no floor; the ninth goes on.
    ads.SetAnswer(AdKind::Interstitial, ScriptedAds::Answer::Wait);
    // Closing requests the replacement, so the answer had to be changed to Wait before this line
    // to leave nothing loaded.
    ads.Close(AdKind::Interstitial);
    Frame();
    for (int i = 0; i < 4; ++i) {
        press();
    }
    // Presses five to seven go on, 4 + 3 = 7, and the eighth gives only the notice.
    EXPECT_EQ(floors, 7);
    EXPECT_EQ(messages, (std::vector<std::string>{kNotLoaded}));
    press();
    // The ninth press goes on because the count was reset although no advert could be shown; the
    // player is held back for one press, not for good.
    EXPECT_EQ(floors, 8);
    EXPECT_EQ(ads.Shows(AdKind::Interstitial), 1);
}

// The whole game started with a scripted service: the persistent scene's helper uses it, and a
// scene change keeps the count of next-floor presses.
TEST(AdsHelperInTheGameTest, ThePersistentHelperTakesTheDefaultServiceAndKeepsItsCount) {
    engine::TestServices services{TORCHDEEP_DATA_DIR};
    ScriptedAds scripted;
    // The default has to be set before the world exists, because the persistent scene's helper
    // picks it up as the game starts.
    AdsHelper::SetDefaultService(&scripted);
    {
        // The inner block destroys the world before the default service is cleared and `scripted`
        // goes out of scope.
        engine::World world;
        world.Scenes().LoadScene(game::RegisterScenes(world));
        // A first start goes to the tutorial floor.
        ASSERT_TRUE(world.StepUntil(
            [&] {
                // Waiting for the loading scene to go as well means the next scene change starts
                // from a finished one.
                return world.Scenes().IsLoaded(game::TasksAndIndexes::GAME_SCENE_INDEX) &&
                       !world.Scenes().IsLoaded(game::TasksAndIndexes::LOADING_SCENE_INDEX);
            },
            600));
        ASSERT_NE(AdsHelper::Instance(), nullptr);
        EXPECT_EQ(AdsHelper::Instance()->service, &scripted);
        EXPECT_EQ(scripted.LastUnit(AdKind::Rewarded), game::AdsValues::REWARDED_ID)
            << "the game's own units";
        // Set by hand to a value other than zero, so that a helper created anew by the scene
        // change would show up as a lost count.
        AdsHelper::Instance()->nextLevelPressed = 2;
        game::SceneFlow::GoThroughLoading(game::TasksAndIndexes::TASK_MAIN_MENU,
                                          game::TasksAndIndexes::GAME_SCENE_INDEX);
        ASSERT_TRUE(world.StepUntil(
            [&] { return world.Scenes().IsLoaded(game::TasksAndIndexes::MENU_SCENE_INDEX); }, 600));
        EXPECT_EQ(AdsHelper::Instance()->nextLevelPressed, 2);
        // Still one load after the scene change: the helper was not started a second time.
        EXPECT_EQ(scripted.Loads(AdKind::Interstitial), 1) << "one of each, requested once";
    }
    AdsHelper::SetDefaultService(nullptr);
}

}  // namespace
