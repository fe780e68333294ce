// The player's spell collection for the whole run: one model per spell, which spells are owned
// and which sit in the hero's slots. Ownership and slots live only in the preference store and
// are read afresh on every call; the models are built once, at start-up.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/spells/SpellData.h"
#include "game/spells/SpellModel.h"

namespace game {

class SpellManager : public engine::Component {
public:
    static SpellManager* Instance() { return instance; }

    // Answers whether the tutorial floor is being played; the game scene's level manager sets
    // it while it lives. Unset means no game scene, which is never the tutorial.
    static inline std::function<bool()> IsTutorialPlaying;

    // Start-up: builds the models with their saved upgrades, then reports to the loading manager.
    void Init();

    // The owned spells, in collection order. Outside the tutorial the first spell is granted
    // to a player who has never owned it.
    std::vector<SpellModel*> GetAvailableSpellsList() const;
    // The spells in the slots, slot by slot.
    std::vector<SpellModel*> GetChosenSpellsList();
    // One entry per slot, null where the slot is free.
    std::vector<SpellModel*> GetChosenSpellsArray();
    // Into the first free slot; nothing when every slot is taken.
    void ChooseSpell(const SpellModel& model);
    // Out of the first slot that holds it; nothing when it sits in none.
    void UnchooseSpell(const SpellModel& model);
    // The model with that asset name, or the first model.
    SpellModel* GetSpellByName(const std::string& assetName) const;
    const std::vector<const SpellData*>& GetAllSpells() const { return allSpells; }
    const std::vector<std::unique_ptr<SpellModel>>& Spells() const { return spells; }

    // Every spell of the game in a fixed order; the first is the one every player owns.
    std::vector<const SpellData*> allSpells;
    // Slot count, refreshed from the store on every read of the chosen spells.
    int spellsAvailable = 1;

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override;

private:
    static std::unique_ptr<SpellModel> MakeModel(const SpellData& definition);
    int ReadSlotCount();

    static inline SpellManager* instance = nullptr;
    std::vector<std::unique_ptr<SpellModel>> spells;
};

}  // namespace game
