// Definition of a weapon and its upgrade table; a weapon adds its damage to the hero's attack,
// and a bonus for the hero classes it suits.
#pragma once

#include <string>
#include <vector>

#include "game/content/DataAsset.h"
#include "game/progression/UpgradeDataStatsValues.h"

namespace game {

class Character;

// Row 0 holds attack gains. Weapons have no rune part.
class WeaponUpgradeData {
public:
    int WeaponMaxUpgradeLevel() const { return maxUpgradeLevel; }
    const std::vector<std::string>& WeaponStatsNames() const { return weaponStatsNames; }
    const std::vector<std::string>& WeaponStatsIcons() const { return weaponStatsIcons; }
    const std::vector<int>& CoinsUpgradePrice() const { return coinsUpgradePrice; }
    const std::vector<UpgradeDataStatsValues>& UpgradeDatas() const { return upgradeData; }

    int maxUpgradeLevel = 3;
    std::vector<std::string> weaponStatsNames;
    std::vector<std::string> weaponStatsIcons;
    std::vector<int> coinsUpgradePrice;
    std::vector<UpgradeDataStatsValues> upgradeData;
};

class Weapon : public DataAsset {
public:
    const std::string& WeaponName() const { return weaponName; }
    const std::string& WeaponSprite() const { return sprite; }
    float WeaponDamage() const { return damage; }
    int WeaponPrice() const { return price; }
    int BonusDamage() const { return bonusDamage; }
    const std::vector<const Character*>& BonusAppliedCharacters() const {
        return bonusAppliedCharacters;
    }
    const WeaponUpgradeData& UpgradeData() const { return upgradeData; }

    std::string weaponName;
    std::string sprite;
    float damage = 0;
    int price = 0;
    int bonusDamage = 0;
    std::vector<const Character*> bonusAppliedCharacters;
    WeaponUpgradeData upgradeData;
};

}  // namespace game
