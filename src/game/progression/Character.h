// Definition of a hero class and its upgrade table (coin part and optional rune part).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/content/DataAsset.h"
#include "game/level/Speech.h"
#include "game/progression/UpgradeDataStatsValues.h"

namespace game {

// Row 0 holds attack gains, row 1 health gains.
class HeroUpgradeData {
public:
    // The vector accessors return references into this object, so a caller that keeps one must not
    // outlive it.
    int CharacterMaxUpgradeLevel() const { return maxUpgradeLevel; }
    const std::vector<std::string>& CharacterStatsNames() const { return characterStatsNames; }
    const std::vector<std::string>& CharacterStatsIcons() const { return characterStatsIcons; }
    const std::vector<int>& RunesUpgradePrice() const { return runesUpgradePrice; }
    const std::vector<int>& CoinsUpgradePrice() const { return coinsUpgradePrice; }
    const std::vector<UpgradeDataStatsValues>& UpgradeDatas() const { return upgradeData; }
    const std::vector<UpgradeDataStatsValues>& RunesUpgradeDatas() const {
        return runesUpgradeData;
    }

    // Held apart from the vectors below. Nothing here ties their lengths to it, so changing the
    // number of upgrades means changing both.
    int maxUpgradeLevel = 3;
    std::vector<std::string> characterStatsNames;
    std::vector<std::string> characterStatsIcons;
    std::vector<int> runesUpgradePrice;
    std::vector<int> coinsUpgradePrice;
    std::vector<UpgradeDataStatsValues> upgradeData;
    // Rune gains follow the same row order as the coin gains. A model leaves them out for upgrade
    // indices bought without runes, while the coin part counts for every bought upgrade.
    std::vector<UpgradeDataStatsValues> runesUpgradeData;
};

// The wizard's asset name: its fireballs hit one harder.
inline constexpr std::string_view kWizard = "Wizard";

// Base values of one hero class. CharacterModel keeps its own raised health and damage but points
// back to this object, so an instance must stay in place as long as a model refers to it.
class Character : public DataAsset {
public:
    const std::string& CharacterName() const { return characterName; }
    const std::string& CharacterSprite() const { return sprite; }
    float CharacterHealth() const { return health; }
    float CharacterDamage() const { return damage; }
    int SpellSlotCount() const { return spellSlotCount; }
    int CharacterPrice() const { return price; }
    int UnlockLevel() const { return unlockLevel; }
    const std::string& Description() const { return description; }
    const std::string& PassiveSkillDesc() const { return passiveSkillDesc; }
    const HeroUpgradeData& UpgradeData() const { return upgradeData; }
    // The type needs its game:: prefix because this accessor's name hides HeroSpeech inside the
    // class.
    const game::HeroSpeech& HeroSpeech() const { return heroSpeech; }

    std::string characterName;
    std::string sprite;
    float health = 0;
    float damage = 0;
    int spellSlotCount = 1;
    int price = 0;
    int unlockLevel = 0;
    std::string description;
    std::string passiveSkillDesc;
    HeroUpgradeData upgradeData;
    game::HeroSpeech heroSpeech;
};

}  // namespace game
