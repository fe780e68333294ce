// A spell as the player has it this run: the definition's values plus the upgrades bought so
// far. The definition stays as authored; upgrades and the spell window change only the model.
#pragma once

#include <string>
#include <vector>

#include "game/inventory/InventoryEnums.h"
#include "game/spells/SpellData.h"

namespace game {

class SpellModel {
public:
    // Copies the definition's values; the upgrade level is the one saved for the spell.
    SpellModel(const SpellData& definition, int upgradeLevel);
    virtual ~SpellModel() = default;
    SpellModel(const SpellModel&) = delete;
    SpellModel& operator=(const SpellModel&) = delete;

    // Stats in the order of the upgrade table's stat names (the spell window shows them).
    virtual std::vector<int> FormStatArray() const { return {}; }
    // Adds one upgrade step to the stat at that index.
    virtual void UpgradeSpell(int /*statIndex*/, int /*valueToAdd*/) {}

    // Adds, for each stat, the first SpellUpgradeLevel steps of the rows that carry its name.
    void ApplySavedUpgrades();

    const SpellData& AssignedSpell() const { return *assignedSpell; }
    const std::string& ObjectSprite() const { return objectSprite; }
    const std::string& SpellName() const { return spellName; }
    const std::string& Description() const { return description; }
    int NumberOfUses() const { return numberOfUses; }
    game::SpellType SpellType() const { return spellType; }
    ScrollRarity SpellRarity() const { return spellRarity; }
    const game::SpellUpgradeData& SpellUpgradeData() const { return *spellUpgradeData; }
    int SpellUpgradeLevel() const { return spellUpgradeLevel; }

    std::string spellName;
    std::string description;
    int numberOfUses;
    int spellUpgradeLevel;

private:
    const SpellData* assignedSpell;
    std::string objectSprite;
    game::SpellType spellType;
    ScrollRarity spellRarity;
    const game::SpellUpgradeData* spellUpgradeData;
};

// Stats: [damage, uses].
class DamageSpellModel : public SpellModel {
public:
    DamageSpellModel(const DamageSpellData& definition, int upgradeLevel)
        : SpellModel(definition, upgradeLevel), damageAmount(definition.DamageAmount()) {}

    std::vector<int> FormStatArray() const override;
    void UpgradeSpell(int statIndex, int valueToAdd) override;
    float DamageAmount() const { return damageAmount; }

    float damageAmount;
};

// Stats: [health restored, uses].
class HealSpellModel : public SpellModel {
public:
    HealSpellModel(const HillSpellData& definition, int upgradeLevel)
        : SpellModel(definition, upgradeLevel), healthToHill(definition.HealthToHill()) {}

    std::vector<int> FormStatArray() const override;
    void UpgradeSpell(int statIndex, int valueToAdd) override;
    float HealthToHill() const { return healthToHill; }

    float healthToHill;
};

// Stats: [uses]. The card spell deals no damage; the amount is kept at 0 for the panel.
class CardSpellModel : public SpellModel {
public:
    using SpellModel::SpellModel;

    std::vector<int> FormStatArray() const override;
    void UpgradeSpell(int statIndex, int valueToAdd) override;
    float DamageAmount() const { return damageAmount; }

    float damageAmount = 0;
};

}  // namespace game
