/*
 * Builds a model for each spell definition and works out from keys in the preference store which
 * spells are owned and which sit in slots. Only a key's presence is tested, not its value. Init
 * must run before the queries, which walk the models it makes. The raw pointers handed out belong
 * to this class and die with the next Init.
 */
#include "game/spells/SpellManager.h"

#include <algorithm>
#include <cstddef>

#include "engine/services/Prefs.h"
#include "engine/services/Services.h"
#include "game/menus/LoadingManager.h"
#include "game/progression/PrefsNames.h"
#include "game/progression/SavedNumbers.h"

namespace game {

namespace {

std::string OwnedKey(const SpellModel& model) {
    return PrefsNames::Key(PrefsNames::SPELL_ITEM, model.AssignedSpell().AssetName());
}

}  // namespace

void SpellManager::OnDestroy() {
    // A later manager's Awake may already have taken the place, and clearing it then would lose
    // the live one.
    if (instance == this) {
        instance = nullptr;
    }
}

void SpellManager::Init() {
    spells.clear();
    for (const SpellData* definition : allSpells) {
        if (definition != nullptr) {
            spells.push_back(MakeModel(*definition));
        }
    }
    for (const auto& model : spells) {
        model->ApplySavedUpgrades();
    }
    // Reported last, so a listener finds the models complete with their upgrades.
    LoadingManager::OnComponentLoaded.Invoke(LoadingManager::CODE_SPELL);
}

// A definition of none of the three tested classes becomes a plain SpellModel, which has no stats
// and ignores upgrades.
std::unique_ptr<SpellModel> SpellManager::MakeModel(const SpellData& definition) {
    const int level = SavedNumbers::ClampLevel(
        engine::Services::Prefs().GetInt(
            PrefsNames::Key(PrefsNames::SPELL_UPGRADE_LEVEL, definition.AssetName()), 0),
        definition.SpellUpgradeData().SpellMaxUpgradeLevels());
    if (const auto* damage = dynamic_cast<const DamageSpellData*>(&definition)) {
        return std::make_unique<DamageSpellModel>(*damage, level);
    }
    if (const auto* heal = dynamic_cast<const HillSpellData*>(&definition)) {
        return std::make_unique<HealSpellModel>(*heal, level);
    }
    if (dynamic_cast<const CardSpellData*>(&definition) != nullptr) {
        return std::make_unique<CardSpellModel>(definition, level);
    }
    return std::make_unique<SpellModel>(definition, level);
}

// Although const, this can write to the store. With spells A, B and C and a key for C alone, a
// call outside the tutorial adds A's key and returns A and C; during the tutorial it returns just
// C.
std::vector<SpellModel*> SpellManager::GetAvailableSpellsList() const {
    engine::Prefs& prefs = engine::Services::Prefs();
    const bool tutorial = IsTutorialPlaying && IsTutorialPlaying();
    if (!allSpells.empty() && allSpells.front() != nullptr && !tutorial) {
        const std::string firstKey =
            PrefsNames::Key(PrefsNames::SPELL_ITEM, allSpells.front()->AssetName());
        if (!prefs.HasKey(firstKey)) {
            prefs.SetString(firstKey, "");
        }
    }
    std::vector<SpellModel*> owned;
    for (const auto& model : spells) {
        if (prefs.HasKey(OwnedKey(*model))) {
            owned.push_back(model.get());
        }
    }
    return owned;
}

// With four spells, a saved 9 becomes 4, a saved -2 becomes 0, and nothing saved gives 1.
int SpellManager::ReadSlotCount() {
    // A damaged count is held to what can be filled: a spell sits in one slot at most.
    spellsAvailable =
        std::clamp(engine::Services::Prefs().GetInt(std::string(PrefsNames::SPELLS_AVAILABLE), 1),
                   0, static_cast<int>(allSpells.size()));
    return spellsAvailable;
}

std::vector<SpellModel*> SpellManager::GetChosenSpellsList() {
    std::vector<SpellModel*> chosen;
    for (SpellModel* model : GetChosenSpellsArray()) {
        if (model != nullptr) {
            chosen.push_back(model);
        }
    }
    return chosen;
}

std::vector<SpellModel*> SpellManager::GetChosenSpellsArray() {
    const engine::Prefs& prefs = engine::Services::Prefs();
    const int slots = ReadSlotCount();
    // A damaged count below zero leaves no slots rather than a negative size.
    std::vector<SpellModel*> bySlot(static_cast<std::size_t>(std::max(slots, 0)), nullptr);
    for (int slot = 0; slot < slots; ++slot) {
        for (const auto& model : spells) {
            // A spell sits in one slot: an older save that holds it twice shows it in the first.
            if (prefs.HasKey(
                    PrefsNames::SpellChosenKey(slot, model->AssignedSpell().AssetName())) &&
                std::find(bySlot.begin(), bySlot.end(), model.get()) == bySlot.end()) {
                bySlot[static_cast<std::size_t>(slot)] = model.get();
            }
        }
    }
    return bySlot;
}

// The free slot is picked before the old keys go: with A in slot 0 and slot 1 free, choosing A
// again moves it to slot 1 and empties slot 0.
void SpellManager::ChooseSpell(const SpellModel& model) {
    const std::vector<SpellModel*> bySlot = GetChosenSpellsArray();
    const auto free = std::find(bySlot.begin(), bySlot.end(), nullptr);
    if (free == bySlot.end()) {
        return;
    }
    engine::Prefs& prefs = engine::Services::Prefs();
    const std::string& name = model.AssignedSpell().AssetName();
    // The spell leaves every other slot first, also those of a hero with more slots than the
    // one chosen now, in the same saved change as its new place.
    const engine::Prefs::Batch batch(prefs);
    // With four spells and two slots, this clears the spell's keys for slots 0 to 3.
    for (int slot = 0; slot < static_cast<int>(std::max(allSpells.size(), bySlot.size())); ++slot) {
        prefs.DeleteKey(PrefsNames::SpellChosenKey(slot, name));
    }
    prefs.SetString(PrefsNames::SpellChosenKey(static_cast<int>(free - bySlot.begin()), name), "");
}

// Spells behind the freed slot do not move up: taking B out of A, B, C leaves slot 1 empty, and
// the next ChooseSpell fills it.
void SpellManager::UnchooseSpell(const SpellModel& model) {
    const std::vector<SpellModel*> bySlot = GetChosenSpellsArray();
    for (std::size_t slot = 0; slot < bySlot.size(); ++slot) {
        if (bySlot[slot] != nullptr &&
            bySlot[slot]->AssignedSpell().AssetName() == model.AssignedSpell().AssetName()) {
            engine::Services::Prefs().DeleteKey(PrefsNames::SpellChosenKey(
                static_cast<int>(slot), model.AssignedSpell().AssetName()));
            return;
        }
    }
}

// An unknown name yields the first model, so a caller that must notice a miss has to compare asset
// names. Null comes back only while there are no models.
SpellModel* SpellManager::GetSpellByName(const std::string& assetName) const {
    for (const auto& model : spells) {
        if (model->AssignedSpell().AssetName() == assetName) {
            return model.get();
        }
    }
    return spells.empty() ? nullptr : spells.front().get();
}

}  // namespace game
