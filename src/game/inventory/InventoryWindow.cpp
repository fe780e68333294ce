/*
 * Fills the cells of the bag and decides what a press on one does. Init ties a cell to its item
 * definition and the inventory helper; OnPress later reads both to pick a window from the item's
 * type and, for quest items, from its action. Two of those paths also take items out of the bag:
 * opening a box with its key, and showing an item that is deleted afterwards. The window's own
 * hooks keep the helper's inventoryShowed flag in step with its closing.
 */
#include "game/inventory/InventoryWindow.h"

#include "engine/services/Prefs.h"
#include "engine/services/Services.h"
#include "engine/ui/WindowStack.h"
#include "game/board/EnumNames.h"
#include "game/inventory/InventoryHelper.h"
#include "game/inventory/InventoryItemData.h"
#include "game/level/SoundHelper.h"
#include "game/localization/LanguageHelper.h"

namespace game {

// The remainder is cut off, not rounded, so a badge does not overstate what is owned: 12999 gives
// 12K and 999999 gives 999K. The K form starts at exactly 10000, and the M form at 1000000.
std::string CompactCount(int count) {
    if (count < 10000) {
        return std::to_string(count);
    }
    if (count < 1000000) {
        return std::to_string(count / 1000) + "K";
    }
    return std::to_string(count / 1000000) + "M";
}

// The cell keeps the address of the definition, not a copy, so the definition has to outlive the
// cell. The count is read once, here: a later change in the bag does not reach the badge until
// Init runs again.
void InventoryItem::Init(InventoryHelper& helper, const InventoryItemData& data) {
    inventoryHelper = helper;
    itemData = &data;
    if (sprite) {
        sprite->sprite = data.ObjectSprite();
    }
    if (badge) {
        badge->SetActive(data.Stackable());
    }
    if (count && data.Stackable()) {
        count->SetText(
            CompactCount(helper.GetItemCountByName(std::string(EnumName(data.ItemID())))));
    }
}

void InventoryItem::OnPress() {
    SoundHelper::PlayButtonSound();
    InventoryHelper* bag = inventoryHelper.Get();
    engine::WindowStack* stack = engine::WindowStack::Instance();
    // A second press before the first one's window is up would open a second box.
    if (bag == nullptr || itemData == nullptr || (stack != nullptr && stack->HasPending())) {
        return;
    }
    const InventoryItemData& data = *itemData;
    const std::string name(EnumName(data.ItemID()));
    switch (data.ItemType()) {
        case InventoryItemType::QuestItem: {
            const auto* quest = dynamic_cast<const QuestInventoryItem*>(&data);
            // An item typed as a quest item whose definition is of another class has no action to
            // run, so it shows as a plain description.
            if (quest == nullptr) {
                bag->ShowDescriptionWindowWithImage(data.Description(), data.ObjectSprite(), name);
                return;
            }
            switch (quest->ActionType()) {
                case ActionType::None:
                    bag->ShowDescriptionWindowWithImage(data.Description(), data.ObjectSprite(),
                                                        name);
                    return;
                case ActionType::NeedKey: {
                    const std::string key(EnumName(quest->KeyItemName()));
                    // Tested before anything is removed, so a press without the key leaves the box
                    // in the bag.
                    if (bag->GetItemCountByName(key) <= 0) {
                        bag->ShowDescriptionWindowWithImage(data.Description(), data.ObjectSprite(),
                                                            "");
                        return;
                    }
                    engine::Prefs& prefs = engine::Services::Prefs();
                    // The key, the box and what was inside are one saved change.
                    const engine::Prefs::Batch batch(prefs);
                    bag->RemoveInventoryItem(key, 1);
                    bag->RemoveInventoryItem(name, 1);
                    // The chances are rolled once and the result kept, so the empty test and the
                    // window agree on the same items.
                    const std::vector<PileItem> found = quest->GetItemsInside();
                    if (found.empty()) {
                        const LanguageHelper* texts = LanguageHelper::Instance();
                        bag->ShowGetItemWindow(data.ItemName,
                                               texts ? texts->labels.chest_empty : "", false, {});
                    } else {
                        bag->ShowGetItemWindow(found, data.ItemName, quest->UnlockDesc(), false,
                                               {});
                    }
                    return;
                }
                case ActionType::CodeWrite:
                    bag->ShowCodeWriteWindow(*quest);
                    return;
                case ActionType::DeleteAfterShow:
                    bag->RemoveInventoryItem(name, 1);
                    bag->ShowDescriptionWindowWithImage(data.Description(), data.ObjectSprite(),
                                                        "");
                    return;
            }
            return;
        }
        case InventoryItemType::Drinkable:
            bag->ShowDescriptionWindowWithBtnUse(data);
            return;
        default:
            bag->ShowDescriptionWindowWithImage(data.Description(), data.ObjectSprite(),
                                                data.Stackable() ? name : "");
            return;
    }
}

void InventoryWindow::OnHide() {
    // However it closed (its button, the back key, leaving the scene), the bag is down.
    if (InventoryHelper* bag = InventoryHelper::Instance()) {
        bag->inventoryShowed = false;
    }
}

// While the flag is set, the back key takes the helper's own button path; otherwise the window
// closes directly.
void InventoryWindow::OnBack() {
    if (InventoryHelper* bag = InventoryHelper::Instance();
        bag != nullptr && bag->inventoryShowed) {
        bag->OnBtnInventoryPressed();
    } else {
        Close();
    }
}

}  // namespace game
