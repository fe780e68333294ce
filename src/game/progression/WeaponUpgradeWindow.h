// The menu's weapon window: pages through the weapons, sells a weapon, sells its upgrades for
// coins, and chooses the weapon taken into the dungeon. It mirrors the hero window without the
// rune part and without unlock requirements.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WindowStack.h"
#include "game/progression/BalanceTexts.h"
#include "game/progression/PagedUpgradeWindow.h"
#include "game/progression/StatItems.h"
#include "game/progression/WeaponModel.h"

namespace game {

class WeaponUpgradeWindow;

using WeaponStatRowMaker = std::function<WeaponStatItem&(engine::SceneObject& container)>;

struct WeaponStatRows {
    engine::Ref<engine::SceneObject> statsContainer;
    WeaponStatRowMaker statTemplateItem;
    // `gain(i)`: the gain shown for stat i.
    void Show(const WeaponModel& weapon, const std::function<float(int)>& gain) const;
};

class WeaponWindowLockPanel : public engine::Component {
public:
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Button> btnBuy;
    WeaponStatRows stats;
    WeaponUpgradeWindow* weaponUpgrade = nullptr;
    WeaponModel* weapon = nullptr;
    int price = 0;

    void Show(WeaponUpgradeWindow& window, WeaponModel& model);
    void OnBuyPressed();
};

class WeaponWindowStatsPanel : public engine::Component {
public:
    WeaponStatRows stats;
    engine::Ref<engine::Text> bonusText;
    engine::Ref<engine::SceneObject> btnUpgrade;
    engine::Ref<engine::SceneObject> maxLevel;
    engine::Ref<engine::Text> coinsValue;
    WeaponUpgradeWindow* weaponUpgrade = nullptr;
    WeaponModel* weapon = nullptr;
    // Replaced from the catalogue on every Show.
    std::string bonusTextPart1 = "Using ";
    std::string bonusTextPart2 = " with ";
    std::string bonusTextPart3 = " class adds ";
    std::string bonusTextPart4 = " bonus damage!";

    void Show(WeaponUpgradeWindow& window, WeaponModel& model);
    void OnUpgrade();

    // The class bonus sentence of a weapon with the current parts.
    std::string BonusSentence(const WeaponModel& model) const;

private:
    void ShowUpgradeView();
    void ShowMaxView();
};

class WeaponUpgradeWindow : public PagedUpgradeWindow {
public:
    engine::Ref<engine::Image> weaponImg;
    engine::Ref<engine::Text> weaponName;
    engine::Ref<engine::Text> weaponLevel;
    engine::Ref<WeaponWindowStatsPanel> statsPanel;
    engine::Ref<WeaponWindowLockPanel> lockPanel;

    std::vector<WeaponModel*> allWeapons;
    WeaponModel* selectedWeapon = nullptr;
    int selectedWeaponIndex = 0;

    void Show();
    void NextWeapon();
    void PreviousWeapon();
    void OnChoose();
    void RefreshDescPanel();
    void ShowMainPanel();

protected:
    void OnShow() override { Show(); }

private:
    void Page(int step);
    void RefreshSideButtons();
};

}  // namespace game
