// The kinds of inventory items; the names of InventoryItemName are also the items' asset names
// and the suffixes of their saved counts.
#pragma once

#include <array>
#include <string_view>

#include "game/board/EnumNames.h"

namespace game {

// The order carries meaning: the name table below follows it, and IsCodeLockBox and IsCodeNote
// test ranges of it. A new kind needs its name at the same position in the table, and one placed
// between two chests or two notes would count as one of them.
enum class InventoryItemName {
    Rune,
    CommonScroll,
    RareScroll,
    EpicScroll,
    HealHerbs,
    CrystalShard,
    GreenGem,
    BoxWithLock,
    PocketMiniChestWithCodeLock,
    PocketMiniChestWithCodeLock1,
    PocketMiniChestWithCodeLock2,
    SmallGoldenKey,
    NoteWithCode,
    NoteWithCode1,
    NoteWithCode2,
    SmallHealPotion,
    HealPotion,
    BigHealPotion,
    Coin
};

enum class InventoryItemType { Scroll, Rune, QuestItem, Drinkable, Coin };

// What pressing a quest item in the inventory does.
enum class ActionType { None, NeedKey, CodeWrite, DeleteAfterShow };

enum class ScrollRarity { Common, Rare, Epic };

// Names stand in the order of the enumerators, so BoxWithLock is at position 7 in both. If the
// array size is raised without adding a name, the last entry is silently an empty string; too many
// names do not compile.
template <>
struct EnumNames<InventoryItemName> {
    static constexpr std::array<std::string_view, 19> names = {"Rune",
                                                               "CommonScroll",
                                                               "RareScroll",
                                                               "EpicScroll",
                                                               "HealHerbs",
                                                               "CrystalShard",
                                                               "GreenGem",
                                                               "BoxWithLock",
                                                               "PocketMiniChestWithCodeLock",
                                                               "PocketMiniChestWithCodeLock1",
                                                               "PocketMiniChestWithCodeLock2",
                                                               "SmallGoldenKey",
                                                               "NoteWithCode",
                                                               "NoteWithCode1",
                                                               "NoteWithCode2",
                                                               "SmallHealPotion",
                                                               "HealPotion",
                                                               "BigHealPotion",
                                                               "Coin"};
};

// Follows the order of InventoryItemType; a type added there needs its name here and a larger
// array size.
template <>
struct EnumNames<InventoryItemType> {
    static constexpr std::array<std::string_view, 5> names = {"Scroll", "Rune", "QuestItem",
                                                              "Drinkable", "Coin"};
};

// None comes first, so it has the value 0, which a zero-initialized ActionType also gets.
template <>
struct EnumNames<ActionType> {
    static constexpr std::array<std::string_view, 4> names = {"None", "NeedKey", "CodeWrite",
                                                              "DeleteAfterShow"};
};

// These are shorter than the item names: "Common" is the rarity and "CommonScroll" the item.
// Looking up an item by a rarity name matches no kind.
template <>
struct EnumNames<ScrollRarity> {
    static constexpr std::array<std::string_view, 3> names = {"Common", "Rare", "Epic"};
};

// The three code-locked boxes and the three notes that carry their codes.
constexpr bool IsCodeLockBox(InventoryItemName name) {
    // Covers positions 8 to 10. BoxWithLock at 7 lies just outside, as it is not opened by a code,
    // and so does SmallGoldenKey at 11.
    return name >= InventoryItemName::PocketMiniChestWithCodeLock &&
           name <= InventoryItemName::PocketMiniChestWithCodeLock2;
}

constexpr bool IsCodeNote(InventoryItemName name) {
    // Covers positions 12 to 14, between SmallGoldenKey and SmallHealPotion.
    return name >= InventoryItemName::NoteWithCode && name <= InventoryItemName::NoteWithCode2;
}

}  // namespace game
