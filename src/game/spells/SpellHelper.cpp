/*
 * Keeps the row of spell buttons and stands between them, the spell manager and the spell handler.
 * Start reads the manager's lists, builds the row from the chosen slots and then listens for the
 * window stack's pause signal. Buttons pass their casts and cancels through here to SpellHandler.
 * Blocking has two sources, the board and windows, and blockedSpells holds just the buttons a
 * window blocked, so that closing it leaves the board's own blocks alone.
 */
#include "game/spells/SpellHelper.h"

#include <algorithm>

#include "engine/services/Prefs.h"
#include "engine/services/Services.h"
#include "engine/ui/WindowStack.h"
#include "game/inventory/InventoryHelper.h"
#include "game/level/LevelManager.h"
#include "game/progression/PrefsNames.h"
#include "game/spells/SpellHandler.h"
#include "game/spells/SpellManager.h"
#include "game/spells/SpellModel.h"

namespace game {

void SpellHelper::Start() {
    spellDatas.clear();
    if (SpellManager* manager = SpellManager::Instance()) {
        for (const auto& model : manager->Spells()) {
            // These are plain pointers into the manager's models; the panel does not own them.
            spellDatas.push_back(model.get());
        }
    }
    if (!spellHandler) {
        spellHandler = Owner().GetComponent<SpellHandler>();
    }
    // A negative stored value is raised to 0, since casting it to size_t below would ask for a
    // huge array.
    spellsAvailable =
        std::max(0, engine::Services::Prefs().GetInt(std::string(PrefsNames::SPELLS_AVAILABLE), 1));
    chosen.assign(static_cast<size_t>(spellsAvailable), nullptr);
    // The lists must be read before SetupSpellsPanel, which builds from chosenSpells and chosen.
    RefreshAvailableSpellsList();
    RefreshChosenSpellsList();
    RefreshChosenSpellsArray();
    SetupSpellsPanel();
    // Every window that pauses the game covers the board: the panel waits while it is up.
    if (auto* stack = engine::WindowStack::Instance()) {
        pausedToken = stack->onPausedChanged.Subscribe(
            *this, [this](bool paused) { BlockAllSpells(paused); });
    }
}

void SpellHelper::OnDestroy() {
    if (auto* stack = engine::WindowStack::Instance(); stack && pausedToken) {
        stack->onPausedChanged.Unsubscribe(pausedToken);
    }
    // If another panel's Awake has already taken over instance, it is left in place.
    if (instance == this) {
        instance = nullptr;
    }
}

void SpellHelper::RefreshAvailableSpellsList() {
    if (SpellManager* manager = SpellManager::Instance()) {
        availableSpells = manager->GetAvailableSpellsList();
    }
}

void SpellHelper::RefreshChosenSpellsList() {
    if (SpellManager* manager = SpellManager::Instance()) {
        chosenSpells = manager->GetChosenSpellsList();
    }
}

void SpellHelper::RefreshChosenSpellsArray() {
    if (SpellManager* manager = SpellManager::Instance()) {
        chosen = manager->GetChosenSpellsArray();
    }
}

SpellItem& SpellHelper::MakeButton(SpellModel* model) {
    SpellItem& item = spellItemTemplate(*spellsContainer, made++);
    item.Owner().SetActive(true);
    item.Init(this, model);
    return item;
}

void SpellHelper::SetupSpellsPanel() {
    if (chosenSpells.empty() || !spellsContainer || !spellItemTemplate) {
        return;
    }
    for (const auto& child : spellsContainer->Children()) {
        child->Destroy();
    }
    // The new row counts from 0 again. Empty slots use no number: with slots A, empty, B, the
    // buttons get places 0 and 1.
    made = 0;
    for (SpellModel* model : chosen) {
        if (model) {
            // Buttons start blocked and wait for SpellHandler to free them on a board event.
            MakeButton(model).Block(true);
        }
    }
}

void SpellHelper::AddSpellToPanel(const std::string& spellName) {
    if (spellDatas.empty() || !spellsContainer || !spellItemTemplate) {
        return;
    }
    auto it = std::find_if(spellDatas.begin(), spellDatas.end(),
                           [&](const SpellModel* m) { return m->SpellName() == spellName; });
    // An unknown name falls back to the first spell; the check above makes sure there is one.
    SpellModel* model = it != spellDatas.end() ? *it : spellDatas.front();
    MakeButton(model);
    ChooseSpell(*model);
}

void SpellHelper::ChooseSpell(const SpellModel& model) {
    if (SpellManager* manager = SpellManager::Instance()) {
        manager->ChooseSpell(model);
    }
    RefreshChosenSpellsList();
}

// Runs both when a spell is picked and when it is withdrawn, so the tutorial callback fires in
// both cases.
void SpellHelper::OnSpellSelected() {
    for (SpellItem* button : Buttons()) {
        button->SelectSpell(false);
    }
    if (LevelManager::Instance() && LevelManager::Instance()->isTutorial && OnFireballSelected) {
        OnFireballSelected();
    }
}

void SpellHelper::ApplySpell(SpellModel& spell, SpellItem& item) {
    if (spellHandler) {
        spellHandler->ApplySpell(spell, item);
    }
}

void SpellHelper::CancelSpell(SpellModel& spell, SpellItem& item) {
    if (spellHandler) {
        spellHandler->CancelSpell(spell, item);
    }
}

void SpellHelper::ShowSpellDescWindow(const std::string& desc, const std::string& image) {
    if (auto* inventory = InventoryHelper::Instance()) {
        inventory->ShowDescriptionWindowWithImage(desc, image, "");
    }
}

void SpellHelper::BlockAllSpells(bool blocked) {
    if (blocked) {
        BlockAllSpells();
    } else {
        UnblockAllSpells();
    }
}

void SpellHelper::BlockAllSpells() {
    for (SpellItem* button : Buttons()) {
        // Only free buttons are recorded. If the board has blocked one of three, a window records
        // the other two, and its closing frees just those. A repeated pause signal adds nothing.
        if (!button->block) {
            button->Block(true);
            blockedSpells.emplace_back(*button);
        }
    }
}

void SpellHelper::BlockAllForMerge() {
    for (SpellItem* button : Buttons()) {
        button->Block(true);
        // Without dropping the record, the next UnblockAllSpells would free this button.
        std::erase_if(blockedSpells,
                      [button](const engine::Ref<SpellItem>& b) { return b.Get() == button; });
    }
}

void SpellHelper::UnblockAllSpells() {
    for (const auto& button : blockedSpells) {
        // A button may have been destroyed while the window was up; its reference then tests
        // false.
        if (button) {
            button->block = false;
            button->CheckUsed();
        }
    }
    blockedSpells.clear();
}

SpellItem* SpellHelper::GetSpellObject(const std::string& spellName) const {
    const std::vector<SpellItem*> buttons = Buttons();
    for (SpellItem* button : buttons) {
        if (button->SpellData() && button->SpellData()->SpellName() == spellName) {
            return button;
        }
    }
    return buttons.empty() ? nullptr : buttons.front();
}

// Built afresh from the panel's children on each call. Children being destroyed and items without
// a spell are left out, so callers may use SpellData() without a null check.
std::vector<SpellItem*> SpellHelper::Buttons() const {
    std::vector<SpellItem*> out;
    if (!spellsContainer) {
        return out;
    }
    for (const auto& child : spellsContainer->Children()) {
        if (child->IsDestroying()) {
            continue;
        }
        if (auto* item = child->GetComponent<SpellItem>(); item && item->SpellData()) {
            out.push_back(item);
        }
    }
    return out;
}

}  // namespace game
