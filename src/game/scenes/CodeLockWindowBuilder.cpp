// The code lock: the input line, the symbol buttons, erase and confirm, the chest's description
// and the close button.
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "game/inventory/InventoryCodeWriteWindow.h"
#include "game/inventory/InventoryHelper.h"
#include "game/scenes/InventoryWindows.h"
#include "game/scenes/UiKit.h"
#include "game/scenes/WindowSkin.h"

namespace game {

namespace {

// Given to the window as its makeSymbolButton. The size repeats the grid's cellSize, so the two
// should change together.
CodeWriteSymbolButton& MakeSymbolButton(engine::SceneObject& container) {
    auto& rect = ui::Element(container, "BtnSymbol", {0, 1}, {0, 0}, {190, 140});
    auto& face = ui::Picture(rect, "Sprites/UI/button.svg");
    face.type = engine::Image::Type::Sliced;
    face.sliceBorder = 40;
    auto& symbol = rect.Owner().AddComponent<CodeWriteSymbolButton>();
    auto& label = ui::Label(ui::Element(rect.Owner(), "Symbol", {0.5f, 0.5f}, {0, 4}, {160, 100}),
                            "", 64, ui::kInk);
    label.settings.minSize = 30;
    symbol.symbol = label;
    // `symbol` is a reference, so the capture binds to the component and not to a local; it stays
    // valid after the return for as long as the component lives.
    rect.Owner().AddComponent<engine::Button>().onClick.Subscribe([&symbol] { symbol.OnPress(); });
    return symbol;
}

}  // namespace

void BuildCodeLockWindow(engine::Scene& scene, InventoryHelper& inventory) {
    ui::WindowFrame frame = ui::MakeWindowFrame(scene, "CodeLockWindow", {960, 1240});
    auto& window = frame.root.AddComponent<InventoryCodeWriteWindow>();
    engine::SceneObject& panel = frame.panel.Owner();

    auto& lock = ui::Element(panel, "Lock", {0.5f, 1}, {0, -60}, {120, 140});
    ui::Picture(lock, "Sprites/UI/lock.svg").raycastTarget = false;

    auto& field = ui::Element(panel, "Input", {0.5f, 1}, {0, -230}, {760, 150});
    ui::Picture(field, "", engine::Color{0.17f, 0.11f, 0.07f, 0.25f});
    auto& input = ui::Label(ui::Element(field.Owner(), "Text", {0.5f, 0.5f}, {0, 0}, {720, 120}),
                            "", 80, ui::kInk);
    input.settings.minSize = 30;

    // Four columns take 4 * 190 + 3 * 20 = 820 of the 840 width, and three rows take 3 * 140 + 2 *
    // 20 = 460, the full height. More than 12 symbols would run past this area.
    auto& grid = ui::Element(panel, "Symbols", {0.5f, 1}, {0, -420}, {840, 460});
    auto& layout = grid.Owner().AddComponent<engine::GridLayoutGroup>();
    layout.cellSize = {190, 140};
    layout.spacing = {20, 20};
    layout.fixedColumnCount = 4;
    layout.childAlignment = engine::TextAnchor::UpperCenter;

    // Erase and confirm are centred 220 either side of the middle and are 380 wide, which leaves a
    // gap of 60.
    ui::SkinButton(panel, "BtnErase", {0.5f, 0}, {-220, 200}, {380, 130}, "btn_erase")
        .onClick.Subscribe([&window] { window.OnErase(); });
    ui::SkinButton(panel, "BtnConfirm", {0.5f, 0}, {220, 200}, {380, 130}, "btn_confirm")
        .onClick.Subscribe([&window] { window.OnConfirm(); });
    // Null until SkinButton fills it in, so the caption can be changed only after that call.
    engine::Text* descCaption = nullptr;
    ui::SkinButton(panel, "BtnDesc", {0.5f, 0}, {0, 55}, {380, 120}, "", &descCaption)
        .onClick.Subscribe([&window] { window.OnBtnDesc(); });
    descCaption->SetText("?");
    // Both sizes are set together so that the skin's own maximum does not stay in force for the
    // question mark.
    descCaption->settings.fontSize = descCaption->settings.maxSize = 64;
    ui::CloseButton(panel).onClick.Subscribe([&window] { window.Hide(); });

    // The handlers above only hold a reference to the window and run on a press, so its fields can
    // be filled in after they are subscribed.
    window.inputText = input;
    window.symbolBtnsContainer = grid.Owner();
    window.makeSymbolButton = MakeSymbolButton;
    inventory.inventoryCodeWrite = window;
}

}  // namespace game
