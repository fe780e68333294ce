// The two advert services the game runs on: our own house adverts (real-time loads, the moments
// of an advert on screen) and the scripted one the game's tests drive.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/services/HouseAds.h"
#include "engine/services/ScriptedAds.h"

using namespace engine;

namespace {

// Records the notifications of every advert it makes callbacks for, in order.
struct Recorder {
    // Every callback made by For appends here, so one Recorder shows how the moments of several
    // adverts interleave, told apart by the name in front.
    std::vector<std::string> heard;
    // The callbacks keep a pointer to this Recorder, so it has to stay alive and in place for as
    // long as one of them may run; the name is copied into each.
    AdCallbacks For(const std::string& name) {
        // AdCallbacks is filled by position: failed, opened, earned, closed. Swapping two entries
        // would still compile and only make the recorded words wrong.
        return {[this, name] { heard.push_back(name + " failed"); },
                [this, name] { heard.push_back(name + " opened"); },
                [this, name] { heard.push_back(name + " earned"); },
                [this, name] { heard.push_back(name + " closed"); }};
    }
};

TEST(HouseAdsTest, ALoadTakesItsRealTimeAndAFailingServiceReportsAfterIt) {
    for (const bool fail : {false, true}) {
        std::vector<std::shared_ptr<HouseAds::Showing>> shown;
        // The settings are the load time in seconds and whether loads fail, so both runs share the
        // same 0.8 second wait and differ only in how it ends.
        HouseAds ads([&](auto s) { shown.push_back(s); }, {0.8, fail});
        Recorder r;
        ads.Load(AdKind::Rewarded, "unit", r.For("r"));
        // Load is given no time, so the wait is counted from this Update: at 100.7 only 0.7 of the
        // 0.8 seconds have passed, at 100.9 the load is over.
        ads.Update(100.0);  // the first frame after the request starts its clock
        ads.Update(100.7);
        EXPECT_FALSE(ads.IsLoaded(AdKind::Rewarded));
        EXPECT_TRUE(r.heard.empty());
        ads.Update(100.9);
        EXPECT_EQ(ads.IsLoaded(AdKind::Rewarded), !fail);
        EXPECT_EQ(r.heard,
                  fail ? std::vector<std::string>{"r failed"} : std::vector<std::string>{});
        EXPECT_FALSE(ads.IsLoaded(AdKind::Interstitial)) << "nothing asked for";
        // Long after the load ended a further Update must not call the failure callback again.
        ads.Update(200.0);
        EXPECT_EQ(r.heard.size(), fail ? 1u : 0u) << "a failure is reported once";
    }
}

TEST(HouseAdsTest, AShowingReportsEachMomentOnceAndInOrder) {
    std::vector<std::shared_ptr<HouseAds::Showing>> shown;
    HouseAds ads([&](auto s) { shown.push_back(s); }, {0.5, false});
    Recorder r;
    // Show before any Load must neither reach the presenter nor queue an advert for later; the
    // count of two below would reveal a queued one.
    ads.Show(AdKind::Interstitial);
    EXPECT_TRUE(shown.empty()) << "nothing loaded, nothing shown";

    ads.Load(AdKind::Interstitial, "unit", r.For("i"));
    ads.Load(AdKind::Rewarded, "unit", r.For("r"));
    // The first Update starts the clock of both loads and the second, one second later, is past
    // their 0.5 seconds. The two kinds load side by side.
    ads.Update(0);
    ads.Update(1);
    ads.Show(AdKind::Interstitial);
    ads.Show(AdKind::Rewarded);
    // The first Show used up the loaded rewarded advert, so this one finds nothing and the
    // presenter is called twice in total, not three times.
    ads.Show(AdKind::Rewarded);
    ASSERT_EQ(shown.size(), 2u) << "an advert shows once";
    EXPECT_FALSE(ads.IsLoaded(AdKind::Rewarded));
    EXPECT_TRUE(r.heard.empty()) << "the presenter reports the moments, not Show";

    // Showings arrive in the order of the Show calls, so index 0 is the interstitial and index 1
    // the rewarded advert.
    auto& interstitial = *shown[0];
    interstitial.Opened();
    interstitial.Opened();
    interstitial.Earned();  // an interstitial earns nothing
    interstitial.Closed();
    interstitial.Closed();

    auto& rewarded = *shown[1];
    rewarded.Opened();
    rewarded.Earned();
    rewarded.Earned();
    rewarded.Closed();
    // A reward reported after the close is dropped, as is the repeated one before it.
    rewarded.Earned();
    EXPECT_EQ(r.heard, (std::vector<std::string>{"i opened", "i closed", "r opened", "r earned",
                                                 "r closed"}));
}

TEST(HouseAdsTest, ARewardedAdvertClosedEarlyEarnsNothingAndAReplacedLoadIsSilent) {
    std::vector<std::shared_ptr<HouseAds::Showing>> shown;
    HouseAds ads([&](auto s) { shown.push_back(s); }, {0.5, true});
    Recorder r;
    ads.Load(AdKind::Rewarded, "unit", r.For("old"));
    // A second Load of the same kind takes the place of the pending one. With a service that
    // fails, the old request would show up as "old failed" if it were still alive.
    ads.Load(AdKind::Rewarded, "unit", r.For("new"));
    ads.Update(0);
    ads.Update(1);
    EXPECT_EQ(r.heard, (std::vector<std::string>{"new failed"}));

    // This service shares the list of showings with the failing one, which presented nothing, so
    // index 0 below belongs to this service.
    HouseAds working([&](auto s) { shown.push_back(s); }, {0.5, false});
    working.Load(AdKind::Rewarded, "unit", r.For("w"));
    working.Update(0);
    working.Update(1);
    working.Show(AdKind::Rewarded);
    ASSERT_EQ(shown.size(), 1u);
    shown[0]->Opened();
    shown[0]->Closed();
    // Closing settles the outcome: the late reward leaves HasEarned false and "w closed" stays the
    // last word heard.
    shown[0]->Earned();
    EXPECT_FALSE(shown[0]->HasEarned());
    EXPECT_EQ(r.heard.back(), "w closed");
}

TEST(HouseAdsTest, WithNowhereToShowAnAdvertItClosesAtOnce) {
    // With a load time of 0 the Update that starts the clock also ends the load, so one Update is
    // enough before Show.
    HouseAds ads(nullptr, {0, false});
    Recorder r;
    ads.Load(AdKind::Interstitial, "unit", r.For("i"));
    ads.Update(0);
    ads.Show(AdKind::Interstitial);
    // The game still hears the close, so code waiting for the advert to end can go on, but there
    // is no "opened" because nothing was on screen.
    EXPECT_EQ(r.heard, (std::vector<std::string>{"i closed"}));
}

TEST(ScriptedAdsTest, LoadsAreAnsweredAsScriptedOnTheNextUpdate) {
    ScriptedAds ads;
    Recorder r;
    // Answers are set per kind and before Load, so one Update can fail the interstitial while the
    // rewarded load stays pending.
    ads.SetAnswer(AdKind::Interstitial, ScriptedAds::Answer::Fail);
    ads.SetAnswer(AdKind::Rewarded, ScriptedAds::Answer::Wait);
    ads.Load(AdKind::Interstitial, "i-unit", r.For("i"));
    ads.Load(AdKind::Rewarded, "r-unit", r.For("r"));
    EXPECT_TRUE(r.heard.empty()) << "never from inside Load";
    ads.Update(0);
    EXPECT_EQ(r.heard, (std::vector<std::string>{"i failed"}));
    EXPECT_TRUE(ads.Waiting(AdKind::Rewarded));
    EXPECT_FALSE(ads.IsLoaded(AdKind::Rewarded));
    // The return value tells whether a load was waiting, which is why the same call gives false
    // the second time.
    EXPECT_TRUE(ads.FinishLoad(AdKind::Rewarded, true));
    EXPECT_FALSE(ads.FinishLoad(AdKind::Rewarded, true)) << "nothing waits any more";
    ads.Update(0);
    EXPECT_TRUE(ads.IsLoaded(AdKind::Rewarded));
    EXPECT_EQ(ads.LastUnit(AdKind::Interstitial), "i-unit");
    EXPECT_EQ(ads.Loads(AdKind::Rewarded), 1);

    // Being loaded is not enough: Open is refused until Show has been called.
    EXPECT_FALSE(ads.Open(AdKind::Rewarded)) << "not showing yet";
    ads.Show(AdKind::Rewarded);
    EXPECT_EQ(ads.Shows(AdKind::Rewarded), 1);
    EXPECT_TRUE(ads.Showing(AdKind::Rewarded));
    EXPECT_TRUE(ads.Open(AdKind::Rewarded));
    EXPECT_TRUE(ads.Earn());
    EXPECT_TRUE(ads.Close(AdKind::Rewarded));
    // The refused call must also leave no trace, which the final list checks by holding a single
    // "r earned".
    EXPECT_FALSE(ads.Earn()) << "closed";
    EXPECT_EQ(r.heard, (std::vector<std::string>{"i failed", "r opened", "r earned", "r closed"}));
}

}  // namespace
