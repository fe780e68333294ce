// The daily reward and the rating prompt, checked each time the main menu comes up: a reward is
// due once a calendar day; when none is due, and after each claim, the rating prompt is offered
// (at most once per start, on every second start, never again once rated or refused).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/board/PileItem.h"
#include "game/menus/DailyRewardItem.h"

namespace game {

class DailyRewardWindow;
class InventoryHelper;
class MainMenuController;
class FloatingNotice;
class RateUsWindow;

class DailyRewardSystem : public engine::Component {
public:
    // Set by the scene builder.
    std::vector<DailyRewardItem> rewards;
    engine::Ref<DailyRewardWindow> dailyRewardWindow;
    engine::Ref<RateUsWindow> rateUsWindow;
    // The menu's floating messages.
    engine::Ref<FloatingNotice> notice;

    // Set by the check.
    MainMenuController* menuController = nullptr;
    int curDay = 0;
    int curYear = 0;

    void CheckDailyReward(MainMenuController* menu);
    // Fills both from the device's local calendar and returns the day of the year.
    static int GetCurrentDate(int& currentDayOfYear, int& currentYear);
    // Whether a reward is due; on a new day it also clears the saved claimed flag.
    static bool CompareDates(int curDay, int curYear, int savedDay, int savedYear,
                             bool rewardClaimed);
    // Today comes after the day of the last claim. Dates compare by year first: a clock set
    // back (to an earlier day, or an earlier year) is no new day, and the same day of the year
    // one year later is.
    static bool IsNewDay(int curDay, int curYear, int savedDay, int savedYear);

    // Hands out today's reward through the loot window and moves the cycle on, as one saved
    // change; the rating prompt follows once the loot window has closed.
    void OnRewardClaimed();
    // Opens the loot window on reward `item`, which hands it out; false when nothing opened.
    bool GetReward(int item);

    // Caption and picture of reward slot `item`.
    std::string GetItemName(int item) const;
    std::string GetItemImage(int item) const;

    void ShowRateUs();
    // A floating message over the menu, and the menu's coin display afresh.
    void ShowNotice(const std::string& text);
    void RefreshMenuMoney();

private:
    // Hears the loot window close, once per system.
    void WatchLootWindow(InventoryHelper& bag);
    int CycleLength() const { return static_cast<int>(rewards.size()); }

    bool watchingLoot_ = false;
    bool rateAfterLoot_ = false;
};

// "Name, x3" in the player's language.
std::string CountedCaption(const std::string& name, int count);

}  // namespace game
