// What the bot buys between floors, as a sensible player would in the hero and weapon windows:
// the cheaper of the next hero and weapon upgrade, again while the coins last.
#pragma once

#include <string>
#include <vector>

namespace game {

struct BotPurchases {
    std::vector<std::string> items;  // "hero 1", "weapon Sword 2": what and the level reached

    // `,"bought":[..]` for the end of a JSON line.
    std::string JsonField() const;
};

// Spends the save's coins (and runes for the hero's rune part) on the current hero and weapon.
// Hero upgrades wait for their runes unless the last floor was lost: then the coin part is
// bought alone, as a player stuck on a floor would.
BotPurchases BuyUpgradesBetweenFloors(bool lastFloorLost);

}  // namespace game
