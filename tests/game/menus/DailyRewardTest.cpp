// The daily reward and the rating prompt, played through the menu: what is due on which day,
// what a claim hands out, and when the prompt asks.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "game/menus/DailyRewardSystem.h"
#include "game/menus/Links.h"
#include "game/progression/PrefsNames.h"

namespace menutest {
namespace {

using game::DailyRewardSystem;
using game::PrefsNames;

// The first test checks the date rule directly, and the others play through the menu: they set the
// device's day and the stored values, call StartGame, tap in the windows, then read back the
// preferences, coins and analytics. Stored values last from one StartGame to the next within a
// test, so repeated calls act as later starts on the same save. The reward tests switch the rating
// prompt off in SetUp; the rating tests leave it on and mostly mark the day's reward as claimed,
// so that one window does not hide the other.
TEST(DailyRewardDates, ANewDayComesOnlyAfterTheLastClaimedOne) {
    struct Case {
        int day, year, savedDay, savedYear;
        bool newDay;
        const char* what;
    };
    // The year has to be compared before the day. Day 1 of 2026 is new after day 365 of 2025
    // although its number is smaller, while day 200 of 2024 is not new after day 100 of 2025
    // although its number is larger.
    const Case cases[] = {
        {101, 2025, 100, 2025, true, "the next day"},
        {1, 2026, 365, 2025, true, "across the year's end"},
        {1, 2025, 366, 2024, true, "after a leap year's last day"},
        {100, 2026, 100, 2025, true, "the same day one year later"},
        {100, 2025, 100, 2025, false, "the same day"},
        {90, 2025, 100, 2025, false, "the clock set back within the year"},
        {200, 2024, 100, 2025, false, "the clock set back a year, to a later day"},
        {1, 2025, 0, 0, true, "nothing claimed ever"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DailyRewardSystem::IsNewDay(c.day, c.year, c.savedDay, c.savedYear), c.newDay)
            << c.what;
    }
}

class DailyRewardTest : public MenuFixture {
protected:
    // The default of -9 keeps a missing key apart from a stored 0, which is a valid position in
    // the cycle.
    int Saved(std::string_view key) const { return services.prefs.GetInt(std::string(key), -9); }
    // Slots count from 0 but the window's objects from 1, so slot 0 reads Day1. The outline marks
    // the reward that is due, and the cover marks those already handed out in this cycle.
    bool Outlined(int slot) const {
        return At("DailyRewardWindow", "Panel/Rewards/Day" + std::to_string(slot + 1) + "/Outline")
            .ActiveSelf();
    }
    bool Covered(int slot) const {
        return At("DailyRewardWindow", "Panel/Rewards/Day" + std::to_string(slot + 1) + "/Claimed")
            .ActiveSelf();
    }
    // Takes the reward and closes the loot window after it. A failed ASSERT leaves just this
    // helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void Claim() {
        ASSERT_TRUE(IsOpen("DailyRewardWindow"));
        ASSERT_TRUE(TapAt("DailyRewardWindow", "Panel/Claim"));
        ASSERT_TRUE(IsOpen("GetItemWindow"));
        ASSERT_TRUE(TapAt("GetItemWindow", "Panel/BtnOk"));
    }
    // The lines of the loot window's list, in order.
    std::vector<std::string> LootLines() const {
        std::vector<std::string> lines;
        for (const auto& row : At("GetItemWindow", "Panel/Items").Children()) {
            // Rows on their way out are still among the children, so counting them would mix old
            // loot with the new.
            if (!row->IsDestroying()) {
                lines.push_back(TextOf(*row->FindPath("Text")));
            }
        }
        return lines;
    }
    void SetDay(int day, int year) {
        services.device.dayOfYear = day;
        services.device.year = year;
    }
    // Without this the rating prompt could open on an even start and get in the way of the reward
    // windows.
    void SetUp() override { services.prefs.SetInt(std::string(PrefsNames::RATE_NEVER_ASK), 1); }
};

TEST_F(DailyRewardTest, TheFirstRewardIsDueOnTheFirstStartAndGivenOncePerDay) {
    StartGame();
    ASSERT_TRUE(IsOpen("DailyRewardWindow"));
    EXPECT_TRUE(Outlined(0));
    EXPECT_FALSE(Outlined(1));
    EXPECT_FALSE(Covered(0));
    EXPECT_EQ(TextOf(At("DailyRewardWindow", "Panel/Rewards/Day1/Name")), "Coins, x25");
    EXPECT_EQ(
        At("DailyRewardWindow", "Panel/Rewards/Day1/Picture").GetComponent<engine::Image>()->sprite,
        "Sprites/UI/coin_icon.svg");

    const int before = Coins();
    const int commits = services.prefs.Commits();
    ASSERT_TRUE(TapAt("DailyRewardWindow", "Panel/Claim"));
    // The reward and the claim are one saved change: a kill in between keeps none or both.
    EXPECT_EQ(services.prefs.Commits() - commits, 1);
    EXPECT_FALSE(IsOpen("DailyRewardWindow"));
    EXPECT_TRUE(IsOpen("GetItemWindow"));
    EXPECT_EQ(LootLines(), std::vector<std::string>{"Coins, x25"});
    EXPECT_EQ(Coins(), before + 25);
    EXPECT_EQ(TextOf(At("MenuCanvas", "Safe/TopBar/Coins/Amount")), std::to_string(before + 25));
    // The stored position already points to the next reward: slot 0 was claimed, so 1 is saved
    // along with the day and year of the claim.
    EXPECT_EQ(Saved(PrefsNames::DRS_ITEM), 1);
    EXPECT_EQ(Saved(PrefsNames::DRS_DAY), 100);
    EXPECT_EQ(Saved(PrefsNames::DRS_YEAR), 2025);
    EXPECT_EQ(Saved(PrefsNames::DRS_REWARD_CLAIMED), 1);
    ASSERT_TRUE(TapAt("GetItemWindow", "Panel/BtnOk"));

    // A double tap on claim gave it once; the same day again gives nothing.
    StartGame();
    EXPECT_FALSE(IsOpen("DailyRewardWindow"));
    EXPECT_EQ(Coins(), before + 25);

    SetDay(101, 2025);
    StartGame();
    ASSERT_TRUE(IsOpen("DailyRewardWindow"));
    EXPECT_TRUE(Covered(0));
    EXPECT_TRUE(Outlined(1));
}

TEST_F(DailyRewardTest, AnUnclaimedRewardWaitsForTheNextVisit) {
    StartGame();
    ASSERT_TRUE(IsOpen("DailyRewardWindow"));
    BackKey();  // closes the window, does not throw today's reward away
    EXPECT_FALSE(IsOpen("DailyRewardWindow"));
    // Closing the window leaves the position at 0, so the same reward is offered both on the way
    // back from a floor and at a new start.
    EXPECT_EQ(services.prefs.GetInt(std::string(PrefsNames::DRS_ITEM), 0), 0);
    ASSERT_NO_FATAL_FAILURE(PlayAFloorAndComeBack());
    EXPECT_TRUE(IsOpen("DailyRewardWindow"));
    StartGame();
    EXPECT_TRUE(IsOpen("DailyRewardWindow"));
    EXPECT_TRUE(Outlined(0));
}

TEST_F(DailyRewardTest, TheCycleGoesOnAcrossTheYearsEndAndRepeats) {
    services.prefs.SetInt(std::string(PrefsNames::DRS_ITEM), 6);  // the last of seven
    SetDay(365, 2025);
    StartGame();
    ASSERT_TRUE(Outlined(6));
    EXPECT_TRUE(Covered(5));
    ASSERT_NO_FATAL_FAILURE(Claim());
    EXPECT_EQ(services.prefs.GetInt("INVENTORY_ITEM_EpicScroll", 0), 1);
    // The position was 6, and 6 + 1 = 7 goes past the last slot, so it wraps to 0.
    EXPECT_EQ(Saved(PrefsNames::DRS_ITEM), 0);

    SetDay(1, 2026);
    StartGame();
    ASSERT_TRUE(IsOpen("DailyRewardWindow"));
    EXPECT_TRUE(Outlined(0));
    // The covers follow the position, so a new cycle begins with none of its rewards marked as
    // taken.
    EXPECT_FALSE(Covered(0));
}

TEST_F(DailyRewardTest, AClockSetBackGivesNothingUntilTheClaimedDayHasPassedAndKeepsTheCycle) {
    SetDay(200, 2025);
    StartGame();
    ASSERT_NO_FATAL_FAILURE(Claim());
    // Both dates lie before the claim on day 200 of 2025. The second has a larger day number but
    // an earlier year, so comparing days alone would hand out a reward.
    for (const auto& [day, year] : {std::pair{150, 2025}, std::pair{300, 2024}}) {
        SetDay(day, year);
        StartGame();
        EXPECT_FALSE(IsOpen("DailyRewardWindow")) << day << "/" << year;
    }
    SetDay(201, 2025);
    StartGame();
    ASSERT_TRUE(IsOpen("DailyRewardWindow"));
    EXPECT_TRUE(Outlined(1));  // the streak was not lost
}

TEST_F(DailyRewardTest, EveryRewardOfTheCycleLandsWhereItBelongs) {
    struct Day {
        const char* key;  // what grows; null for a chest, whose contents are drawn
        int by;
    };
    const Day days[] = {{"Coins Amount", 25},
                        {nullptr, 0},
                        {"Runes Amount", 2},
                        {"Coins Amount", 50},
                        {"INVENTORY_ITEM_RareScroll", 1},
                        {nullptr, 0},
                        {"INVENTORY_ITEM_EpicScroll", 1}};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE("day " + std::to_string(i + 1));
        // The seven starts fall on days 10 to 16, each a day after the last claim, so slot i is
        // due on pass i.
        SetDay(10 + i, 2025);
        StartGame();
        ASSERT_TRUE(Outlined(i));
        const int before = days[i].key ? services.prefs.GetInt(days[i].key, 0) : 0;
        ASSERT_NO_FATAL_FAILURE(Claim());
        // A chest's contents are drawn, so for those days the test asks only that the claim goes
        // through.
        if (days[i].key) {
            EXPECT_EQ(services.prefs.GetInt(days[i].key, 0), before + days[i].by);
        }
    }
    EXPECT_EQ(services.prefs.GetInt("INVENTORY_ITEM_Rune", 0), 2) << "runes mirror the balance";
    EXPECT_EQ(Saved(PrefsNames::DRS_ITEM), 0);
}

TEST_F(DailyRewardTest, AHandEditedCyclePositionStartsTheCycleOver) {
    // One value lies past the end of the cycle and one below its start. Both must lead to slot 0,
    // pay its 25 coins and store 1, not index outside the list.
    for (const int stored : {99, -3}) {
        SCOPED_TRACE(stored);
        services.prefs.SetInt(std::string(PrefsNames::DRS_ITEM), stored);
        // The first pass claims its day, so the second needs a later one or nothing would be due.
        SetDay(services.device.dayOfYear + 1, 2025);
        StartGame();
        ASSERT_TRUE(Outlined(0));
        const int before = Coins();
        ASSERT_NO_FATAL_FAILURE(Claim());
        EXPECT_EQ(Coins(), before + 25);
        EXPECT_EQ(Saved(PrefsNames::DRS_ITEM), 1);
    }
}

TEST_F(DailyRewardTest, AChestRewardHandsOutWhatItHolds) {
    services.prefs.SetInt(std::string(PrefsNames::DRS_ITEM), 1);  // the small chest
    StartGame();
    ASSERT_TRUE(IsOpen("DailyRewardWindow"));
    ASSERT_TRUE(TapAt("DailyRewardWindow", "Panel/Claim"));
    ASSERT_TRUE(IsOpen("GetItemWindow"));
    const std::string description = TextOf(At("GetItemWindow", "Panel/Desc"));
    EXPECT_NE(description.find("Small Chest"), std::string::npos) << description;
    // The draw may come out empty, and the description then says so. The list has to hold lines
    // only in the other case.
    if (description.find("empty") == std::string::npos) {
        EXPECT_FALSE(LootLines().empty());
    }
    EXPECT_EQ(Saved(PrefsNames::DRS_ITEM), 2);
}

class RatingPromptTest : public DailyRewardTest {
protected:
    // Replaces the parent's SetUp with an empty one, so the prompt is not switched off here.
    void SetUp() override {}
    // A start whose daily reward is already claimed.
    void StartClaimed() {
        // All three values are written because together they record a claim made today. With them
        // in place StartGame goes past the daily window.
        services.prefs.SetInt(std::string(PrefsNames::DRS_DAY), services.device.dayOfYear);
        services.prefs.SetInt(std::string(PrefsNames::DRS_YEAR), services.device.year);
        services.prefs.SetInt(std::string(PrefsNames::DRS_REWARD_CLAIMED), 1);
        StartGame();
    }
    // Counts the logged events, which is not the same as the number of times the window opened:
    // the first start logs one although the prompt stays shut.
    int Shown() const {
        int n = 0;
        for (const auto& e : services.analytics.Events()) {
            n += e.name == "rate_window_showed";
        }
        return n;
    }
};

TEST_F(RatingPromptTest, AsksOnEverySecondStartOnlyAndRatingPaysOnce) {
    StartClaimed();  // the first start
    EXPECT_FALSE(IsOpen("RateUsWindow"));
    EXPECT_EQ(Shown(), 1);

    StartClaimed();  // the second
    ASSERT_TRUE(IsOpen("RateUsWindow"));
    ASSERT_TRUE(TapAt("RateUsWindow", "Panel/Later"));
    EXPECT_FALSE(IsOpen("RateUsWindow"));
    EXPECT_EQ(services.prefs.GetInt(std::string(PrefsNames::RATE_NEVER_ASK), 0), 0);
    // Back from a floor in the same start: asked already.
    ASSERT_NO_FATAL_FAILURE(PlayAFloorAndComeBack());
    EXPECT_FALSE(IsOpen("RateUsWindow"));
    // One event from the first start, one from the second and one from coming back from the floor
    // make three, although the window opened once.
    EXPECT_EQ(Shown(), 3);

    StartClaimed();  // third: odd
    EXPECT_FALSE(IsOpen("RateUsWindow"));
    StartClaimed();  // fourth
    ASSERT_TRUE(IsOpen("RateUsWindow"));
    const int before = Coins();
    ASSERT_TRUE(TapAt("RateUsWindow", "Panel/Rate"));
    EXPECT_EQ(services.analytics.Events().back().name, "rate_window_clicked");
    EXPECT_EQ(Coins(), before + 100);
    EXPECT_EQ(TextOf(At("MenuCanvas", "Safe/TopBar/Coins/Amount")), std::to_string(before + 100));
    ASSERT_EQ(services.device.openedUrls.size(), 1u);
    EXPECT_EQ(services.device.openedUrls[0], game::Links::URL_GOOGLE_PLAY);
    EXPECT_TRUE(Named("Notice").ActiveSelf());
    EXPECT_EQ(TextOf(Named("Notice")), "Thank you! +100 coins");
    EXPECT_TRUE(engine::Tap(At("MenuCanvas", "Safe/Hero"))) << "the message lets taps through";
    EXPECT_EQ(services.prefs.GetInt(std::string(PrefsNames::RATE_NEVER_ASK), 0), 1);

    // These are the fifth and sixth starts. The sixth is even and would ask again if the rating
    // had not stored the refusal to be asked, and the coins show that the 100 were paid once.
    for (int i = 0; i < 2; ++i) {
        StartClaimed();
        EXPECT_FALSE(IsOpen("RateUsWindow"));
    }
    EXPECT_EQ(Coins(), before + 100);
}

TEST_F(RatingPromptTest, OpensOncePerStartAfterTheClaimAndNeverAfterRefusal) {
    services.prefs.SetInt(std::string(PrefsNames::GAME_OPEN_COUNT), 1);  // this start is the 2nd
    StartGame();
    ASSERT_TRUE(IsOpen("DailyRewardWindow"));
    EXPECT_FALSE(IsOpen("RateUsWindow"));
    ASSERT_TRUE(TapAt("DailyRewardWindow", "Panel/Claim"));
    EXPECT_FALSE(IsOpen("RateUsWindow")) << "waits until the reward has been seen";
    ASSERT_TRUE(TapAt("GetItemWindow", "Panel/BtnOk"));
    // Closing the loot window is what lets the prompt open, so the player sees the reward first
    // and then the question.
    ASSERT_TRUE(IsOpen("RateUsWindow"));
    ASSERT_TRUE(TapAt("RateUsWindow", "Panel/Never"));
    EXPECT_FALSE(IsOpen("RateUsWindow"));
    EXPECT_EQ(services.prefs.GetInt(std::string(PrefsNames::RATE_NEVER_ASK), 0), 1);
    EXPECT_TRUE(services.device.openedUrls.empty());

    // The next start becomes the sixth, an even one on which the prompt would be due, so its
    // absence comes from the stored refusal and not from the count.
    services.prefs.SetInt(std::string(PrefsNames::GAME_OPEN_COUNT), 5);
    StartClaimed();
    EXPECT_FALSE(IsOpen("RateUsWindow"));
}

}  // namespace
}  // namespace menutest
