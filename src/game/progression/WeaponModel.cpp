/*
 * Copies a weapon definition into a model and raises its damage by the gains of the upgrades
 * already bought.
 */
#include "game/progression/WeaponModel.h"

#include <cstddef>

#include "game/progression/SavedNumbers.h"

namespace game {

WeaponModel::WeaponModel(const Weapon& definition, int upgradeLevel)
    : weaponDamage(definition.WeaponDamage()),
      weaponUpgradeLevel(
          SavedNumbers::ClampLevel(upgradeLevel, definition.UpgradeData().WeaponMaxUpgradeLevel())),
      assignedWeapon(&definition),
      weaponName(definition.WeaponName()),
      weaponSprite(definition.WeaponSprite()),
      weaponPrice(definition.WeaponPrice()),
      bonusDamage(definition.BonusDamage()),
      upgradeData(&definition.UpgradeData()) {}

// Adds onto the current damage, so a second call on the same model would count the gains twice.
// With gains {2, 3, 5} and level 2 it adds 2 + 3.
void WeaponModel::ApplyBoughtUpgrades() {
    const auto& rows = upgradeData->UpgradeDatas();
    if (rows.empty()) {
        return;
    }
    const std::vector<int>& attack = rows.front().statValue;
    // Steps beyond the authored table (a damaged save) add nothing.
    for (int i = 0; i < weaponUpgradeLevel && static_cast<std::size_t>(i) < attack.size(); ++i) {
        weaponDamage += static_cast<float>(attack[static_cast<std::size_t>(i)]);
    }
}

}  // namespace game
