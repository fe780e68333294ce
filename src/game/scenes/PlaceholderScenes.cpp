// The menu as far as it is built: its backdrop and the way into the game through the loading
// screen.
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

void BuildMenuScene(engine::Scene& scene) {
    engine::SceneObject& canvas = ui::Canvas(scene, "MenuCanvas", 0);
    ui::Picture(ui::Fill(canvas, "Back"), "Sprites/Backgrounds/menu.svg");
    auto& title = ui::Element(canvas, "Title", {0.5f, 1}, {0, -220}, {1000, 220});
    ui::Label(title, "<b>TORCHDEEP</b>", 150, ui::kGold).outline = ui::kShadow;
    CaptionedButton(canvas, "Play", {0.5f, 0.5f}, {0, -200}, "▶").onClick.Subscribe([] {
        SoundHelper::PlayButtonSound();
        SceneFlow::GoThroughLoading(TasksAndIndexes::TASK_GAME_SCENE,
                                    TasksAndIndexes::MENU_SCENE_INDEX);
    });
}

}  // namespace game
