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
#include "game/localization/LanguageHelper.h"
#include "game/progression/MoneyManager.h"
#include "game/scenarios/FloorDriver.h"
#include "sdl/SdlFontMetrics.h"

namespace sdltest {
namespace {

// Where, on the 1080x1920 canvas, the lose panel's wheel has the segment under its pointer, where
// the landed prize's name goes, and where the floor's floating messages show over the board.
constexpr engine::Rect kLandedSegment{430, 640, 40, 40};
constexpr engine::Rect kPrizeBand{300, 1030, 480, 80};
constexpr engine::Rect kMessage{120, 480, 840, 90};

int Brightness(Rgba c) {
    return c.r + c.g + c.b;
}

class GamePanelsRenderTest : public PackagedSceneFixture,
                             public ::testing::WithParamInterface<const char*> {
protected:
    // How many canvas pixels of `rect` (every second one) are as light as text on a dark band.
    int LightPixels(const engine::Rect& rect) {
        int light = 0;
        for (float y = rect.y; y < rect.y + rect.h; y += 2) {
            for (float x = rect.x; x < rect.x + rect.w; x += 2) {
                light += Brightness(At(x, y)) > 600;
            }
        }
        return light;
    }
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
    const engine::Rect wheelArea{340, 560, 400, 400};
    EXPECT_GT(DistinctColours(wheelArea), pauseColours);
    // A coin spin scripted to land on the revive (a roll at the end of the weights).
    game::LosePanelFortuneWheel& wheel = *d.Level().losePanel->wheel;
    int sum = 0;
    for (int c : wheel.odds.Chances()) {
        sum += c;
    }
    d.Random().QueueInt(3).QueueFloat(static_cast<float>(sum) - 0.5f).QueueInt(0);
    ASSERT_TRUE(d.TapIn("LosePanel", "Panel/BtnSpinCoins"));
    d.World().Advance(1.0f);
    Shot(d, "lose_spinning");
    EXPECT_TRUE(wheel.Spinning());
    ASSERT_TRUE(d.World().StepUntil([&] { return wheel.highlight->ActiveSelf(); }, 600));
    EXPECT_EQ(wheel.LastSegment(), game::WheelOdds::kReviveSegment);
    Shot(d, "lose_landed");
    const engine::Rect landed = kLandedSegment;
    const engine::Rect named = kPrizeBand;
    const Rgba glowing = At(landed.x + landed.w / 2, landed.y + landed.h / 2);
    const int nameInk = LightPixels(named);
    // The same frame with the band but no name, and without the glow and the band.
    const std::string name = wheel.prizeLabel->GetText();
    EXPECT_EQ(name, game::LanguageHelper::Instance()->labels.lose_revive);
    wheel.prizeLabel->SetText("");
    Frame(d.World());
    EXPECT_GT(nameInk, LightPixels(named) + 100) << "the prize is not named";
    wheel.ShowLanded(-1);
    Frame(d.World());
    const Rgba plain = At(landed.x + landed.w / 2, landed.y + landed.h / 2);
    EXPECT_GT(Brightness(glowing), Brightness(plain) + 40) << "the landed segment does not glow";
    wheel.ShowLanded(wheel.LastSegment());

    // The revive: the panel goes and the board shows the message.
    ASSERT_TRUE(d.World().StepUntil([&] { return !wheel.Spinning(); }, 600));
    d.World().Advance(0.4f);
    Shot(d, "revived");
    const int withMessage = LightPixels(kMessage);
    d.World().Advance(6.0f);
    Frame(d.World());
    EXPECT_GT(withMessage, LightPixels(kMessage) + 100) << "no revive message over the board";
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
