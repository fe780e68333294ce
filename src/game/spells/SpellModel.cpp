/*
 * Holds the player's current values of a spell and adds upgrade steps to them. ApplySavedUpgrades
 * passes each saved step, with the index of its stat name, to the virtual UpgradeSpell, where the
 * subclass decides which field that index means. FormStatArray must use the same index order,
 * because the spell window pairs its values with the stat names by position.
 */
#include "game/spells/SpellModel.h"

#include <cstddef>

namespace game {

// Keeps pointers to the definition and its upgrade data, so the definition must outlive the model.
// The level is only recorded here; ApplySavedUpgrades adds its steps later, since a virtual call
// from this constructor would not reach the subclass.
SpellModel::SpellModel(const SpellData& definition, int upgradeLevel)
    : spellName(definition.SpellName()),
      description(definition.Description()),
      numberOfUses(definition.NumberOfUses()),
      spellUpgradeLevel(upgradeLevel),
      assignedSpell(&definition),
      objectSprite(definition.ObjectSprite()),
      spellType(definition.SpellType()),
      spellRarity(definition.SpellRarity()),
      spellUpgradeData(&definition.SpellUpgradeData()) {}

void SpellModel::ApplySavedUpgrades() {
    const auto& names = spellUpgradeData->SpellStatsNames();
    for (std::size_t stat = 0; stat < names.size(); ++stat) {
        // Rows sharing a name all count. At level 2 a row of {5, 7, 9} adds 5 + 7 = 12; at level 0
        // it adds nothing.
        for (const UpgradeDataStatsValues& row : spellUpgradeData->UpgradeDatas()) {
            if (row.statName != names[stat]) {
                continue;
            }
            // A saved level beyond the authored steps (a damaged save) gets the steps there are.
            for (int step = 0;
                 step < spellUpgradeLevel && static_cast<std::size_t>(step) < row.statValue.size();
                 ++step) {
                UpgradeSpell(static_cast<int>(stat), row.statValue[static_cast<std::size_t>(step)]);
            }
        }
    }
}

// The whole part, truncated toward zero, is what the spell window shows.
std::vector<int> DamageSpellModel::FormStatArray() const {
    return {static_cast<int>(damageAmount), numberOfUses};
}

// A negative step lowers the stat, and an index above 1 changes nothing.
void DamageSpellModel::UpgradeSpell(int statIndex, int valueToAdd) {
    if (statIndex == 0) {
        damageAmount += static_cast<float>(valueToAdd);
    } else if (statIndex == 1) {
        numberOfUses += valueToAdd;
    }
}

std::vector<int> HealSpellModel::FormStatArray() const {
    return {static_cast<int>(healthToHill), numberOfUses};
}

void HealSpellModel::UpgradeSpell(int statIndex, int valueToAdd) {
    if (statIndex == 0) {
        healthToHill += static_cast<float>(valueToAdd);
    } else if (statIndex == 1) {
        numberOfUses += valueToAdd;
    }
}

std::vector<int> CardSpellModel::FormStatArray() const {
    return {numberOfUses};
}

// Uses sit at index 0 here, not at 1 as in the damage and heal models, so the card's upgrade table
// has to name uses first.
void CardSpellModel::UpgradeSpell(int statIndex, int valueToAdd) {
    if (statIndex == 0) {
        numberOfUses += valueToAdd;
    }
}

}  // namespace game
