// The two panels of the weapon window: buying a weapon and upgrading an owned one.
#include <cstdint>

#include "engine/core/SceneObject.h"
#include "engine/services/Prefs.h"
#include "engine/services/Services.h"
#include "engine/ui/NumberFormat.h"
#include "game/level/SoundHelper.h"
#include "game/localization/LanguageHelper.h"
#include "game/progression/Character.h"
#include "game/progression/MoneyManager.h"
#include "game/progression/PrefsNames.h"
#include "game/progression/UpgradePanelHelpers.h"
#include "game/progression/Upgrades.h"
#include "game/progression/WeaponUpgradeWindow.h"
#include "game/services/AnalyticsEvents.h"

namespace game {

namespace {
using namespace upgrade_panel;

// Expects the price to be checked already and a MoneyManager to exist. The batch lives until the
// function returns, so it spans both the coin change and the ownership key.
void BuyWeapon(const WeaponModel& weapon, int price) {
    const std::string& asset = weapon.AssignedWeapon().AssetName();
    AnalyticsEvents::WeaponBought(asset, price);
    const engine::Prefs::Batch batch(engine::Services::Prefs());
    MoneyManager::Instance()->ChangeCoins(-price);
    engine::Services::Prefs().SetString(PrefsNames::Key(PrefsNames::WEAPON, asset),
                                        std::string(PrefsNames::UNLOCKED));
}
}  // namespace

// `level` counts the upgrades bought so far and so is also the index of the one being bought: with
// prices {50, 100, 200}, level 1 costs 100 and leaves the weapon at level 2. The live model's
// damage is raised here because ApplyBoughtUpgrades runs only when the manager builds its models;
// the saved level lets that pass reach the same sum at the next start.
void BuyWeaponUpgrade(WeaponModel& weapon, int level) {
    const WeaponUpgradeData& data = weapon.UpgradeData();
    const std::string& asset = weapon.AssignedWeapon().AssetName();
    {
        // The inner scope closes the batch before the analytics call.
        const engine::Prefs::Batch batch(engine::Services::Prefs());
        MoneyManager::Instance()->ChangeCoins(-At(data.CoinsUpgradePrice(), level));
        weapon.weaponDamage += static_cast<float>(Gain(data.UpgradeDatas(), 0, level));
        const int maxLevel = data.WeaponMaxUpgradeLevel();
        // Caps the result: with a maximum of 3, level 1 gives 2, while level 2 or more gives 3.
        weapon.weaponUpgradeLevel = level < maxLevel - 1 ? level + 1 : maxLevel;
        engine::Services::Prefs().SetInt(PrefsNames::Key(PrefsNames::WEAPON_UPGRADE_LVL, asset),
                                         weapon.weaponUpgradeLevel);
    }
    AnalyticsEvents::WeaponUpgraded(asset, weapon.weaponUpgradeLevel);
}

// The number of stat names decides the number of rows; icons and gains are looked up by the same
// index, and a missing icon becomes an empty string.
void WeaponStatRows::Show(const WeaponModel& weapon, const std::function<float(int)>& gain) const {
    const WeaponUpgradeData& data = weapon.UpgradeData();
    const auto& names = data.WeaponStatsNames();
    const auto& icons = data.WeaponStatsIcons();
    ShowStatRows(statsContainer, statTemplateItem, names.size(),
                 [&](size_t i, WeaponStatItem& item) {
                     const int stat = static_cast<int>(i);
                     // Only row 0, the attack, has a present value; other rows count from 0.
                     // Bought gains are already in it, yet the bar's maximum adds the whole row
                     // again: base 10 with gains {2, 3} and one bought gives 12 + 5 = 17.
                     const float current = stat == 0 ? weapon.WeaponDamage() : 0;
                     // Matched by position, as the upgrade reads them; the captions are
                     // translated.
                     const float max = current + RowTotal(data.UpgradeDatas(), stat);
                     item.Init(i < icons.size() ? icons[i] : std::string(), max, names[i], current,
                               gain(stat));
                 });
}

// Keeps the window, model and price for OnBuyPressed, so the press charges the amount shown here.
void WeaponWindowLockPanel::Show(WeaponUpgradeWindow& window, WeaponModel& model) {
    weaponUpgrade = &window;
    weapon = &model;
    price = model.WeaponPrice();
    SetText(priceText, std::to_string(price));
    stats.Show(model, [](int) { return 0.0f; });
    if (engine::Button* buy = btnBuy.Get()) {
        buy->interactable = Coins() >= price;
    }
}

void WeaponWindowLockPanel::OnBuyPressed() {
    SoundHelper::PlayButtonSound();
    if (weapon == nullptr || weaponUpgrade == nullptr || Coins() < price) {
        return;  // a second tap in the same frame buys nothing
    }
    BuyWeapon(*weapon, price);
    // The ownership key now exists, so this call finds the weapon owned and also updates the
    // balances.
    weaponUpgrade->ShowMainPanel();
}

// Joins the class names with commas, skipping null entries. With the default parts, leaving out
// the colour tags, it reads like "Using Bow with Archer, Ranger class adds + 5 bonus damage!".
std::string WeaponWindowStatsPanel::BonusSentence(const WeaponModel& model) const {
    std::string classes;
    for (const Character* hero : model.BonusAppliedCharacters()) {
        if (hero == nullptr) {
            continue;
        }
        if (!classes.empty()) {
            classes += ", ";
        }
        classes += hero->CharacterName();
    }
    return bonusTextPart1 + "<color=red>" + model.WeaponName() + "</color>" + bonusTextPart2 +
           "<color=red>" + classes + "</color>" + bonusTextPart3 + "<color=green>+ " +
           engine::FormatNumber(static_cast<float>(model.BonusDamage())) + "</color>" +
           bonusTextPart4;
}

void WeaponWindowStatsPanel::Show(WeaponUpgradeWindow& window, WeaponModel& model) {
    weaponUpgrade = &window;
    weapon = &model;
    const TR_Labels& labels = LanguageHelper::Required().labels;
    // The parts must be replaced before either view is shown, since both build their sentence from
    // them.
    bonusTextPart1 = labels.weapons_bonus_1;
    bonusTextPart2 = labels.weapons_bonus_2;
    bonusTextPart3 = labels.weapons_bonus_3;
    bonusTextPart4 = labels.weapons_bonus_4;
    if (model.WeaponUpgradeLevel() < model.UpgradeData().WeaponMaxUpgradeLevel()) {
        ShowUpgradeView();
    } else {
        ShowMaxView();
    }
}

// Needs `weapon` set by Show. The number of upgrades bought doubles as the index of the next one,
// for both its gains and its price.
void WeaponWindowStatsPanel::ShowUpgradeView() {
    const int level = weapon->WeaponUpgradeLevel();
    const WeaponUpgradeData& data = weapon->UpgradeData();
    stats.Show(*weapon, [&](int stat) {
        return static_cast<float>(Gain(data.UpgradeDatas(), stat, level));
    });
    SetText(bonusText, BonusSentence(*weapon));
    SetActive(maxLevel, false);
    SetActive(btnUpgrade, true);
    const int price = At(data.CoinsUpgradePrice(), level);
    SetText(coinsValue, std::to_string(price));
    if (engine::SceneObject* holder = btnUpgrade.Get()) {
        if (auto* button = holder->GetComponent<engine::Button>()) {
            button->interactable = Coins() >= price;
        }
    }
}

void WeaponWindowStatsPanel::ShowMaxView() {
    stats.Show(*weapon, [](int) { return 0.0f; });
    SetText(bonusText, BonusSentence(*weapon));
    SetActive(btnUpgrade, false);
    SetActive(maxLevel, true);
}

void WeaponWindowStatsPanel::OnUpgrade() {
    SoundHelper::PlayButtonSound();
    if (weapon == nullptr || weaponUpgrade == nullptr) {
        return;
    }
    const int level = weapon->WeaponUpgradeLevel();
    const WeaponUpgradeData& data = weapon->UpgradeData();
    // The button's state dates from the last redraw, so the level and the price are checked again
    // before any coins are spent.
    if (level >= data.WeaponMaxUpgradeLevel() || Coins() < At(data.CoinsUpgradePrice(), level)) {
        return;
    }
    BuyWeaponUpgrade(*weapon, level);
    // The purchase may have been the last one, so the view is picked again from the new level.
    // RefreshDescPanel then updates the level caption and the balances outside this panel.
    if (weapon->WeaponUpgradeLevel() < data.WeaponMaxUpgradeLevel()) {
        ShowUpgradeView();
    } else {
        ShowMaxView();
    }
    weaponUpgrade->RefreshDescPanel();
}

}  // namespace game
