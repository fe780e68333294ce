// What the bot buys between floors, as a sensible player would in the hero, weapon and spell
// windows: the cheaper of the next hero and weapon upgrade, again while the coins last, then
// upgrades of the spells it carries with scrolls and spare coins.
#pragma once

#include <string>
#include <vector>

namespace game {

struct BotPurchases {
    // "hero Base 1", "weapon Sword 2", "spell Fireball 1": what and the level reached.
    std::vector<std::string> items;

    // `,"bought":[..]` for the end of a JSON line.
    std::string JsonField() const;
};

// Spends the save's coins (and runes for the hero's rune part) on the current hero and weapon.
// Hero upgrades wait for their runes unless the last floor was lost: then the coin part is
// bought alone, as a player stuck on a floor would. Spell upgrades (coins and scrolls) never
// take the coins the next hero or weapon upgrade needs.
BotPurchases BuyUpgradesBetweenFloors(bool lastFloorLost);

}  // namespace game
