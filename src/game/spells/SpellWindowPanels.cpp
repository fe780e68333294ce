// The two detail panels of the spell window: a locked spell's description, and an owned spell's
// slot button, stats and upgrade.
#include <cstdint>
#include <cstdlib>

#include "engine/core/SceneObject.h"
#include "engine/services/Prefs.h"
#include "engine/services/Services.h"
#include "game/inventory/InventoryHelper.h"
#include "game/level/SoundHelper.h"
#include "game/localization/LanguageHelper.h"
#include "game/progression/LevelTexts.h"
#include "game/progression/MoneyManager.h"
#include "game/progression/PrefsNames.h"
#include "game/progression/UpgradePanelHelpers.h"
#include "game/progression/Upgrades.h"
#include "game/services/AnalyticsEvents.h"
#include "game/spells/SpellManager.h"
#include "game/spells/SpellsUpgradeWindow.h"

namespace game {

namespace {
using namespace upgrade_panel;

// With no inventory the player counts as having no scrolls, which keeps an upgrade that costs
// scrolls out of reach.
int ScrollCount(const char* scroll) {
    const InventoryHelper* inventory = InventoryHelper::Instance();
    return inventory != nullptr ? inventory->GetItemCountByName(scroll) : 0;
}
// The change of the stat named `name` bought with upgrade `level` (rows carry the stat's name,
// as the spell collection reads them when it applies saved upgrades).
int StepOf(const SpellUpgradeData& data, const std::string& name, int level) {
    // Rows with the same name add up, just as a purchase applies each of them. For rows {5, 7} and
    // {1, 2}, level 1 gives 7 + 2 = 9.
    int step = 0;
    for (const UpgradeDataStatsValues& row : data.UpgradeDatas()) {
        if (row.statName == name) {
            step += At(row.statValue, level);
        }
    }
    return step;
}
// Adds up the size of every step of the stat, ignoring its sign, so {-2, -3} gives 5. ShowStats
// uses it as the room a bar needs beyond the current value.
float Spread(const SpellUpgradeData& data, const std::string& name) {
    float spread = 0;
    for (const UpgradeDataStatsValues& row : data.UpgradeDatas()) {
        if (row.statName == name) {
            for (int v : row.statValue) {
                spread += static_cast<float>(std::abs(v));
            }
        }
    }
    return spread;
}

}  // namespace

// Spends the coins and scrolls of upgrade `level`, raises the spell and stores its new level:
// the one write of a spell upgrade.
void BuySpellUpgrade(SpellModel& spell, int level, const char* scroll) {
    // The price is not compared with the balances here; OnUpgrade does that first, and any other
    // caller has to do the same.
    const SpellUpgradeData& data = spell.SpellUpgradeData();
    const std::string& asset = spell.AssignedSpell().AssetName();
    {
        // The batch lives for this block alone: it is open during the payment, the stat changes
        // and the write of the level, and closed before the analytics event goes out.
        const engine::Prefs::Batch batch(engine::Services::Prefs());
        // ChangeCoins takes a signed change, hence the minus, while the scroll removal below takes
        // a plain amount.
        MoneyManager::Instance()->ChangeCoins(-At(data.CoinsUpgradeData(), level));
        InventoryHelper::Instance()->RemoveInventoryItem(scroll,
                                                         At(data.ScrollsUpgradeData(), level));
        // Only the step at `level` is added, because the model already holds the earlier ones. At
        // the next start ApplySavedUpgrades replays all steps from the definition's values, so
        // both loops must match rows to stats in the same way or the spell would change after a
        // restart.
        const auto& names = data.SpellStatsNames();
        for (size_t i = 0; i < names.size(); ++i) {
            for (const UpgradeDataStatsValues& row : data.UpgradeDatas()) {
                if (row.statName == names[i]) {
                    spell.UpgradeSpell(static_cast<int>(i), At(row.statValue, level));
                }
            }
        }
        const int maxLevel = data.SpellMaxUpgradeLevels();
        // The result cannot pass the maximum: with a maximum of 5, level 3 becomes 4, level 4
        // becomes 5, and anything higher also ends at 5.
        spell.spellUpgradeLevel = level < maxLevel - 1 ? level + 1 : maxLevel;
        engine::Services::Prefs().SetInt(PrefsNames::Key(PrefsNames::SPELL_UPGRADE_LEVEL, asset),
                                         spell.spellUpgradeLevel);
    }
    AnalyticsEvents::SpellUpgraded(asset, spell.spellUpgradeLevel);
}

void SpellWindowLockPanel::Show(const SpellModel& spell) {
    if (engine::Image* image = lockSpellImg.Get()) {
        image->sprite = spell.ObjectSprite();
    }
    SetText(lockSpellName, spell.SpellName());
    // The model counts levels from 0 and the caption from 1, so a spell without upgrades shows as
    // level 1.
    SetText(lockSpellLevel, LevelCaption(spell.SpellUpgradeLevel() + 1));
    SetText(lockSpellDesc, SpellsUpgradeWindow::DescriptionText(spell));
}

// The names are used to look items up in the inventory, so they must equal its item names. Any
// rarity other than Rare and Epic costs common scrolls.
const char* SpellWindowUpgradePanel::NeededScroll(ScrollRarity rarity) {
    switch (rarity) {
        case ScrollRarity::Rare:
            return "RareScroll";
        case ScrollRarity::Epic:
            return "EpicScroll";
        default:
            return "CommonScroll";
    }
}

void SpellWindowUpgradePanel::Show(SpellsUpgradeWindow& window, SpellModel& model) {
    // The drawing methods and both button handlers work on these two pointers, so they are set
    // before anything is drawn. The window and the model must stay alive as long as the panel can
    // be pressed.
    upgradeWindow = &window;
    spell = &model;
    const TR_Buttnons& btns = LanguageHelper::Required().btns;
    chosen = SpellManager::Instance()->GetChosenSpellsArray();
    bool inSlot = false;
    bool freeSlot = false;
    // Comparing pointers is enough, because the slot array and the window's list both take their
    // models from the manager's one collection.
    for (const SpellModel* slot : chosen) {
        inSlot = inSlot || slot == spell;
        freeSlot = freeSlot || slot == nullptr;
    }
    bool interactable = true;
    // Being in a slot is tested before free slots. With one of two slots free, a placed spell
    // still gets Remove and an unplaced one gets Choose; with both slots held by other spells, the
    // button keeps the Choose caption but is disabled.
    if (inSlot) {
        SetText(btnChooseText, btns.btn_remove);
        // The press handler branches on this fixed word, since the caption changes with the
        // player's language.
        btnChooseType = "Remove";
    } else if (freeSlot) {
        SetText(btnChooseText, btns.btn_choose);
        btnChooseType = "Choose";
    } else {
        interactable = false;  // every slot is taken
        SetText(btnChooseText, btns.btn_choose);
        btnChooseType = "None";
    }
    if (engine::Button* b = btnChoose.Get()) {
        b->interactable = interactable;
    }
    ShowHeader();
    // At the maximum level there is no next step or price to show.
    if (model.SpellUpgradeLevel() < model.SpellUpgradeData().SpellMaxUpgradeLevels()) {
        ShowUpgradeView();
    } else {
        ShowMaxView();
    }
}

void SpellWindowUpgradePanel::ShowHeader() {
    if (engine::Image* image = spellImg.Get()) {
        image->sprite = spell->ObjectSprite();
    }
    SetText(spellName, spell->SpellName());
    SetText(spellLevel, LevelCaption(spell->SpellUpgradeLevel() + 1));
    SetText(spellDesc, SpellsUpgradeWindow::DescriptionText(*spell));
}

void SpellWindowUpgradePanel::ShowStats(bool withUpgrade) {
    const SpellUpgradeData& data = spell->SpellUpgradeData();
    const auto& names = data.SpellStatsNames();
    const auto& icons = data.SpellStatsIcons();
    const std::vector<int> values = spell->FormStatArray();
    const int level = spell->SpellUpgradeLevel();
    // Names, values and icons are paired by position; a missing value counts as 0, so every name
    // still gets a row. For a current 20 at level 0 with steps {5, 7}, the bar's maximum is 20 +
    // 12 = 32 and the step shown is 5.
    ShowStatRows(
        statsContainer, statTemplateItem, names.size(), [&](size_t i, SpellStatItem& item) {
            const float current = i < values.size() ? static_cast<float>(values[i]) : 0;
            // The maximum view asks for no step, and a step of 0 makes the row leave out the
            // coloured change.
            const float step = withUpgrade ? static_cast<float>(StepOf(data, names[i], level)) : 0;
            // A lowering stat is known by its step, in any language.
            item.Init(i < icons.size() ? icons[i] : std::string(), current + Spread(data, names[i]),
                      names[i], current, step, step < 0);
        });
}

void SpellWindowUpgradePanel::ShowUpgradeView() {
    ShowStats(true);
    SetActive(maxLevelText, false);
    SetActive(btnUpgrade, true);
    const SpellUpgradeData& data = spell->SpellUpgradeData();
    const int level = spell->SpellUpgradeLevel();
    const char* scroll = NeededScroll(spell->SpellRarity());
    if (engine::Image* icon = btnUpgradeScrollsIcon.Get()) {
        if (const InventoryHelper* inventory = InventoryHelper::Instance()) {
            icon->sprite = inventory->GetNeededDataByName(scroll)->ObjectSprite();
        }
    }
    // Prices are looked up by the current level, so the first entry is the cost of the first
    // upgrade.
    const int scrolls = At(data.ScrollsUpgradeData(), level);
    const int coins = At(data.CoinsUpgradeData(), level);
    SetText(btnUpgradeScrolls, std::to_string(scrolls));
    SetText(btnUpgradeCoins, std::to_string(coins));
    if (engine::SceneObject* holder = btnUpgrade.Get()) {
        if (auto* button = holder->GetComponent<engine::Button>()) {
            // Both balances must cover the price, and an exact match is enough.
            button->interactable = Coins() >= coins && ScrollCount(scroll) >= scrolls;
        }
    }
}

// Each view sets both the button and the maximum text, so the panel can pass from one view to the
// other after a purchase without a reset.
void SpellWindowUpgradePanel::ShowMaxView() {
    ShowStats(false);
    SetActive(btnUpgrade, false);
    SetActive(maxLevelText, true);
}

void SpellWindowUpgradePanel::OnBtnChoosePressed() {
    SoundHelper::PlayButtonSound();
    SpellManager* manager = SpellManager::Instance();
    if (spell == nullptr || manager == nullptr || upgradeWindow == nullptr) {
        return;
    }
    const TR_Buttnons& btns = LanguageHelper::Required().btns;
    // The slots are read again after each change so that `chosen` matches the store. The button
    // then flips between its two states without a new Show, and a type of None passes both
    // branches and changes nothing.
    if (btnChooseType == "Choose") {
        manager->ChooseSpell(*spell);
        chosen = manager->GetChosenSpellsArray();
        SetText(btnChooseText, btns.btn_remove);
        btnChooseType = "Remove";
    } else if (btnChooseType == "Remove") {
        manager->UnchooseSpell(*spell);
        chosen = manager->GetChosenSpellsArray();
        SetText(btnChooseText, btns.btn_choose);
        btnChooseType = "Choose";
    }
    // Rebuilds the tiles, so the outlines follow the slot change.
    upgradeWindow->SetupSpellsChoosePanel();
}

void SpellWindowUpgradePanel::OnUpgrade() {
    SoundHelper::PlayButtonSound();
    if (spell == nullptr || upgradeWindow == nullptr) {
        return;
    }
    const SpellUpgradeData& data = spell->SpellUpgradeData();
    const int level = spell->SpellUpgradeLevel();
    const char* scroll = NeededScroll(spell->SpellRarity());
    // A second tap in the same frame finds the next price or the maximum.
    if (level >= data.SpellMaxUpgradeLevels() || Coins() < At(data.CoinsUpgradeData(), level) ||
        ScrollCount(scroll) < At(data.ScrollsUpgradeData(), level)) {
        return;
    }
    BuySpellUpgrade(*spell, level, scroll);
    upgradeWindow->RefreshMoneyPanel();
    // The purchase has raised the level in the model, so it is read again; the local `level` still
    // holds the old one and would miss reaching the maximum.
    if (spell->SpellUpgradeLevel() < data.SpellMaxUpgradeLevels()) {
        ShowUpgradeView();
    } else {
        ShowMaxView();
    }
    // The level caption and the amount in the description have changed with the upgrade.
    ShowHeader();
}

}  // namespace game
