// The player's inventory: one saved count per item kind, added to, removed from and counted by
// item name. Runes added here go to the rune balance, which mirrors itself into the count.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/inventory/InventoryItemData.h"

namespace game {

// One owned item kind and its count, as the inventory window lists it.
struct InventoryItemStruct {
    InventoryItemStruct(const InventoryItemData* itemData, int count)
        : itemData(itemData), count(count) {}

    const InventoryItemData* itemData;
    int count;
};

class InventoryHelper : public engine::Component {
public:
    // The first inventory created stays the one everybody reaches.
    static InventoryHelper* Instance() { return instance; }

    // Counts. `itemName` is an InventoryItemName name; a name no kind has acts on the first kind.
    void AddNewInventoryItem(const std::string& itemName, int itemCount);
    // Floors the count at 0; a count already at 0 is left alone.
    void RemoveInventoryItem(const std::string& itemName, int itemCount);
    int GetItemCountByName(const std::string& name) const;

    // Definitions. The kind with that name, or the first kind when none has it.
    const InventoryItemData* GetNeededDataByName(const std::string& name) const;
    const std::vector<const InventoryItemData*>& GetAllInventoryItems() const {
        return inventoryItems;
    }

    // Rebuilds availableItemsList: every kind with a saved count other than 0, in display order.
    void RefreshInventoryItemsList();

    // Every item kind, in display order.
    std::vector<const InventoryItemData*> inventoryItems;
    std::vector<InventoryItemStruct> availableItemsList;
    // The inventory window is open.
    bool inventoryShowed = false;
    // Raised when a count changes while the window is open, so the window rebuilds itself.
    engine::Event<> OnShownItemsChanged;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static std::string CountKey(const InventoryItemData& item);
    void ItemsChanged();

    static inline InventoryHelper* instance = nullptr;
};

}  // namespace game
