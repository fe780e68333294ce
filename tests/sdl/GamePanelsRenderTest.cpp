// The floor's end panels and pause window drawn with the real pictures, in both languages: the
// pause window, the win panel, and the lose panel with its wheel at rest and mid-spin. The frames
// are kept as PNG files beside the test's output (game_panels_*.png) to be looked at.
#include <gtest/gtest.h>

#include "PackagedSceneFixture.h"
#include "engine/render/FontMetrics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/WindowStack.h"
#include "game/level/EndPanels.h"
#include "game/progression/MoneyManager.h"
#include "game/scenarios/FloorDriver.h"
#include "sdl/SdlFontMetrics.h"

namespace sdltest {
namespace {

class GamePanelsRenderTest : public PackagedSceneFixture,
                             public ::testing::WithParamInterface<const char*> {
protected:
    void Shot(scenario::FloorDriver& d, const std::string& name) {
        PackagedSceneFixture::Shot(d.World(), "game_panels_" + name + "_" + GetParam() + ".png");
    }
};

TEST_P(GamePanelsRenderTest, PauseWinAndLoseWithTheWheel) {
    scenario::FixtureCards cards;
    game::Level& floor = cards.Floor();
    floor.monstersCount = 2;
    floor.monsterDatas = {cards.Monster("Dragon", 50, 1000)};
    scenario::FloorDriver d(0, 2, 5, &floor, GetParam());
    game::MoneyManager::Instance()->ChangeCoins(500);
    d.Step(7.6f);
    ASSERT_TRUE(d.Settle());
    ASSERT_TRUE(d.TapButton("BtnPause"));
    ASSERT_TRUE(d.WaitForPanel("PauseWindow"));
    d.Step(0.5f);
    Shot(d, "pause");
    // The panel's middle is parchment, not the board.
    const int pauseColours = DistinctColours({400, 800, 280, 200});
    ASSERT_TRUE(d.TapIn("PauseWindow", "Panel/BtnResume"));
    d.Step(0.5f);

    const std::vector<size_t> at = d.Occupied();
    ASSERT_GE(at.size(), 2u);
    ASSERT_TRUE(d.Open(at[0]));
    ASSERT_TRUE(d.Open(at[1]));
    ASSERT_TRUE(d.TapPosition(at[0]));
    ASSERT_TRUE(d.WaitForPanel("LosePanel"));
    d.World().Advance(0.5f);
    Shot(d, "lose");
    // The wheel's segments and prizes: many colours where the wheel stands.
    const engine::Rect wheel{340, 560, 400, 400};
    EXPECT_GT(DistinctColours(wheel), pauseColours);
    // A spin scripted to land on segment 1, the parcel, which then stands under the pointer.
    d.Random().QueueInt(3).QueueFloat(45).QueueInt(0);
    ASSERT_TRUE(d.TapIn("LosePanel", "Panel/BtnSpinCoins"));
    d.World().Advance(2.0f);
    Shot(d, "lose_spinning");
    EXPECT_TRUE(d.Level().losePanel->wheel->Spinning());
    ASSERT_TRUE(d.World().StepUntil([&] { return !d.Level().losePanel->wheel->Spinning(); }, 3000));
    EXPECT_EQ(d.Level().losePanel->wheel->LastSegment(), 1);
    d.World().Advance(0.1f);
    engine::WindowStack::Instance()->Top()->Close();  // the parcel's loot, to see the wheel
    d.World().Advance(0.5f);
    Shot(d, "lose_landed");
}

TEST_P(GamePanelsRenderTest, WinPanel) {
    scenario::FixtureCards cards;
    game::Level& floor = cards.Floor();
    floor.chests = 1;
    floor.chestsDatas = {cards.Chest("Small Chest")};
    scenario::FloorDriver d(0, 2, 3, &floor, GetParam());
    d.Step(7.6f);
    ASSERT_TRUE(d.Settle());
    const size_t chest = d.Occupied().at(0);
    ASSERT_TRUE(d.Open(chest));
    ASSERT_TRUE(d.TapPosition(chest));
    ASSERT_TRUE(d.TakeLoot());
    d.Step(0.3f);
    ASSERT_TRUE(d.WaitForPanel("WinPanel"));
    d.World().Advance(0.5f);
    Shot(d, "win");
    EXPECT_EQ(d.Level().winPanel->statsTexts[1]->GetText(), "1");
}

INSTANTIATE_TEST_SUITE_P(Languages, GamePanelsRenderTest, ::testing::Values("en", "ru"));

}  // namespace
}  // namespace sdltest
