/*
 * Draws the spell list and leads a press on a tile to the right detail panel. Show copies the
 * model pointers from SpellManager and has one tile built for each; a press comes back through
 * OnSpellChooseItem, which opens the lock or the upgrade panel by the tile's lock state. After a
 * slot change the upgrade panel calls SetupSpellsChoosePanel, which rebuilds all tiles from the
 * preference store. Tiles and panels hold plain pointers, so the manager's models must outlive
 * their use here.
 */
#include "game/spells/SpellsUpgradeWindow.h"

#include "engine/core/SceneObject.h"
#include "engine/services/Prefs.h"
#include "engine/services/Services.h"
#include "engine/ui/NumberFormat.h"
#include "game/level/SoundHelper.h"
#include "game/localization/TextPattern.h"
#include "game/progression/PrefsNames.h"
#include "game/progression/StatItems.h"
#include "game/spells/SpellManager.h"

namespace game {

namespace {
// Looks up the same key as SpellManager, so a spell granted by either is owned for both.
bool Owned(const SpellModel& spell) {
    return engine::Services::Prefs().HasKey(
        PrefsNames::Key(PrefsNames::SPELL_ITEM, spell.AssignedSpell().AssetName()));
}
}  // namespace

void SpellStatItem::Init(const std::string& iconSprite, float maxProgress, const std::string& name,
                         float curValue, float upgrValue, bool negative) {
    if (engine::Image* image = icon.Get()) {
        image->sprite = iconSprite;
    }
    if (engine::Text* t = statName.Get()) {
        t->SetText(name + ": ");
    }
    std::string value = engine::FormatNumber(curValue);
    // The sign is written as text before the coloured number, so the number itself is printed
    // without one: 20 with a change of -5 reads as 20 - 5. A change of 0 adds nothing.
    if (upgrValue != 0) {
        value += std::string(negative ? " - " : " + ") + "<color=green>" +
                 engine::FormatNumber(upgrValue < 0 ? -upgrValue : upgrValue) + "</color>";
    }
    if (engine::Text* t = statValue.Get()) {
        t->SetText(std::move(value));
    }
    // Both lengths are measured against the same maximum. For 20 with a change of -5, the front
    // bar is drawn from 15 and the one behind from 20; with a change of 5, the front is drawn from
    // 20 and the back from 25.
    const float after = BarShare(curValue + upgrValue, maxProgress);
    const float now = BarShare(curValue, maxProgress);
    engine::Image* up = upgradeProgress.Get();
    engine::Image* bar = progress.Get();
    if (up != nullptr && bar != nullptr) {
        // A lowering upgrade shows the old length behind the shortened bar.
        up->SetFillAmount(negative ? now : after);
        bar->SetFillAmount(negative ? after : now);
    }
}

// Leaves the tile open and without an outline, so locking and outlining have to come after this
// call or they would be undone.
void SpellUpgradeItem::Init(SpellsUpgradeWindow& window, SpellModel& spell) {
    spellsUpgrade = &window;
    spellData = &spell;
    if (engine::Image* image = sprite.Get()) {
        image->sprite = spell.ObjectSprite();
    }
    if (engine::SceneObject* o = outline.Get()) {
        o->SetActive(false);
    }
    LockItem(false);
}

void SpellUpgradeItem::OnPress() {
    SoundHelper::PlayButtonSound();
    if (spellsUpgrade != nullptr && spellData != nullptr) {
        // The lock state set at the last rebuild decides which panel opens; the store is not asked
        // again.
        spellsUpgrade->OnSpellChooseItem(*spellData, locked);
    }
}

void SpellUpgradeItem::EnableOutline() {
    if (engine::SceneObject* o = outline.Get()) {
        o->SetActive(true);
    }
}

void SpellUpgradeItem::LockItem(bool isLocked) {
    // The flag is kept even when no lock panel is assigned, because OnPress depends on it.
    locked = isLocked;
    if (engine::SceneObject* o = lockPanel.Get()) {
        o->SetActive(isLocked);
    }
}

std::string SpellsUpgradeWindow::DescriptionText(const SpellModel& spell) {
    // The amount the description speaks of follows the spell's kind, whatever its name reads
    // in the player's language.
    if (const auto* damage = dynamic_cast<const DamageSpellModel*>(&spell)) {
        // The amount comes from the model, not the definition, so the text follows the upgrades
        // bought.
        return FormatPattern(spell.Description(), damage->DamageAmount());
    }
    if (const auto* heal = dynamic_cast<const HealSpellModel*>(&spell)) {
        return FormatPattern(spell.Description(), heal->HealthToHill());
    }
    // Other kinds have no amount to insert, so their text is returned without going through the
    // pattern.
    return spell.Description();
}

void SpellsUpgradeWindow::Show() {
    // Refilled on each opening in the manager's order. Without a manager the list stays empty and
    // no tiles are built.
    allSpells.clear();
    if (const SpellManager* manager = SpellManager::Instance()) {
        for (const auto& model : manager->Spells()) {
            allSpells.push_back(model.get());
        }
    }
    SetupSpellsChoosePanel();
    RefreshMoneyPanel();
}

void SpellsUpgradeWindow::Hide() {
    SoundHelper::PlayButtonSound();
    Close();
}

// Puts back the state from before a tile was pressed, so the next opening does not start with the
// last spell's details.
void SpellsUpgradeWindow::OnHide() {
    if (engine::SceneObject* o = emptyPanel.Get()) {
        o->SetActive(true);
    }
    if (SpellWindowUpgradePanel* p = spellUpgradePanel.Get()) {
        p->Owner().SetActive(false);
    }
    if (SpellWindowLockPanel* p = spellLockPanel.Get()) {
        p->Owner().SetActive(false);
    }
}

void SpellsUpgradeWindow::RefreshMoneyPanel() {
    balances.Refresh();
}

void SpellsUpgradeWindow::SetupSpellsChoosePanel() {
    engine::SceneObject* panel = spellsChoosePanel.Get();
    // Both the container and the tile maker are needed, and leaving here keeps the present tiles
    // untouched.
    if (panel == nullptr || !spellChooseItemTemplate) {
        return;
    }
    engine::Prefs& prefs = engine::Services::Prefs();
    const int slots = prefs.GetInt(std::string(PrefsNames::SPELLS_AVAILABLE), 1);
    for (const auto& child : panel->Children()) {
        child->SetActive(false);  // out of the layout at once; gone at the frame's end
        child->Destroy();
    }
    // Done before the tiles are made, so the first spell's tile is already open in this pass.
    if (!allSpells.empty() && !Owned(*allSpells.front())) {
        // The first spell of the list is every player's.
        prefs.SetString(
            PrefsNames::Key(PrefsNames::SPELL_ITEM, allSpells.front()->AssignedSpell().AssetName()),
            "");
    }
    for (SpellModel* spell : allSpells) {
        SpellUpgradeItem& tile = spellChooseItemTemplate(*panel);
        tile.Owner().SetActive(true);
        tile.Init(*this, *spell);
        if (!Owned(*spell)) {
            tile.LockItem(true);
        }
        // The slot number is part of the key, so each slot is asked about separately; enabling the
        // outline more than once does no harm.
        for (int slot = 0; slot < slots; ++slot) {
            if (prefs.HasKey(
                    PrefsNames::SpellChosenKey(slot, spell->AssignedSpell().AssetName()))) {
                tile.EnableOutline();
            }
        }
    }
}

void SpellsUpgradeWindow::OnSpellChooseItem(SpellModel& spell, bool locked) {
    if (engine::SceneObject* o = emptyPanel.Get()) {
        o->SetActive(false);
    }
    SpellWindowUpgradePanel* upgrade = spellUpgradePanel.Get();
    SpellWindowLockPanel* lock = spellLockPanel.Get();
    // Both panels are switched before either is filled, so the previous spell's panel disappears
    // when the lock state differs. If the panel needed is not assigned, the other is still hidden
    // and nothing is filled.
    if (upgrade != nullptr) {
        upgrade->Owner().SetActive(!locked);
    }
    if (lock != nullptr) {
        lock->Owner().SetActive(locked);
    }
    if (locked && lock != nullptr) {
        lock->Show(spell);
    } else if (!locked && upgrade != nullptr) {
        upgrade->Show(*this, spell);
    }
    RefreshMoneyPanel();
}

}  // namespace game
