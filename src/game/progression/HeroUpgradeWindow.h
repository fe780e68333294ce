// The menu's hero window: pages through the hero classes, sells a hero (at ten times its price
// until the hero before it is raised far enough), sells upgrades for coins with an optional rune
// part, and chooses the hero taken into the dungeon.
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
#include "game/progression/CharacterModel.h"
#include "game/progression/PagedUpgradeWindow.h"
#include "game/progression/StatItems.h"

namespace game {

class HeroUpgradeWindow;

// Makes one stat row under a container (the rows' template).
using HeroStatRowMaker = std::function<HeroStatItem&(engine::SceneObject& container)>;

// Rows of the hero's stats; `gains(i)` gives the coin and rune gains shown for stat i.
struct HeroStatRows {
    engine::Ref<engine::SceneObject> statsContainer;
    HeroStatRowMaker statTemplateItem;
    void Show(const CharacterModel& hero,
              const std::function<std::pair<float, float>(int)>& gains) const;
};

// A hero not owned yet: its base stats, what it takes to buy it at the normal price, the price.
class HeroWindowLockPanel : public engine::Component {
public:
    engine::Ref<engine::Text> lockDesc;
    engine::Ref<engine::Button> btnBuy;
    engine::Ref<engine::Text> priceText;
    HeroStatRows stats;
    HeroUpgradeWindow* heroUpgrade = nullptr;
    CharacterModel* character = nullptr;
    bool locked = false;
    int price = 0;

    void Show(HeroUpgradeWindow& window, CharacterModel& hero);
    void OnBuyPressed();
};

// An owned hero: stats with the next upgrade's gains, slots, passive skill and the upgrade.
class HeroWindowStatsPanel : public engine::Component {
public:
    HeroStatRows stats;
    engine::Ref<engine::Text> slotsText;
    engine::Ref<engine::Text> passiveSkillText;
    engine::Ref<engine::SceneObject> useRunesToggle;
    engine::Ref<engine::Image> toggleMark;  // the tick shown while runes are added
    engine::Ref<engine::SceneObject> btnUpgrade;
    engine::Ref<engine::SceneObject> maxLevel;
    engine::Ref<engine::Text> runesValue;
    engine::Ref<engine::Text> coinsValue;
    engine::Ref<engine::Text> plus;
    HeroUpgradeWindow* heroUpgrade = nullptr;
    CharacterModel* character = nullptr;
    bool useRunes = true;

    void Show(HeroUpgradeWindow& window, CharacterModel& hero);
    void OnToggle();
    void OnUpgrade();

private:
    void ShowUpgradeView();
    void ShowMaxView();
    void ShowTexts();
};

class HeroUpgradeWindow : public PagedUpgradeWindow {
public:
    engine::Ref<engine::Text> className;
    engine::Ref<engine::Text> level;
    engine::Ref<engine::Text> desc;
    engine::Ref<engine::Image> heroImg;
    engine::Ref<HeroWindowStatsPanel> statsPanel;
    engine::Ref<HeroWindowLockPanel> lockPanel;

    // The heroes of the run (the manager's models, changed in place), in list order.
    std::vector<CharacterModel*> allCharacters;
    CharacterModel* selectedCharacter = nullptr;
    int selectedCharacterIndex = 0;

    // Opening and the buttons.
    void Show();
    void NextCharacter();
    void PreviousCharacter();
    void OnChoose();
    // Called by the panels after a purchase.
    void RefreshDescPanel();
    void ShowMainPanel();

protected:
    void OnShow() override { Show(); }

private:
    void Page(int step);
    void RefreshSideButtons();
};

}  // namespace game
