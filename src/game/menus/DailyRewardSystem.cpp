/*
 * Decides whether a daily reward is due, hands it out on a claim, and offers the rating prompt
 * otherwise or afterwards. The check compares today's date with the date and claimed flag saved in
 * the prefs, then opens the reward window or goes straight to the prompt. A claim uses the date
 * that the check stored in curDay and curYear, so the check has to run first. When a claim opens
 * the loot window, a flag holds the prompt back until that window's close event.
 */
#include "game/menus/DailyRewardSystem.h"

#include <tuple>

#include "engine/services/Device.h"
#include "engine/services/Prefs.h"
#include "engine/services/Random.h"
#include "engine/services/Services.h"
#include "engine/ui/WindowStack.h"
#include "game/board/CardData.h"
#include "game/board/RandomSource.h"
#include "game/board/TileModel.h"
#include "game/inventory/GetItemWindow.h"
#include "game/inventory/InventoryHelper.h"
#include "game/inventory/InventoryItemData.h"
#include "game/localization/LanguageHelper.h"
#include "game/menus/DailyRewardWindow.h"
#include "game/menus/MainMenuController.h"
#include "game/menus/RateUsWindow.h"
#include "game/progression/FloatingNotice.h"
#include "game/progression/PrefsNames.h"
#include "game/services/AnalyticsEvents.h"

namespace game {

namespace {

std::string Str(std::string_view key) {
    return std::string(key);
}
engine::Prefs& Store() {
    return engine::Services::Prefs();
}

// The game's rules draw through RandomSource; outside a floor the engine's generator serves.
class EngineRandom final : public RandomSource {
public:
    int Range(int a, int b) override { return engine::Services::Random().Range(a, b); }
    float Range(float a, float b) override { return engine::Services::Random().Range(a, b); }
    float Value() override { return engine::Services::Random().Value(); }
};

// Points into the live catalogue and is null when there is none, so callers carry their own
// fallback text.
const TR_Labels* Labels() {
    const LanguageHelper* texts = LanguageHelper::Instance();
    return texts ? &texts->labels : nullptr;
}

}  // namespace

// Without a catalogue the separator falls back to ", x", so "Rune" and 3 give "Rune, x3".
std::string CountedCaption(const std::string& name, int count) {
    const TR_Labels* labels = Labels();
    return name + (labels ? labels->reward_count : std::string(", x")) + std::to_string(count);
}

int DailyRewardSystem::GetCurrentDate(int& currentDayOfYear, int& currentYear) {
    const engine::Device& device = engine::Services::Device();
    currentDayOfYear = device.DayOfYear();
    currentYear = device.Year();
    return currentDayOfYear;
}

// The tuples put the year first. Day 1 of 2025 against a saved day 366 of 2024 is new because 2025
// > 2024, although 1 < 366.
bool DailyRewardSystem::IsNewDay(int curDay, int curYear, int savedDay, int savedYear) {
    return std::tie(curYear, curDay) > std::tie(savedYear, savedDay);
}

bool DailyRewardSystem::CompareDates(int curDay, int curYear, int savedDay, int savedYear,
                                     bool rewardClaimed) {
    // The flag belongs to the saved day, so a later day clears it. The saved date stays as it is
    // until a claim, which means an unclaimed reward still counts as due at the next check.
    if (IsNewDay(curDay, curYear, savedDay, savedYear)) {
        Store().SetInt(Str(PrefsNames::DRS_REWARD_CLAIMED), 0);
        return true;
    }
    // Reached for the saved day itself or an earlier one. The same day is due only while
    // unclaimed; with the clock set back, nothing is due.
    return curDay == savedDay && curYear == savedYear && !rewardClaimed;
}

void DailyRewardSystem::CheckDailyReward(MainMenuController* menu) {
    menuController = menu;
    GetCurrentDate(curDay, curYear);
    engine::Prefs& prefs = Store();
    // With nothing saved, day and year read as 0, so a real calendar date counts as new and the
    // first check finds a reward due, starting from slot 0.
    const int savedDay = prefs.GetInt(Str(PrefsNames::DRS_DAY), 0);
    const int savedYear = prefs.GetInt(Str(PrefsNames::DRS_YEAR), 0);
    const int item = prefs.GetInt(Str(PrefsNames::DRS_ITEM), 0);
    const bool claimed = prefs.GetInt(Str(PrefsNames::DRS_REWARD_CLAIMED), 0) == 1;
    // CompareDates stands first because it may clear the claimed flag; that happens even when the
    // reward list is empty.
    if (!CompareDates(curDay, curYear, savedDay, savedYear, claimed) || rewards.empty()) {
        ShowRateUs();
        return;
    }
    if (DailyRewardWindow* window = dailyRewardWindow.Get()) {
        // A hand-edited or stale position outside the cycle starts it over.
        window->Show(this, item >= 0 && item < CycleLength() ? item : 0);
    }
}

void DailyRewardSystem::OnRewardClaimed() {
    engine::Prefs& prefs = Store();
    // The slot is read from the prefs again and put through the same range rule as in the check,
    // so the reward handed out is the one the window was opened on.
    int item = prefs.GetInt(Str(PrefsNames::DRS_ITEM), 0);
    if (item < 0 || item >= CycleLength()) {
        item = 0;
    }
    bool lootShown = false;
    {
        // What the reward holds and the claim are one saved change: a kill in between neither
        // loses the reward nor gives it twice.
        const engine::Prefs::Batch batch(prefs);
        lootShown = GetReward(item);
        // The saved slot is the next one to give. In a cycle of 7, slot 2 is followed by 3, and
        // slot 6 wraps to 0.
        prefs.SetInt(Str(PrefsNames::DRS_ITEM), item + 1 >= CycleLength() ? 0 : item + 1);
        prefs.SetInt(Str(PrefsNames::DRS_REWARD_CLAIMED), 1);
        // Saves the date of the check, not of the press: a window opened before midnight and
        // claimed after it counts for the earlier day, and the new day still brings its own
        // reward.
        prefs.SetInt(Str(PrefsNames::DRS_DAY), curDay);
        prefs.SetInt(Str(PrefsNames::DRS_YEAR), curYear);
    }
    RefreshMenuMoney();
    // The rating prompt waits until the player has seen what the reward held.
    if (lootShown) {
        rateAfterLoot_ = true;
    } else {
        ShowRateUs();
    }
}

// Item types are told apart by dynamic_cast: a chest is tried first, then an inventory item. An
// unknown slot, a missing bag or loot window, or an asset of neither type returns false before
// anything is shown.
bool DailyRewardSystem::GetReward(int item) {
    InventoryHelper* bag = InventoryHelper::Instance();
    if (item < 0 || item >= CycleLength() || bag == nullptr || !bag->getItemWindow) {
        return false;
    }
    const TR_Labels* labels = Labels();
    // Takes a pointer to a label field, so one lambda serves the three texts used below. With no
    // catalogue it gives a bare "{0}", which leaves just the value.
    const auto pattern = [labels](std::string TR_Labels::*field) {
        return labels ? labels->*field : std::string("{0}");
    };
    const DailyRewardItem& reward = rewards[static_cast<size_t>(item)];
    if (const auto* chest = dynamic_cast<const ChestData*>(reward.item)) {
        EngineRandom random;
        // The chest's contents are drawn here, at the claim, so the reward window cannot know them
        // beforehand.
        const std::vector<PileItem> inside = ChestModel(chest).GetItemsInside(random);
        // Subscribes before the window is shown, so its close event cannot be missed.
        WatchLootWindow(*bag);
        if (inside.empty()) {
            bag->ShowGetItemWindow(chest->Name, pattern(&TR_Labels::chest_empty), false, {});
        } else {
            bag->ShowGetItemWindow(inside, chest->Name, pattern(&TR_Labels::chest_desc), false, {});
        }
        return true;
    }
    const auto* data = dynamic_cast<const InventoryItemData*>(reward.item);
    if (data == nullptr) {
        return false;
    }
    const InventoryItemName id = data->ItemID();
    const bool isItem = id == InventoryItemName::Rune || id == InventoryItemName::RareScroll ||
                        id == InventoryItemName::EpicScroll;
    if (!isItem && id != InventoryItemName::Coin) {
        return false;  // the cycle holds only chests, runes, scrolls and coins
    }
    // The same count is given as both ends of the pair, so the amount is fixed rather than drawn
    // from a range.
    const PileItem entry(isItem ? PileItemType::InventoryItem : PileItemType::Coin, {100, 100},
                         {reward.count, reward.count}, data);
    WatchLootWindow(*bag);
    // The loot window hands out what it shows.
    bag->ShowGetItemWindow({entry}, data->ItemName, pattern(&TR_Labels::you_found), false, {});
    return true;
}

void DailyRewardSystem::WatchLootWindow(InventoryHelper& bag) {
    engine::Window* window = bag.getItemWindow.Get();
    // A missing window leaves watchingLoot_ false, so a later reward can still subscribe. Once
    // set, the flag prevents a second handler on the same window.
    if (window == nullptr || watchingLoot_) {
        return;
    }
    watchingLoot_ = true;
    window->onClosed.Subscribe(*this, [this] {
        // The handler stays subscribed for later closings too. Taking the flag and clearing it in
        // one step gives one prompt per claim, and closings that no claim is waiting on do
        // nothing.
        if (std::exchange(rateAfterLoot_, false)) {
            ShowRateUs();
        }
    });
}

// An index outside the cycle, an empty slot and an asset of another type all end at the unknown
// item label.
std::string DailyRewardSystem::GetItemName(int item) const {
    const DailyRewardItem* reward =
        item >= 0 && item < CycleLength() ? &rewards[static_cast<size_t>(item)] : nullptr;
    if (reward) {
        if (const auto* data = dynamic_cast<const InventoryItemData*>(reward->item)) {
            return CountedCaption(data->ItemName, reward->count);
        }
        if (const auto* chest = dynamic_cast<const ChestData*>(reward->item)) {
            return CountedCaption(chest->Name, reward->count);
        }
    }
    const TR_Labels* labels = Labels();
    return labels ? labels->unknown_item : std::string("Unknown Item");
}

std::string DailyRewardSystem::GetItemImage(int item) const {
    if (item < 0 || item >= CycleLength()) {
        return {};
    }
    const DataAsset* asset = rewards[static_cast<size_t>(item)].item;
    if (const auto* data = dynamic_cast<const InventoryItemData*>(asset)) {
        return data->ObjectSprite();
    }
    if (const auto* chest = dynamic_cast<const ChestData*>(asset)) {
        return chest->ObjectSprite();
    }
    return {};
}

void DailyRewardSystem::ShowRateUs() {
    AnalyticsEvents::RateWindowShowed();
    engine::Prefs& prefs = Store();
    const int openCount = prefs.GetInt(Str(PrefsNames::GAME_OPEN_COUNT), 0);
    const bool neverAsk = prefs.GetInt(Str(PrefsNames::RATE_NEVER_ASK), 0) == 1;
    // Read before the next line clears it. A missing entry counts as allowed, so the first call is
    // not blocked.
    const bool allowed = prefs.GetInt(Str(PrefsNames::RATE_SHOW_ALLOWED), 1) == 1;
    // Cleared on each call, whether or not the prompt appears, so a call on an odd start uses up
    // the permission as well.
    prefs.SetInt(Str(PrefsNames::RATE_SHOW_ALLOWED), 0);
    // An even open count passes: 4 does, 5 does not.
    if (openCount % 2 == 0 && !neverAsk && allowed) {
        if (RateUsWindow* window = rateUsWindow.Get()) {
            window->ShowRateUs(this);
        }
    }
}

void DailyRewardSystem::ShowNotice(const std::string& text) {
    if (FloatingNotice* shown = notice.Get()) {
        shown->Show(text);
    }
}

void DailyRewardSystem::RefreshMenuMoney() {
    if (menuController) {
        menuController->UpdateMoneyAndRunesUI();
    }
}

}  // namespace game
