// The two panels of the hero window: buying a hero and upgrading an owned one.
#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/core/SceneObject.h"
#include "engine/services/Prefs.h"
#include "engine/services/Services.h"
#include "game/level/SoundHelper.h"
#include "game/localization/LanguageHelper.h"
#include "game/progression/HeroUpgradeWindow.h"
#include "game/progression/LevelTexts.h"
#include "game/progression/MoneyManager.h"
#include "game/progression/NoRunesList.h"
#include "game/progression/PrefsNames.h"
#include "game/progression/UpgradePanelHelpers.h"
#include "game/progression/Upgrades.h"
#include "game/services/AnalyticsEvents.h"

namespace game {

namespace {
using namespace upgrade_panel;

// Stats are known by position, as in the upgrade tables: 0 is damage, 1 is health, and a further
// stat shows 0.
float HeroStat(const CharacterModel& hero, int stat) {
    return stat == 0 ? hero.CharacterDamage() : stat == 1 ? hero.CharacterHealth() : 0;
}

// Spends the price and marks the hero owned: the one write of a hero purchase.
void BuyHero(const CharacterModel& hero, int price) {
    const std::string& asset = hero.AssignedCharacter().AssetName();
    {
        // The inner block ends the batch before the purchase is reported, with the payment and the
        // ownership key written together inside it.
        const engine::Prefs::Batch batch(engine::Services::Prefs());
        // The balance is not checked here; OnBuyPressed does that before calling.
        MoneyManager::Instance()->ChangeCoins(-price);
        engine::Services::Prefs().SetString(PrefsNames::Key(PrefsNames::CHARACTER, asset),
                                            std::string(PrefsNames::UNLOCKED));
    }
    AnalyticsEvents::CharacterBought(asset, price);
}
}  // namespace

// Spends the prices of upgrade `level`, raises the hero and stores the new level: the one write
// of an upgrade.
void BuyHeroUpgrade(CharacterModel& hero, int level, bool withRunes) {
    // The level passed in is the one before the purchase and serves as the index of the step
    // bought: at level 1 the hero pays entry 1 of the prices, receives entry 1 of the gains and
    // moves to level 2. The caller checks the balances and the maximum first.
    const HeroUpgradeData& data = hero.UpgradeData();
    const std::string& asset = hero.AssignedCharacter().AssetName();
    engine::Prefs& prefs = engine::Services::Prefs();
    MoneyManager& money = *MoneyManager::Instance();
    const engine::Prefs::Batch batch(prefs);
    money.ChangeCoins(-At(data.CoinsUpgradePrice(), level));
    // The live model is raised by the same rows and index that ApplyBoughtUpgrades replays at
    // start-up, so the two must stay in step or the hero's stats would change after a restart.
    hero.characterDamage += static_cast<float>(Gain(data.UpgradeDatas(), 0, level));
    hero.characterHealth += static_cast<float>(Gain(data.UpgradeDatas(), 1, level));
    if (withRunes) {
        money.ChangeRunes(-At(data.RunesUpgradePrice(), level));
        hero.characterDamage += static_cast<float>(Gain(data.RunesUpgradeDatas(), 0, level));
        hero.characterHealth += static_cast<float>(Gain(data.RunesUpgradeDatas(), 1, level));
    } else {
        // The rune part of this upgrade can never be bought later.
        const std::string key = PrefsNames::Key(PrefsNames::CHARACTER_UPGRADED_NO_RUNES, asset);
        // Start-up reads this list to leave out the rune gains of these steps; without the entry
        // the hero would receive them unpaid on the next run.
        prefs.SetString(key, NoRunesList::Append(prefs.GetString(key, ""), level));
    }
    const int maxLevel = data.CharacterMaxUpgradeLevel();
    // With a maximum of 3, level 0 becomes 1, level 1 becomes 2, and 2 or more becomes 3, so the
    // stored level cannot pass the maximum.
    hero.characterUpgradeLevel = level < maxLevel - 1 ? level + 1 : maxLevel;
    prefs.SetInt(PrefsNames::Key(PrefsNames::CHARACTER_UPGRADE_LVL, asset),
                 hero.characterUpgradeLevel);
    AnalyticsEvents::CharacterUpgraded(asset, hero.characterUpgradeLevel);
}

// Makes one row for each stat name. The caller supplies the gains, so the same code serves a hero
// on sale, one with an upgrade on offer and one at the maximum.
void HeroStatRows::Show(const CharacterModel& hero,
                        const std::function<std::pair<float, float>(int)>& gains) const {
    const HeroUpgradeData& data = hero.UpgradeData();
    const auto& names = data.CharacterStatsNames();
    const auto& icons = data.CharacterStatsIcons();
    ShowStatRows(statsContainer, statTemplateItem, names.size(), [&](size_t i, HeroStatItem& item) {
        const int stat = static_cast<int>(i);
        // The rows of both tables are matched to the stat by position, not by caption: the
        // captions are translated, and a row's place is what the upgrade itself reads.
        const float current = HeroStat(hero, stat);
        const float max = current + RowTotal(data.UpgradeDatas(), stat) +
                          RowTotal(data.RunesUpgradeDatas(), stat);
        const auto [coinGain, runeGain] = gains(stat);
        // The icon list may be shorter than the names; a stat without an icon gets an empty
        // string.
        item.Init(i < icons.size() ? icons[i] : std::string(), max, names[i], current, coinGain,
                  runeGain);
    });
}

// Keeps the window and the hero for the buy button, and works out the price that OnBuyPressed will
// charge.
void HeroWindowLockPanel::Show(HeroUpgradeWindow& window, CharacterModel& hero) {
    heroUpgrade = &window;
    character = &hero;
    const TR_Labels& labels = LanguageHelper::Required().labels;
    // No upgrade is on offer for a hero not yet owned, so the gains are zero.
    stats.Show(hero, [](int) { return std::pair<float, float>{0, 0}; });

    const auto& all = window.allCharacters;
    const int index = window.selectedCharacterIndex;
    // The first hero has none before it and is compared with itself: index 0 gives max(0, -1) = 0.
    // The window's list must not be empty.
    const CharacterModel* prev = all[static_cast<size_t>(std::max(0, index - 1))];
    // The unlock level counts from 1 and the upgrade level from 0. With an unlock level of 3, a
    // previous hero with one upgrade gives 1 < 2 and keeps this one locked; a second upgrade lifts
    // it.
    locked = prev->CharacterUpgradeLevel() < hero.UnlockLevel() - 1;
    if (locked) {
        SetText(lockDesc, labels.hero_locked_1 + "<color=red>" + prev->CharacterName() +
                              "</color> " + labels.hero_locked_to + "<color=red>" +
                              LevelInText(hero.UnlockLevel()) + "</color>" + labels.hero_locked_2);
    } else {
        SetText(lockDesc, labels.hero_unlock_desc);
    }
    // A locked hero can still be bought, at ten times the price. The product is taken in 64 bits
    // and then capped: 300000000 times 10 would overflow an int, and becomes 2147483647.
    const std::int64_t full = static_cast<std::int64_t>(hero.CharacterPrice()) * (locked ? 10 : 1);
    price = static_cast<int>(std::min<std::int64_t>(full, INT_MAX));
    SetText(priceText, std::to_string(price));
    if (engine::Button* buy = btnBuy.Get()) {
        // This reflects the balance when the panel was drawn; the press handler checks it again.
        buy->interactable = Coins() >= price;
    }
}

void HeroWindowLockPanel::OnBuyPressed() {
    SoundHelper::PlayButtonSound();
    // A second tap in the same frame must not buy twice or run the balance below zero.
    if (character == nullptr || heroUpgrade == nullptr || Coins() < price) {
        return;
    }
    BuyHero(*character, price);
    // The ownership key now exists, so the window redraws this hero as owned and updates the
    // balances.
    heroUpgrade->ShowMainPanel();
}

// Keeps the window and the hero for later presses, then picks the view by whether an upgrade is
// left to buy.
void HeroWindowStatsPanel::Show(HeroUpgradeWindow& window, CharacterModel& hero) {
    heroUpgrade = &window;
    character = &hero;
    if (hero.CharacterUpgradeLevel() < hero.UpgradeData().CharacterMaxUpgradeLevel()) {
        ShowUpgradeView();
    } else {
        ShowMaxView();
    }
}

// Shared by both views; the hero must already be set.
void HeroWindowStatsPanel::ShowTexts() {
    const TR_Labels& labels = LanguageHelper::Required().labels;
    SetText(slotsText,
            labels.hero_spell_slots + ": " + std::to_string(character->SpellSlotCount()));
    SetText(passiveSkillText, labels.hero_passive_skill + character->PassiveSkillDesc());
}

void HeroWindowStatsPanel::ShowUpgradeView() {
    // The number of upgrades bought is also the index of the next one: at level 1, entry 1 holds
    // the second upgrade's prices and gains.
    const int level = character->CharacterUpgradeLevel();
    const HeroUpgradeData& data = character->UpgradeData();
    const bool runes = useRunes;
    // With the toggle off the rune gain is shown as 0, so the rows preview what a purchase with
    // the present setting would add.
    stats.Show(*character, [&](int stat) {
        return std::pair<float, float>{
            static_cast<float>(Gain(data.UpgradeDatas(), stat, level)),
            runes ? static_cast<float>(Gain(data.RunesUpgradeDatas(), stat, level)) : 0.0f};
    });
    ShowTexts();
    // Both views set these three objects, because the panel is reused and may last have shown a
    // hero in the other state.
    SetActive(maxLevel, false);
    SetActive(useRunesToggle, true);
    SetActive(btnUpgrade, true);
    if (engine::Image* mark = toggleMark.Get()) {
        mark->Owner().SetActive(useRunes);
    }
    const int coinPrice = At(data.CoinsUpgradePrice(), level);
    const int runePrice = At(data.RunesUpgradePrice(), level);
    SetText(coinsValue, std::to_string(coinPrice));
    SetText(runesValue, std::to_string(runePrice));
    if (engine::Text* runeText = runesValue.Get()) {
        // The label's parent is switched, so anything else under it disappears together with the
        // rune price.
        if (engine::SceneObject* parent = runeText->Owner().Parent()) {
            parent->SetActive(useRunes);
        }
    }
    if (engine::Text* p = plus.Get()) {
        p->Owner().SetActive(useRunes);
    }
    if (engine::SceneObject* holder = btnUpgrade.Get()) {
        if (auto* button = holder->GetComponent<engine::Button>()) {
            // Runes count only while the toggle is on: at a price of 200 coins and 5 runes, a
            // player with 250 coins and 3 runes can upgrade only with it off.
            button->interactable = Coins() >= coinPrice && (!useRunes || Runes() >= runePrice);
        }
    }
}

// At the maximum, the level is one past the last upgrade index, so no price or gain is looked up
// and the rows show zero gains.
void HeroWindowStatsPanel::ShowMaxView() {
    stats.Show(*character, [](int) { return std::pair<float, float>{0, 0}; });
    ShowTexts();
    SetActive(useRunesToggle, false);
    SetActive(btnUpgrade, false);
    SetActive(maxLevel, true);
}

void HeroWindowStatsPanel::OnToggle() {
    SoundHelper::PlayButtonSound();
    // Show does not reset this, so the setting carries over when the player pages to another hero.
    // The redraw updates the gains, the prices and whether the button can be pressed.
    useRunes = !useRunes;
    if (character != nullptr) {
        ShowUpgradeView();
    }
}

void HeroWindowStatsPanel::OnUpgrade() {
    SoundHelper::PlayButtonSound();
    if (character == nullptr || heroUpgrade == nullptr) {
        return;
    }
    // Read before buying, because BuyHeroUpgrade raises the hero's level and needs the old one as
    // its index.
    const int level = character->CharacterUpgradeLevel();
    const HeroUpgradeData& data = character->UpgradeData();
    // A second tap in the same frame finds the next price or the maximum.
    if (level >= data.CharacterMaxUpgradeLevel() || Coins() < At(data.CoinsUpgradePrice(), level) ||
        (useRunes && Runes() < At(data.RunesUpgradePrice(), level))) {
        return;
    }
    BuyHeroUpgrade(*character, level, useRunes);
    // The level is read again after the purchase: buying the last upgrade brings it to the
    // maximum, and the panel changes view.
    if (character->CharacterUpgradeLevel() < data.CharacterMaxUpgradeLevel()) {
        ShowUpgradeView();
    } else {
        ShowMaxView();
    }
    // The level caption and the balance labels belong to the window, so redrawing this panel alone
    // would leave them out of date.
    heroUpgrade->RefreshDescPanel();
}

}  // namespace game
