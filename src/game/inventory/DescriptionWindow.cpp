/*
 * Shows a text window in three forms: plain text, text with a picture, and an inventory item with
 * a use button. Each form sets itemData and then goes through Present, which sets up the widgets
 * and opens the window. Use works only while itemData is set, and closes the window through Hide
 * when none of the item is left. The closing_ flag makes Hide and Use return early from the start
 * of closing until the next Present.
 */
#include "game/inventory/DescriptionWindow.h"

#include "game/board/EnumNames.h"
#include "game/inventory/InventoryHelper.h"
#include "game/inventory/InventoryItemData.h"
#include "game/inventory/InventoryWindow.h"
#include "game/level/SoundHelper.h"
#include "game/localization/TextPattern.h"

namespace game {

namespace {
constexpr float kUnlockDelay = 0.2f;
}

// Resets the shared widgets, so a picture or counter from an earlier call does not linger. The
// counter is hidden here, hence callers run RefreshCounter after Present, not before.
void DescriptionWindow::Present(const std::string& desc, const std::string* sprite, bool useButton,
                                const std::string& heading) {
    closing_ = false;
    pausesGame = true;
    if (description) {
        description->SetText(desc);
    }
    if (title) {
        title->SetText(heading);
    }
    if (imageContainer) {
        imageContainer->SetActive(sprite != nullptr);
    }
    if (image && sprite != nullptr) {
        image->sprite = *sprite;
    }
    if (counterContainer) {
        counterContainer->SetActive(false);
    }
    if (btnUse) {
        btnUse->Owner().SetActive(useButton);
    }
    Open();
}

void DescriptionWindow::Show(const std::string& desc) {
    itemData = nullptr;
    Present(desc, nullptr, false);
}

void DescriptionWindow::ShowWithImage(const std::string& desc, const std::string& imageSprite,
                                      const std::string& itemName) {
    itemData = nullptr;
    InventoryHelper* bag = InventoryHelper::Instance();
    const InventoryItemData* item =
        !itemName.empty() && bag != nullptr ? bag->GetNeededDataByName(itemName) : nullptr;
    Present(desc, &imageSprite, false, item != nullptr ? item->ItemName : std::string());
    if (item != nullptr) {
        RefreshCounter(*item);
    }
}

void DescriptionWindow::ShowWithBtnUse(const InventoryItemData& data) {
    itemData = &data;
    const auto* potion = dynamic_cast<const DrinkableInventoryItem*>(&data);
    const int heal = potion != nullptr ? potion->HealHealth() : 0;
    Present(FormatPattern(data.Description(), static_cast<float>(heal)), &data.ObjectSprite(), true,
            data.ItemName);
    RefreshCounter(data);
    InventoryHelper* bag = InventoryHelper::Instance();
    // The button is shown outside a floor too, but can be pressed only while one is in play.
    if (btnUse) {
        btnUse->interactable = bag != nullptr && bag->board.InPlay();
    }
}

void DescriptionWindow::RefreshCounter(const InventoryItemData& data) {
    InventoryHelper* bag = InventoryHelper::Instance();
    if (counterContainer) {
        counterContainer->SetActive(true);
    }
    if (counterText && bag != nullptr) {
        counterText->SetText(
            CompactCount(bag->GetItemCountByName(std::string(EnumName(data.ItemID())))));
    }
}

void DescriptionWindow::Hide() {
    SoundHelper::PlayButtonSound();
    if (closing_ || !IsOpen()) {
        return;
    }
    // Set before Close, so a second press ends at the test above and does not set the unlock delay
    // again.
    closing_ = true;
    if (InventoryHelper* bag = InventoryHelper::Instance();
        bag != nullptr && !bag->inventoryShowed) {
        bag->SetUnlockDelay(kUnlockDelay);
    }
    Close();
}

void DescriptionWindow::Use() {
    InventoryHelper* bag = InventoryHelper::Instance();
    if (closing_ || !IsOpen() || itemData == nullptr || bag == nullptr) {
        return;
    }
    const std::string name(EnumName(itemData->ItemID()));
    bag->DrinkPotion(*itemData);
    RefreshCounter(*itemData);
    // Hide plays the button sound itself, so only the other branch plays it here: one sound per
    // press either way.
    if (bag->GetItemCountByName(name) <= 0) {
        Hide();
    } else {
        SoundHelper::PlayButtonSound();
    }
}

}  // namespace game
