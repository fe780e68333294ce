// The bag: a scrolled grid with one cell per owned item kind (one per unit for kinds that do not
// stack). Pressing a cell opens the item's description, its box or its code lock.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WindowStack.h"

namespace game {

class InventoryHelper;
class InventoryItemData;

// A count as a small badge shows it: 9999 as it is, then 12K, then 3M.
std::string CompactCount(int count);

// One cell of the bag.
class InventoryItem : public engine::Component {
public:
    void Init(InventoryHelper& inventoryHelper, const InventoryItemData& itemData);
    // The cell's button.
    void OnPress();

    engine::Ref<engine::Image> sprite;
    engine::Ref<engine::Text> count;
    // The badge that holds the count.
    engine::Ref<engine::SceneObject> badge;
    engine::Ref<InventoryHelper> inventoryHelper;
    const InventoryItemData* itemData = nullptr;
};

class InventoryWindow : public engine::Window {
public:
    // Set by the builder: where the cells go, a cell maker, and the line shown with no cells.
    engine::Ref<engine::SceneObject> itemsContainer;
    std::function<InventoryItem&(engine::SceneObject& container)> makeCell;
    engine::Ref<engine::SceneObject> emptyNote;

protected:
    void OnHide() override;
    void OnBack() override;
};

}  // namespace game
