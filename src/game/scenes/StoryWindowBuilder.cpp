// The dialogue box over the lower part of the screen: the line, next/OK and skip.
#include "game/inventory/InventoryHelper.h"
#include "game/inventory/StoryWindow.h"
#include "game/scenes/InventoryWindows.h"
#include "game/scenes/UiKit.h"
#include "game/scenes/WindowSkin.h"

namespace game {

// Builds the dialogue box and registers it with the inventory, which is how other code reaches it.
// The two buttons do different things: one calls Hide and the other Skip.
void BuildStoryWindow(engine::Scene& scene, InventoryHelper& inventory) {
    ui::WindowFrame frame = ui::MakeWindowFrame(scene, "StoryWindow", {1000, 720}, {0, -520});
    auto& window = frame.root.AddComponent<StoryWindow>();
    engine::SceneObject& panel = frame.panel.Owner();

    auto& line = ui::Label(ui::Element(panel, "Description", {0.5f, 1}, {0, -60}, {880, 440}), "",
                           46, ui::kInk);
    // Long lines may shrink from 46 down to 24 to fit the box.
    line.settings.minSize = 24;

    // SkinButton fills this through its last argument. It must be set by the time it is
    // dereferenced below.
    engine::Text* caption = nullptr;
    auto& next =
        ui::SkinButton(panel, "BtnBack", {1, 0}, {-60, 50}, {360, 130}, "btn_next", &caption);
    next.onClick.Subscribe([&window] { window.Hide(); });
    auto& skip = ui::SkinButton(panel, "BtnSkip", {0, 0}, {60, 50}, {360, 130}, "btn_skip");
    skip.onClick.Subscribe([&window] { window.Skip(); });

    window.description = line;
    window.btnBack = next;
    window.btnBackCaption = *caption;
    window.btnSkip = skip;
    inventory.storyWindow = window;
}

// Each builder receives the same inventory helper, so the windows all belong to one inventory.
void BuildInventoryWindows(engine::Scene& scene, InventoryHelper& inventory) {
    BuildInventoryWindow(scene, inventory);
    BuildGetItemWindow(scene, inventory);
    BuildDescriptionWindow(scene, inventory);
    BuildCodeLockWindow(scene, inventory);
    BuildStoryWindow(scene, inventory);
}

}  // namespace game
