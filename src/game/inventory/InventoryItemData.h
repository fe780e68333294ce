// Definition of one kind of inventory item, and the kinds that add fields: potions, quest items
// (keys, locked boxes, notes), runes and scrolls.
#pragma once

#include <string>
#include <vector>

#include "game/board/PileItem.h"
#include "game/board/RandomSource.h"
#include "game/content/DataAsset.h"
#include "game/inventory/InventoryEnums.h"

namespace game {

class InventoryItemData : public DataAsset {
public:
    InventoryItemName ItemID() const { return itemName; }
    const std::string& ObjectSprite() const { return objectSprite; }
    const std::string& Description() const { return desc; }
    InventoryItemType ItemType() const { return itemType; }
    bool Stackable() const { return stackable; }

    InventoryItemName itemName = InventoryItemName::Rune;
    std::string objectSprite;
    std::string ItemName;  // display name, replaced by the catalogue
    std::string desc;
    InventoryItemType itemType = InventoryItemType::Coin;
    bool stackable = true;
};

class DrinkableInventoryItem : public InventoryItemData {
public:
    int HealHealth() const { return healHealth; }

    int healHealth = 0;
};

class QuestInventoryItem : public InventoryItemData {
public:
    game::ActionType ActionType() const { return type; }
    InventoryItemName KeyItemName() const { return keyItemName; }
    const std::string& Code() const { return code; }
    const std::vector<std::string>& Symbols() const { return symbols; }
    const std::string& UnlockDesc() const { return unlockDesc; }
    const std::vector<PileItem>& ItemsInside() const { return datas; }

    // The contents of an opened box: every entry that passes its chance roll, in order.
    std::vector<PileItem> GetItemsInside(RandomSource& random = GameRandom()) const;

    game::ActionType type = game::ActionType::None;
    InventoryItemName keyItemName = InventoryItemName::Rune;
    std::string code;
    std::vector<std::string> symbols;
    std::string unlockDesc;
    std::vector<PileItem> datas;
};

class RuneInventoryItem : public InventoryItemData {};

class ScrollInventoryItem : public InventoryItemData {
public:
    game::ScrollRarity ScrollRarity() const { return scrollRarity; }

    game::ScrollRarity scrollRarity = game::ScrollRarity::Common;
};

}  // namespace game
