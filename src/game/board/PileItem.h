// Loot entries (what a chest, monster, pile, box or quest may hand out) and a trap's named
// parameters.
#pragma once

#include <array>
#include <string>

#include "game/board/BoardEnums.h"
#include "game/inventory/QuestEnums.h"

namespace game {

class DataAsset;

struct PileItem {
    PileItem() = default;
    PileItem(PileItemType type, std::array<int, 2> chanceMinMax, std::array<int, 2> countMinMax,
             const DataAsset* itemData)
        : type(type), chanceMinMax(chanceMinMax), countMinMax(countMinMax), itemData(itemData) {}

    PileItemType type = PileItemType::InventoryItem;
    std::array<int, 2> chanceMinMax{0, 0};  // percent
    std::array<int, 2> countMinMax{0, 0};
    // An InventoryItemData for InventoryItem and Coin entries, a SpellData for SpellItem entries.
    const DataAsset* itemData = nullptr;
};

// A pile entry that exists only while its quest is active.
struct PileQuestItem {
    PileItemType type = PileItemType::InventoryItem;
    std::array<int, 2> chanceMinMax{0, 0};
    std::array<int, 2> countMinMax{0, 0};
    QuestName questName = QuestName::None;
    const DataAsset* itemData = nullptr;
};

struct TrapAffectData {
    std::string affectName;
    int affectValue = 0;
};

}  // namespace game
