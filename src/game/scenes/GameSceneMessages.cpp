// The game scene's floating-message plate and the component that ties the run's windows to
// the board.
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/level/BoardWindowsLink.h"
#include "game/level/FloatingMessageController.h"
#include "game/progression/FloatingNotice.h"
#include "game/scenes/GameSceneParts.h"
#include "game/scenes/MenuWindowKit.h"
#include "game/scenes/UiKit.h"

namespace game {

namespace {
// Above every window of the stack, so a notice about a window's action is seen over it.
constexpr int kMessagesOrder = 2000;
}  // namespace

void BuildPlayWindowsLink(engine::Scene& scene) {
    scene.CreateObject("BoardWindowsLink").AddComponent<BoardWindowsLink>();

    engine::SceneObject& canvas = ui::Canvas(scene, "FloatingMessageCanvas", kMessagesOrder);
    auto& controller = canvas.AddComponent<FloatingMessageController>();
    auto& plate = ui::Element(canvas, "FloatingMessage", {0.5f, 0.5f}, {0, 420}, {900, 150});
    auto& back = ui::Picture(plate, "Sprites/UI/panel_dark.svg");
    back.type = engine::Image::Type::Sliced;
    back.sliceBorder = 40;
    back.raycastTarget = false;
    auto& notice = plate.Owner().AddComponent<FloatingNotice>();
    auto& text = ui::Paragraph(ui::Fill(plate.Owner(), "Text"), "", 42, ui::kParchment,
                               engine::TextAnchor::MiddleCenter);
    text.Owner().GetComponent<engine::RectTransform>()->SetSize({-60, -30});
    notice.text = text;
    controller.notice = notice;
    plate.Owner().SetActive(false);
}

}  // namespace game
