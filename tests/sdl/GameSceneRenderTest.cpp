// A floor of the real game scene played through taps and drawn with the real pictures: the
// cards' faces, the fight's floating numbers and a window over the board come out on screen.
// The frames are kept as PNG files beside the test's output (game_scene_*.png) to be looked at.
#include <gtest/gtest.h>

#include "PackagedSceneFixture.h"
#include "engine/render/FontMetrics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "game/scenarios/FloorDriver.h"
#include "sdl/SdlFontMetrics.h"

namespace sdltest {
namespace {

class GameSceneRenderTest : public PackagedSceneFixture {
protected:
    void Shot(scenario::FloorDriver& d, const std::string& name) {
        PackagedSceneFixture::Shot(d.World(), "game_scene_" + name + ".png");
    }
    // Mean brightness of a canvas rectangle, sampled on a grid.
    float Brightness(engine::Rect r) {
        float sum = 0;
        int n = 0;
        for (float y = r.y; y < r.y + r.h; y += 20) {
            for (float x = r.x; x < r.x + r.w; x += 20) {
                const Rgba c = At(x, y);
                sum += static_cast<float>(c.r + c.g + c.b) / 3.0f;
                ++n;
            }
        }
        return sum / static_cast<float>(n);
    }
};

TEST_F(GameSceneRenderTest, AFloorInPlayShowsFacesNumbersAndWindows) {
    scenario::FloorDriver d(0, 2, 5);
    d.Step(7.6f);
    ASSERT_TRUE(d.Settle());
    Shot(d, "start");
    const std::vector<size_t> at = d.Occupied();
    ASSERT_GE(at.size(), 2u);
    game::Tile* first = d.CardAt(at[0]);
    const engine::Vec2 centre =
        engine::Camera::Main()->WorldToCanvasPoint(first->Owner().WorldPosition());
    const engine::Rect face{centre.x - 60, centre.y - 100, 120, 120};
    const int backColours = DistinctColours(face);

    ASSERT_TRUE(d.Open(at[0]));
    ASSERT_TRUE(d.Open(at[1]));
    Shot(d, "open");
    EXPECT_NE(DistinctColours(face), backColours);  // the face picture replaced the back

    // Apply whatever the first card is; a fight floats its numbers, a search opens a window.
    ASSERT_TRUE(d.TapPosition(at[0]));
    d.Step(0.3f);
    Shot(d, "applied");
    if (d.LootOpen()) {
        // The window's dim darkens the board's corner.
        const engine::Rect corner{20, 300, 160, 200};
        const float dimmed = Brightness(corner);
        ASSERT_TRUE(d.TapWindowButton("BtnOk"));
        d.Step(0.05f);
        Shot(d, "closed");
        EXPECT_LT(dimmed, Brightness(corner));
    }
}

TEST_F(GameSceneRenderTest, TheTrapWindowAndTheBossEntrance) {
    scenario::FixtureCards cards;
    game::Level& floor = cards.Floor();
    floor.traps = 1;
    floor.chests = 1;
    floor.chestsDatas = {cards.Chest("Small Chest")};
    floor.trapsDatas = {cards.Trap("Darts", game::TrapName::PressureTrap, {{"Damage", 2}}, 20, 40)};
    floor.bossData = cards.Monster("Skeleton King", 6, 2, nullptr, true);
    scenario::FloorDriver d(0, 0, 3, &floor);
    d.Step(7.6f);
    ASSERT_TRUE(d.Settle());
    const std::vector<size_t> at = d.Occupied();
    ASSERT_EQ(at.size(), 2u);
    ASSERT_TRUE(d.Open(at[0]));
    ASSERT_TRUE(d.Open(at[1]));
    const bool trapFirst =
        d.CardAt(at[0])->GetTileModel()->TileData()->TileType() == game::TileType::Trap;
    const size_t trap = trapFirst ? at[0] : at[1];
    const size_t chest = trapFirst ? at[1] : at[0];
    const engine::Rect corner{20, 300, 160, 200};
    Shot(d, "trap_open");
    const float before = Brightness(corner);
    ASSERT_TRUE(d.TapPosition(trap));
    ASSERT_TRUE(d.WindowOpen());
    Shot(d, "trap_window");
    EXPECT_LT(Brightness(corner), before);
    ASSERT_TRUE(d.TapButton("WindowButton1"));  // take the hit
    ASSERT_TRUE(d.TapPosition(chest));
    ASSERT_TRUE(d.TakeLoot());
    // 2.6 s into the entrance the boss card is at its full 2.5 size in the middle of the board.
    d.Step(2.6f);
    Shot(d, "boss_entrance");
    ASSERT_NE(d.CardAt(4), nullptr);
    const engine::Vec2 c =
        engine::Camera::Main()->WorldToCanvasPoint(d.CardAt(4)->Owner().WorldPosition());
    EXPECT_GT(DistinctColours({c.x - 250, c.y - 300, 500, 600}), 8);
    d.Step(2.0f);
    Shot(d, "boss_open");
    EXPECT_TRUE(d.Board().CanApply(*d.CardAt(4)));
}

}  // namespace
}  // namespace sdltest
