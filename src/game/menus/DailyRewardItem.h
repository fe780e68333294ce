// One day of the daily reward cycle: an inventory item or a chest, and how many.
#pragma once

namespace game {

class DataAsset;

struct DailyRewardItem {
    const DataAsset* item = nullptr;  // an InventoryItemData or a ChestData
    int count = 0;
};

}  // namespace game
