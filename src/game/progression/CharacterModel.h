// A hero class as the player has it this run: the definition's values raised by the upgrades
// bought so far. The upgrade window raises the model directly when an upgrade is bought.
#pragma once

#include <string>
#include <vector>

#include "game/level/Speech.h"
#include "game/progression/Character.h"

namespace game {

class CharacterModel {
public:
    // Copies the definition; `upgradeLevel` is the number of upgrades bought.
    CharacterModel(const Character& definition, int upgradeLevel);

    // Adds the coin part of every bought upgrade, and the rune part of those not listed in
    // `boughtWithoutRunes` (upgrade indices).
    void ApplyBoughtUpgrades(const std::vector<int>& boughtWithoutRunes);

    const Character& AssignedCharacter() const { return *assignedCharacter; }
    const std::string& CharacterName() const { return characterName; }
    const std::string& CharacterSprite() const { return characterSprite; }
    const std::string& Description() const { return description; }
    const std::string& PassiveSkillDesc() const { return passiveSkillDesc; }
    const game::HeroSpeech& HeroSpeech() const { return heroSpeech; }
    float CharacterHealth() const { return characterHealth; }
    float CharacterDamage() const { return characterDamage; }
    int SpellSlotCount() const { return spellSlotCount; }
    int CharacterPrice() const { return characterPrice; }
    int UnlockLevel() const { return unlockLevel; }
    const HeroUpgradeData& UpgradeData() const { return *upgradeData; }
    int CharacterUpgradeLevel() const { return characterUpgradeLevel; }

    // Raised by bought upgrades.
    float characterHealth;
    float characterDamage;
    int characterUpgradeLevel;

private:
    const Character* assignedCharacter;
    std::string characterName;
    std::string characterSprite;
    std::string description;
    std::string passiveSkillDesc;
    game::HeroSpeech heroSpeech;
    int spellSlotCount;
    int characterPrice;
    int unlockLevel;
    const HeroUpgradeData* upgradeData;
};

}  // namespace game
