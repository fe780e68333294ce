// The description of one bag item: its text, with its picture and count where asked, and for a
// potion a button that drinks it on the floor. It keeps the game still while it is up and lets
// the board go 0.2 s after it closes, so the closing tap cannot reach a card.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WindowStack.h"

namespace game {

class InventoryItemData;

class DescriptionWindow : public engine::Window {
public:
    // The text alone.
    void Show(const std::string& desc);
    // With the picture; a non-empty `itemName` also shows that kind's count.
    void ShowWithImage(const std::string& desc, const std::string& imageSprite,
                       const std::string& itemName);
    // A potion: its text with the heal amount, picture, count and the drink button, which
    // works only on the floor.
    void ShowWithBtnUse(const InventoryItemData& itemData);
    void RefreshCounter(const InventoryItemData& itemData);
    // The close button.
    void Hide();
    // The drink button.
    void Use();

    // Set by the builder.
    engine::Ref<engine::SceneObject> imageContainer;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> description;
    // The item's name over its picture; empty for a text without an item.
    engine::Ref<engine::Text> title;
    engine::Ref<engine::SceneObject> counterContainer;
    engine::Ref<engine::Text> counterText;
    engine::Ref<engine::Button> btnUse;

    const InventoryItemData* itemData = nullptr;

protected:
    void OnBack() override { Hide(); }

private:
    void Present(const std::string& desc, const std::string* sprite, bool useButton,
                 const std::string& heading = {});

    bool closing_ = false;
};

}  // namespace game
