// The bag: a title, a scrolled grid of item slots and the back button.
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "game/inventory/InventoryHelper.h"
#include "game/inventory/InventoryWindow.h"
#include "game/localization/LocalizationButton.h"
#include "game/scenes/InventoryWindows.h"
#include "game/scenes/UiKit.h"
#include "game/scenes/WindowSkin.h"

namespace game {

namespace {

// InventoryWindow receives this function as makeCell and gets back a slot with a blank picture and
// count. The sprite, count and badge fields point at the parts to be filled in for an item. The
// slot's 190 by 190 size matches the grid's cellSize.
InventoryItem& MakeCell(engine::SceneObject& container) {
    auto& slot = ui::Element(container, "Item", {0, 1}, {0, 0}, {190, 190});
    ui::Picture(slot, "Sprites/UI/slot.svg");
    auto& cell = slot.Owner().AddComponent<InventoryItem>();
    auto& button = slot.Owner().AddComponent<engine::Button>();
    // The cell sits on the same object as the button, so the captured reference relies on the two
    // living together.
    button.onClick.Subscribe([&cell] { cell.OnPress(); });
    auto& picture = ui::Element(slot.Owner(), "Picture", {0.5f, 0.5f}, {0, 0}, {140, 140});
    auto& image = ui::Picture(picture, "");
    image.preserveAspect = true;
    // The picture lies over the slot, so it must not take presses meant for the slot's button. The
    // badge is set the same way.
    image.raycastTarget = false;
    cell.sprite = image;
    auto& badge = ui::Element(slot.Owner(), "Badge", {1, 0}, {6, -6}, {78, 78});
    ui::Picture(badge, "Sprites/UI/badge.svg").raycastTarget = false;
    auto& count = ui::Label(ui::Element(badge.Owner(), "Count", {0.5f, 0.5f}, {0, 2}, {66, 50}), "",
                            36, ui::kParchment);
    count.settings.minSize = 18;
    cell.count = count;
    cell.badge = badge.Owner();
    return cell;
}

}  // namespace

// Creates no cells itself: the grid starts empty, and the window is given the container, the note
// for an empty bag and the function that makes cells.
void BuildInventoryWindow(engine::Scene& scene, InventoryHelper& inventory) {
    ui::WindowFrame frame = ui::MakeWindowFrame(scene, "InventoryWindow", ui::kBagPanelSize);
    auto& window = frame.root.AddComponent<InventoryWindow>();
    engine::SceneObject& panel = frame.panel.Owner();

    ui::WindowTitle(frame.panel, "").Owner().AddComponent<LocalizationButton>().label = "btn_bag";

    auto& view = ui::Element(panel, "Scroll", {0.5f, 1}, {0, -200}, {860, 1060});
    ui::Picture(view, "", engine::Color{0.17f, 0.11f, 0.07f, 0.18f});
    auto& content = ui::Element(view.Owner(), "Items", {0.5f, 1}, {0, 0}, {860, 0});
    // Replaces the anchor set by Element: the content now spans the view's width and hangs from
    // its top edge, so added rows extend downwards.
    content.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetPosition({0, 0}).SetSize({0, 0});
    auto& grid = content.Owner().AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = {190, 190};
    grid.spacing = {20, 20};
    // Four columns take 4 * 190 + 3 * 20 = 820 of the view's 860, leaving 40 for padding. A fifth
    // would need 1030, so change the cell size, spacing and view width together.
    grid.fixedColumnCount = 4;
    grid.padding = {15, 15, 20, 20};
    content.Owner().AddComponent<engine::ContentSizeFitter>();
    auto& scroll = view.Owner().AddComponent<engine::ScrollView>();
    scroll.content = content;

    // A child of the view rather than of the content, so the grid does not lay it out as one more
    // cell.
    auto& empty = ui::Element(view.Owner(), "Empty", {0.5f, 0.5f}, {0, 0}, {760, 200});
    ui::CatalogueLabel(empty, "bag_empty", 48, ui::kInk);

    // This button and the close button share one action, and only while inventoryShowed is set; a
    // press with the flag down does nothing. The helper is captured by reference, so it has to
    // outlive both buttons.
    ui::SkinButton(panel, "BtnBack", {0.5f, 0}, {0, 60}, {420, 130}, "btn_back")
        .onClick.Subscribe([&inventory] {
            if (inventory.inventoryShowed) {
                inventory.OnBtnInventoryPressed();
            }
        });
    ui::CloseButton(panel).onClick.Subscribe([&inventory] {
        if (inventory.inventoryShowed) {
            inventory.OnBtnInventoryPressed();
        }
    });

    window.itemsContainer = content.Owner();
    window.emptyNote = empty.Owner();
    window.makeCell = MakeCell;
    inventory.inventory = window;
}

}  // namespace game
