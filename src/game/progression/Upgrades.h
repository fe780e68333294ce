// The purchase of one upgrade, as the hero and weapon windows make it: spends the price, raises
// the model and stores the new level. Callers check the price and the maximum first.
#pragma once

namespace game {

class CharacterModel;
class WeaponModel;

// Upgrade `level` of the hero; without runes its rune part can never be bought later.
void BuyHeroUpgrade(CharacterModel& hero, int level, bool withRunes);
void BuyWeaponUpgrade(WeaponModel& weapon, int level);

}  // namespace game
