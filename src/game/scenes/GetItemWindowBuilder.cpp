// The loot window: the sentence, a list of what was found (picture and amount) and OK.
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "game/inventory/GetItemWindow.h"
#include "game/inventory/InventoryHelper.h"
#include "game/scenes/InventoryWindows.h"
#include "game/scenes/UiKit.h"
#include "game/scenes/WindowSkin.h"

namespace game {

namespace {

// Builds one row for a found item: the picture in a slot at one end, the text at the other. The
// 120 slot and the 650 text leave 30 of the row's 800 between them. BuildGetItemWindow stores this
// function in window.makeCell, so its signature has to keep matching that field.
void MakeCell(engine::SceneObject& container, const std::string& sprite, const std::string& line) {
    auto& row = ui::Element(container, "Item", {0, 1}, {0, 0}, {800, 130});
    auto& slot = ui::Element(row.Owner(), "Slot", {0, 0.5f}, {0, 0}, {120, 120});
    ui::Picture(slot, "Sprites/UI/slot.svg").raycastTarget = false;
    auto& picture = ui::Element(slot.Owner(), "Picture", {0.5f, 0.5f}, {0, 0}, {92, 92});
    auto& image = ui::Picture(picture, sprite);
    image.preserveAspect = true;
    image.raycastTarget = false;
    auto& label = ui::Label(ui::Element(row.Owner(), "Text", {1, 0.5f}, {0, 0}, {650, 120}), line,
                            44, ui::kInk, engine::TextAnchor::MiddleLeft);
    label.settings.minSize = 26;
}

}  // namespace

void BuildGetItemWindow(engine::Scene& scene, InventoryHelper& inventory) {
    ui::WindowFrame frame = ui::MakeWindowFrame(scene, "GetItemWindow", {920, 1140});
    auto& window = frame.root.AddComponent<GetItemWindow>();
    engine::SceneObject& panel = frame.panel.Owner();

    auto& desc =
        ui::Label(ui::Element(panel, "Desc", {0.5f, 1}, {0, -70}, {800, 250}), "", 48, ui::kInk);
    desc.settings.minSize = 26;
    auto& list = ui::Element(panel, "Items", {0.5f, 1}, {0, -340}, {800, 600});
    // Rows are stacked by the layout, so the zero offset given in MakeCell does not matter. Four
    // rows take 4 * 130 + 3 * 14 = 562 of the 600 height; a fifth would need 706.
    auto& rows = list.Owner().AddComponent<engine::VerticalLayoutGroup>();
    rows.spacing = 14;
    rows.childAlignment = engine::TextAnchor::UpperCenter;

    ui::SkinButton(panel, "BtnOk", {0.5f, 0}, {0, 60}, {420, 130}, "btn_ok")
        .onClick.Subscribe([&window] { window.OnBtnOk(); });

    // The builder leaves the sentence and the list empty; the window fills them through these
    // fields, and the bag reaches the window through getItemWindow.
    window.descText = desc;
    window.itemsContainer = list.Owner();
    window.makeCell = MakeCell;
    inventory.getItemWindow = window;
}

}  // namespace game
