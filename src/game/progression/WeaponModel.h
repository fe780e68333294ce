// A weapon as the player has it this run: the definition's values with its attack raised by the
// upgrades bought so far.
#pragma once

#include <string>
#include <vector>

#include "game/progression/Weapon.h"

namespace game {

class WeaponModel {
public:
    // Copies the definition; `upgradeLevel` is the number of upgrades bought.
    WeaponModel(const Weapon& definition, int upgradeLevel);

    // Adds the attack gains of every bought upgrade.
    void ApplyBoughtUpgrades();

    const Weapon& AssignedWeapon() const { return *assignedWeapon; }
    const std::string& WeaponName() const { return weaponName; }
    const std::string& WeaponSprite() const { return weaponSprite; }
    float WeaponDamage() const { return weaponDamage; }
    int WeaponPrice() const { return weaponPrice; }
    int BonusDamage() const { return bonusDamage; }
    const std::vector<const Character*>& BonusAppliedCharacters() const {
        return assignedWeapon->BonusAppliedCharacters();
    }
    const WeaponUpgradeData& UpgradeData() const { return *upgradeData; }
    int WeaponUpgradeLevel() const { return weaponUpgradeLevel; }

    // Raised by bought upgrades.
    float weaponDamage;
    int weaponUpgradeLevel;

private:
    const Weapon* assignedWeapon;
    std::string weaponName;
    std::string weaponSprite;
    int weaponPrice;
    int bonusDamage;
    const WeaponUpgradeData* upgradeData;
};

}  // namespace game
