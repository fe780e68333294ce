// The description window: the item's name, its picture with its count, its text, and for a
// potion the drink button. It is as large as the bag it opens over, so the bag's own Back
// button is hidden under it and one Back shows.
#include "engine/ui/Image.h"
#include "game/inventory/DescriptionWindow.h"
#include "game/inventory/InventoryHelper.h"
#include "game/scenes/InventoryWindows.h"
#include "game/scenes/UiKit.h"
#include "game/scenes/WindowSkin.h"

namespace game {

void BuildDescriptionWindow(engine::Scene& scene, InventoryHelper& inventory) {
    ui::WindowFrame frame = ui::MakeWindowFrame(scene, "DescriptionWindow", ui::kBagPanelSize);
    auto& window = frame.root.AddComponent<DescriptionWindow>();
    engine::SceneObject& panel = frame.panel.Owner();
    window.title = ui::WindowTitle(frame.panel, "");
    ui::WindowClose(frame.panel).onClick.Subscribe([&window] { window.Hide(); });

    auto& imageBox =
        ui::Element(panel, "Image", {0.5f, 1}, {0, -ui::kWindowHeading - 20}, {300, 300});
    ui::Picture(imageBox, "Sprites/UI/slot.svg").raycastTarget = false;
    auto& picture = ui::Element(imageBox.Owner(), "Picture", {0.5f, 0.5f}, {0, 0}, {200, 200});
    auto& image = ui::Picture(picture, "");
    image.preserveAspect = true;
    image.raycastTarget = false;
    auto& counter = ui::Element(imageBox.Owner(), "Counter", {1, 0}, {10, -10}, {96, 96});
    ui::Picture(counter, "Sprites/UI/badge.svg").raycastTarget = false;
    auto& count = ui::Label(ui::Element(counter.Owner(), "Count", {0.5f, 0.5f}, {0, 2}, {80, 60}),
                            "", 40, ui::kParchment);
    count.settings.minSize = 20;

    auto& text = ui::Label(ui::Element(panel, "Description", {0.5f, 1}, {0, -520}, {800, 560}), "",
                           46, ui::kInk);
    text.settings.minSize = 24;

    auto& use = ui::SkinButton(panel, "BtnUse", {0.5f, 0}, {0, 210}, {420, 130}, "btn_use");
    use.onClick.Subscribe([&window] { window.Use(); });
    ui::SkinButton(panel, "BtnBack", {0.5f, 0}, {0, 60}, {420, 130}, "btn_back")
        .onClick.Subscribe([&window] { window.Hide(); });

    window.imageContainer = imageBox.Owner();
    window.image = image;
    window.description = text;
    window.counterContainer = counter.Owner();
    window.counterText = count;
    window.btnUse = use;
    inventory.inventoryDesc = window;
}

}  // namespace game
