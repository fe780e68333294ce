// Every label of the floor's end panels and pause window fits its box, measured with the font the
// game draws, in both languages at 540x960, with the longest real texts and the largest price a
// coin spin can ask.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/FontMetrics.h"
#include "engine/render/Screen.h"
#include "engine/services/TestServices.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Game.h"
#include "game/level/EndPanels.h"
#include "game/level/LevelManager.h"
#include "game/level/PauseWindow.h"
#include "game/progression/TasksAndIndexes.h"
#include "game/scenes/SceneBuilders.h"

#include "RealFonts.h"

namespace {

using game::TasksAndIndexes;

// Runs once per language code. The fonts are opened once for the suite and installed for each
// test; screen size and language are set before any scene is built, so that labels are made in
// that language. Fonts and screen are global, so TearDown puts them back.
class GamePanelsFitTest : public ::testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite() { sdltest::RealFonts::Open(); }
    static void TearDownTestSuite() { sdltest::RealFonts::Close(); }
    void SetUp() override {
        sdltest::RealFonts::Install();
        engine::Screen::Set(540, 960);
        services.device.language = GetParam();
    }
    void TearDown() override {
        sdltest::RealFonts::Uninstall();
        engine::Screen::Reset();
    }

    // Advances one frame first, so that a panel just shown or a text just changed is laid out
    // before it is measured. `state` only names the panel in the messages.
    void CheckFits(engine::World& world, engine::SceneObject& root, const std::string& state) {
        world.Advance(1.0f / 30);
        std::vector<engine::Text*> labels;
        root.GetComponentsInChildren(labels);
        int checked = 0;
        for (engine::Text* label : labels) {
            // A hidden or empty label draws nothing, so its box does not matter.
            if (!label->Owner().ActiveInHierarchy() || label->GetText().empty()) {
                continue;
            }
            ++checked;
            const engine::Vec2 box = label->Owner().GetComponent<engine::RectTransform>()->Size();
            const engine::TextLayoutResult& layout = label->CurrentLayout();
            // A word split across lines counts as not fitting even when the sizes do. The half
            // unit absorbs rounding: a box 200 wide accepts 200.5.
            const bool fits =
                !layout.brokeWord && layout.width <= box.x + 0.5f && layout.height <= box.y + 0.5f;
            EXPECT_TRUE(fits) << state << ": " << sdltest::PathOf(label->Owner()) << " \""
                              << label->GetText() << "\" needs " << layout.width << "x"
                              << layout.height << " at " << layout.fontSize << ", box " << box.x
                              << "x" << box.y;
        }
        // Without this, a panel with no visible labels would pass unmeasured.
        EXPECT_GT(checked, 0) << state;
    }

    engine::TestServices services{TORCHDEEP_DATA_DIR};
};

TEST_P(GamePanelsFitTest, WinLoseAndPausePanels) {
    TasksAndIndexes::CURRENT_TASK.clear();
    game::StartOnFloor(2, 0);
    engine::World world;
    engine::Input input;
    world.Scenes().LoadScene(game::RegisterScenes(world));
    // Loading takes many steps. The panels are touched only once the game scene is in, the loading
    // scene is gone and the level is playing; Instance is tested before its state is read. The
    // limit of 2000 keeps a stuck load from hanging the test.
    ASSERT_TRUE(world.StepUntil(
        [&] {
            return world.Scenes().IsLoaded(TasksAndIndexes::GAME_SCENE_INDEX) &&
                   !world.Scenes().IsLoaded(TasksAndIndexes::LOADING_SCENE_INDEX) &&
                   game::LevelManager::Instance() &&
                   game::LevelManager::Instance()->GetState() == game::LevelManager::State::Playing;
        },
        2000));
    game::LevelManager& level = *game::LevelManager::Instance();

    game::PauseWindowController& pause = *game::GamePanels::Instance()->pauseContainer;
    pause.Show();
    CheckFits(world, pause.Owner(), "pause");
    pause.Hide();

    // The dearest coin spin: the last dungeon, a floor number far past any authored one.
    services.prefs.SetInt(std::string(TasksAndIndexes::CURRENT_LEVEL), 999);
    level.losePanel->Show();
    CheckFits(world, level.losePanel->Owner(), "lose");
    level.losePanel->Close();

    level.winPanel->Show(false);
    // Written after Show, so that the panel's own numbers do not replace them.
    for (auto& stat : level.winPanel->statsTexts) {
        stat->SetText("999");
    }
    CheckFits(world, level.winPanel->Owner(), "win");
    level.winPanel->Show(true);
    CheckFits(world, level.winPanel->Owner(), "tutorial passed");
}

INSTANTIATE_TEST_SUITE_P(Languages, GamePanelsFitTest, ::testing::Values("en", "ru"));

}  // namespace
