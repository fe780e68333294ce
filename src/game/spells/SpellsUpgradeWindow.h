// The menu's spell window: every spell of the game as a tile (owned open, others locked, those in
// the hero's slots outlined); an owned spell can be placed in or taken out of a slot and upgraded
// for coins and scrolls of its rarity, a locked one only read about.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WindowStack.h"
#include "game/progression/BalanceTexts.h"
#include "game/progression/StatItems.h"
#include "game/spells/SpellModel.h"

namespace game {

class SpellsUpgradeWindow;

// One stat row: the value with the next upgrade's change, and two bars.
class SpellStatItem : public TwoBarStatItem {
public:
    // `negative`: the upgrade lowers the stat, so the shortened bar is drawn over the old one.
    void Init(const std::string& iconSprite, float maxProgress, const std::string& name,
              float curValue, float upgrValue, bool negative);
};

// One tile of the spell list.
class SpellUpgradeItem : public engine::Component {
public:
    engine::Ref<engine::Image> sprite;
    engine::Ref<engine::SceneObject> outline;
    engine::Ref<engine::SceneObject> lockPanel;
    SpellsUpgradeWindow* spellsUpgrade = nullptr;
    SpellModel* spellData = nullptr;
    bool locked = false;

    void Init(SpellsUpgradeWindow& window, SpellModel& spell);
    void OnPress();
    void EnableOutline();
    void LockItem(bool isLocked);
};

using SpellTileMaker = std::function<SpellUpgradeItem&(engine::SceneObject& container)>;
using SpellStatRowMaker = std::function<SpellStatItem&(engine::SceneObject& container)>;

// A spell the player has not found: picture, name, level and description only.
class SpellWindowLockPanel : public engine::Component {
public:
    engine::Ref<engine::Image> lockSpellImg;
    engine::Ref<engine::Text> lockSpellName;
    engine::Ref<engine::Text> lockSpellLevel;
    engine::Ref<engine::Text> lockSpellDesc;

    void Show(const SpellModel& spell);
};

class SpellWindowUpgradePanel : public engine::Component {
public:
    engine::Ref<engine::Button> btnChoose;
    engine::Ref<engine::Text> btnChooseText;
    engine::Ref<engine::Image> spellImg;
    engine::Ref<engine::Text> spellName;
    engine::Ref<engine::Text> spellLevel;
    engine::Ref<engine::Text> spellDesc;
    engine::Ref<engine::SceneObject> statsContainer;
    SpellStatRowMaker statTemplateItem;
    engine::Ref<engine::SceneObject> btnUpgrade;
    engine::Ref<engine::SceneObject> maxLevelText;
    engine::Ref<engine::Image> btnUpgradeScrollsIcon;
    engine::Ref<engine::Text> btnUpgradeScrolls;
    engine::Ref<engine::Text> btnUpgradeCoins;
    SpellsUpgradeWindow* upgradeWindow = nullptr;
    SpellModel* spell = nullptr;
    std::string btnChooseType = "None";  // "Choose", "Remove" or "None"
    std::vector<SpellModel*> chosen;     // one entry per slot, null where free

    void Show(SpellsUpgradeWindow& window, SpellModel& model);
    void OnBtnChoosePressed();
    void OnUpgrade();

    // The scroll an upgrade of this rarity costs.
    static const char* NeededScroll(ScrollRarity rarity);

private:
    void ShowHeader();
    void ShowStats(bool withUpgrade);
    void ShowUpgradeView();
    void ShowMaxView();
};

class SpellsUpgradeWindow : public engine::Window {
public:
    engine::Ref<engine::SceneObject> emptyPanel;
    engine::Ref<engine::SceneObject> spellsChoosePanel;
    SpellTileMaker spellChooseItemTemplate;
    engine::Ref<SpellWindowUpgradePanel> spellUpgradePanel;
    engine::Ref<SpellWindowLockPanel> spellLockPanel;
    BalanceTexts balances;
    std::vector<SpellModel*> allSpells;

    void Show();
    void Hide();
    void RefreshMoneyPanel();
    void SetupSpellsChoosePanel();
    void OnSpellChooseItem(SpellModel& spell, bool locked);

    // A spell's description with its current amount put into it.
    static std::string DescriptionText(const SpellModel& spell);

protected:
    void OnShow() override { Show(); }
    void OnHide() override;
};

}  // namespace game
