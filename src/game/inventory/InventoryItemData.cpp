/*
 * Rolls a quest item's contents: every entry draws its own chance, so the result keeps their order
 * and may be empty.
 */
#include "game/inventory/InventoryItemData.h"

#include "game/board/ChanceRoll.h"

namespace game {

std::vector<PileItem> QuestInventoryItem::GetItemsInside(RandomSource& random) const {
    std::vector<PileItem> kept;
    for (const PileItem& entry : datas) {
        if (PassesChanceRoll(entry.chanceMinMax, random)) {
            kept.push_back(entry);
        }
    }
    return kept;
}

}  // namespace game
