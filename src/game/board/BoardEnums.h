// The enumerations of the dungeon board's cards: a card's kind, the trap rules and the kinds of
// loot entries.
#pragma once

#include <array>
#include <string_view>

#include "game/board/EnumNames.h"

namespace game {

// The values index the names in EnumNames<TileType> below, so a new kind must take the same
// position in both. "Hill", for example, is value 3 and names[3].
enum class TileType { Monster, Chest, Poison, Hill, Coin, Trap, Pile, NPC, QuestMonster };

enum class TrapName {
    Slime,
    SlimePuddle,
    PressureTrap,
    LiftingLoop,
    Snare,
    Precipice,
    Abyss,
    HandfulOfGunpowder,
    GunpowderBarrel,
    TNT
};

enum class PileItemType { InventoryItem, TileItem, SpellItem, Coin };

// The array size is written out: raising it without adding a name leaves an empty entry that
// EnumCount still counts.
template <>
struct EnumNames<TileType> {
    static constexpr std::array<std::string_view, 9> names = {
        "Monster", "Chest", "Poison", "Hill", "Coin", "Trap", "Pile", "NPC", "QuestMonster"};
};

// Follows TrapName's order from Slime at 0 to TNT at 9; swapping two names would make ParseEnum
// return the wrong trap.
template <>
struct EnumNames<TrapName> {
    static constexpr std::array<std::string_view, 10> names = {
        "Slime",     "SlimePuddle", "PressureTrap",       "LiftingLoop",     "Snare",
        "Precipice", "Abyss",       "HandfulOfGunpowder", "GunpowderBarrel", "TNT"};
};

template <>
struct EnumNames<PileItemType> {
    static constexpr std::array<std::string_view, 4> names = {"InventoryItem", "TileItem",
                                                              "SpellItem", "Coin"};
};

}  // namespace game
