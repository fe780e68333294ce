/*
 * Turns a hero definition and its saved progress into the values used during the run. The
 * constructor takes the base numbers and limits the saved level; ApplyBoughtUpgrades then replays
 * the bought steps on top, and must run only once because it adds each time.
 */
#include "game/progression/CharacterModel.h"

#include <algorithm>
#include <cstddef>

#include "game/progression/SavedNumbers.h"

namespace game {

namespace {

// Gain of upgrade `k` in row `row`; a table shorter than the saved level (a damaged save or a
// hero whose table was cut) gives nothing for the missing steps.
float Gain(const std::vector<UpgradeDataStatsValues>& rows, std::size_t row, int k) {
    // The row is checked before it is indexed, and a negative k before the cast, which would turn
    // it into a huge index.
    if (row >= rows.size() || k < 0 || static_cast<std::size_t>(k) >= rows[row].statValue.size()) {
        return 0;
    }
    return static_cast<float>(rows[row].statValue[static_cast<std::size_t>(k)]);
}

constexpr std::size_t kAttackRow = 0;
constexpr std::size_t kHealthRow = 1;

}  // namespace

// Health and damage are still the base values here, even when the level is above 0.
CharacterModel::CharacterModel(const Character& definition, int upgradeLevel)
    : characterHealth(definition.CharacterHealth()),
      characterDamage(definition.CharacterDamage()),
      characterUpgradeLevel(SavedNumbers::ClampLevel(
          upgradeLevel, definition.UpgradeData().CharacterMaxUpgradeLevel())),
      assignedCharacter(&definition),
      characterName(definition.CharacterName()),
      characterSprite(definition.CharacterSprite()),
      description(definition.Description()),
      passiveSkillDesc(definition.PassiveSkillDesc()),
      heroSpeech(definition.HeroSpeech()),
      spellSlotCount(definition.SpellSlotCount()),
      characterPrice(definition.CharacterPrice()),
      unlockLevel(definition.UnlockLevel()),
      upgradeData(&definition.UpgradeData()) {}

// With level 2, coin attack gains 5 and 6, rune attack gains 2 and 3, and index 1 listed as bought
// without runes, damage rises by 5 + 2 + 6 = 13.
void CharacterModel::ApplyBoughtUpgrades(const std::vector<int>& boughtWithoutRunes) {
    const auto& coinRows = upgradeData->UpgradeDatas();
    const auto& runeRows = upgradeData->RunesUpgradeDatas();
    for (int k = 0; k < characterUpgradeLevel; ++k) {
        characterDamage += Gain(coinRows, kAttackRow, k);
        characterHealth += Gain(coinRows, kHealthRow, k);
        // The list holds the exceptions, so an empty list means that every bought upgrade included
        // its rune part.
        const bool withRunes = std::find(boughtWithoutRunes.begin(), boughtWithoutRunes.end(), k) ==
                               boughtWithoutRunes.end();
        if (withRunes) {
            characterDamage += Gain(runeRows, kAttackRow, k);
            characterHealth += Gain(runeRows, kHealthRow, k);
        }
    }
}

}  // namespace game
