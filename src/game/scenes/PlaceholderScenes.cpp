// The game scene as far as it is built: its backdrop and the way back to the menu through the
// loading screen.
#include "engine/ui/Button.h"
#include "game/level/SoundHelper.h"
#include "game/menus/SceneFlow.h"
#include "game/progression/TasksAndIndexes.h"
#include "game/scenes/SceneBuilders.h"
#include "game/scenes/UiKit.h"

namespace game {

namespace {
engine::Button& CaptionedButton(engine::SceneObject& parent, std::string name, engine::Vec2 anchor,
                                engine::Vec2 offset, std::string caption) {
    auto& rect = ui::Element(parent, std::move(name), anchor, offset, {560, 150});
    ui::Picture(rect, "Sprites/UI/button.svg");
    auto& button = rect.Owner().AddComponent<engine::Button>();
    ui::Label(ui::Fill(rect.Owner(), "Caption"), std::move(caption), 54, ui::kInk);
    return button;
}
}  // namespace

void BuildGameScene(engine::Scene& scene) {
    engine::SceneObject& canvas = ui::Canvas(scene, "GameCanvas", 0);
    ui::Picture(ui::Fill(canvas, "Back"), "Sprites/Backgrounds/board_0.svg");
    CaptionedButton(canvas, "Home", {0.5f, 0}, {0, 200}, "⌂").onClick.Subscribe([] {
        SoundHelper::PlayButtonSound();
        SceneFlow::GoThroughLoading(TasksAndIndexes::TASK_MAIN_MENU,
                                    TasksAndIndexes::GAME_SCENE_INDEX);
    });
}

}  // namespace game
