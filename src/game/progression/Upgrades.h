// The purchase of one upgrade, as the hero, weapon and spell windows make it: spends the price,
// raises the model and stores the new level. Callers check the price and the maximum first.
#pragma once

namespace game {

class CharacterModel;
class SpellModel;
class WeaponModel;

// Upgrade `level` of the hero; without runes its rune part can never be bought later.
void BuyHeroUpgrade(CharacterModel& hero, int level, bool withRunes);
void BuyWeaponUpgrade(WeaponModel& weapon, int level);
// Upgrade `level` of the spell, paid in coins and the bag's `scroll` items.
void BuySpellUpgrade(SpellModel& spell, int level, const char* scroll);

}  // namespace game
