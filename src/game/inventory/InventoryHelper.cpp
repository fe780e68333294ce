/*
 * Keeps the bag as one saved number per item kind, under a key made from the kind's name. Adding,
 * removing and counting first turn the name into a definition and then read or write the saved
 * number directly, so no second count has to be kept in step. Runes are the exception when added:
 * they go to MoneyManager. Changes made here end in ItemsChanged(), which refreshes the bag if it
 * is open, while availableItemsList is a snapshot that goes stale until it is rebuilt.
 */
#include "game/inventory/InventoryHelper.h"

#include <algorithm>
#include <stdexcept>

#include "engine/services/Prefs.h"
#include "engine/services/Services.h"
#include "game/board/EnumNames.h"
#include "game/progression/MoneyManager.h"
#include "game/progression/PrefsNames.h"
#include "game/progression/SavedNumbers.h"

namespace game {

void InventoryHelper::Awake() {
    if (instance == nullptr) {
        instance = this;
    }
}

void InventoryHelper::OnDestroy() {
    DropPauseSubscription();
    // Only the inventory that holds the shared pointer clears it, so a second one going away
    // leaves the first reachable.
    if (instance == this) {
        instance = nullptr;
    }
}

std::string InventoryHelper::CountKey(const InventoryItemData& item) {
    return PrefsNames::Key(PrefsNames::INVENTORY_ITEM, EnumName(item.ItemID()));
}

void InventoryHelper::ItemsChanged() {
    // The cells are rebuilt before the event is raised, so its listeners find availableItemsList
    // already up to date.
    if (inventoryShowed) {
        ShowInventory();
        OnShownItemsChanged.Invoke();
    }
}

void InventoryHelper::AddNewInventoryItem(const std::string& itemName, int itemCount) {
    if (itemName == EnumName(InventoryItemName::Rune)) {
        MoneyManager* money = MoneyManager::Instance();
        if (money == nullptr) {
            // Dropping the runes would lose what the player found.
            throw std::logic_error("runes added with no MoneyManager in the persistent scene");
        }
        money->ChangeRunes(itemCount);
        return;
    }
    const InventoryItemData* item = GetNeededDataByName(itemName);
    if (item == nullptr) {
        return;
    }
    engine::Prefs& prefs = engine::Services::Prefs();
    const std::string key = CountKey(*item);
    prefs.SetInt(key, SavedNumbers::AddSaturated(SavedNumbers::ReadCount(prefs, key), itemCount));
    ItemsChanged();
}

bool InventoryHelper::DrinkPotion(const InventoryItemData& item) {
    const auto* potion = dynamic_cast<const DrinkableInventoryItem*>(&item);
    const std::string name(EnumName(item.ItemID()));
    // A potion the bag no longer holds (drunk in another window) is not drunk again.
    if (potion == nullptr || GetItemCountByName(name) <= 0 || !board.healHero ||
        !board.healHero(potion->HealHealth())) {
        return false;
    }
    RemoveInventoryItem(name, 1);
    return true;
}

void InventoryHelper::RemoveInventoryItem(const std::string& itemName, int itemCount) {
    const InventoryItemData* item = GetNeededDataByName(itemName);
    if (item == nullptr) {
        return;
    }
    engine::Prefs& prefs = engine::Services::Prefs();
    const std::string key = CountKey(*item);
    const int count = SavedNumbers::ReadCount(prefs, key);
    if (count > 0) {
        // Removing 5 from a count of 2 saves 0, not -3. The key stays in the saved data with the
        // value 0.
        prefs.SetInt(key, std::max(count - itemCount, 0));
    }
    ItemsChanged();
}

int InventoryHelper::GetItemCountByName(const std::string& name) const {
    const InventoryItemData* item = GetNeededDataByName(name);
    return item == nullptr ? 0
                           : SavedNumbers::ReadCount(engine::Services::Prefs(), CountKey(*item));
}

const InventoryItemData* InventoryHelper::GetNeededDataByName(const std::string& name) const {
    for (const InventoryItemData* item : inventoryItems) {
        if (item != nullptr && EnumName(item->ItemID()) == name) {
            return item;
        }
    }
    // Callers get null only when the list is empty or its first entry is null. A misspelled name
    // therefore changes or counts the first kind instead of failing.
    return inventoryItems.empty() ? nullptr : inventoryItems.front();
}

void InventoryHelper::RefreshInventoryItemsList() {
    const engine::Prefs& prefs = engine::Services::Prefs();
    availableItemsList.clear();
    for (const InventoryItemData* item : inventoryItems) {
        if (item == nullptr) {
            continue;
        }
        const std::string key = CountKey(*item);
        if (prefs.HasKey(key)) {
            const int count = SavedNumbers::ReadCount(prefs, key);
            // A used-up kind still has its key, so the count is tested as well as the key.
            if (count > 0) {
                availableItemsList.emplace_back(item, count);
            }
        }
    }
}

}  // namespace game
