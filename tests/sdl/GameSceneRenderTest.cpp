// A floor of the real game scene played through taps and drawn with the real pictures: the
// cards' faces, the fight's floating numbers and a window over the board come out on screen.
// The frames are kept as PNG files beside the test's output (game_scene_*.png) to be looked at.
#include <gtest/gtest.h>

#include "PackagedSceneFixture.h"
#include "engine/render/FontMetrics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Input.h"
#include "game/level/EffectManager.h"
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

// A tap on the turn's first open card, before its pair is open, is answered on screen: the
// card shakes and the board asks for the other card, in the frame the player sees.
TEST_F(GameSceneRenderTest, AnOpenCardWaitingForItsPairShakesAndAsksForTheOther) {
    scenario::FloorDriver d(0, 2, 5);
    d.Step(7.6f);
    ASSERT_TRUE(d.Settle());
    const std::vector<size_t> at = d.Occupied();
    ASSERT_TRUE(d.Open(at[0]));
    game::Tile* card = d.CardAt(at[0]);
    ASSERT_TRUE(card->isOpen);
    ASSERT_FALSE(card->interactable);
    ASSERT_TRUE(d.TapCard(*card));
    d.Step(0.1f);
    EXPECT_NE(card->body->localRotation.z, 0.0f) << "the card shakes";
    Shot(d, "open_more");

    // The message is what the frame shows over the board: drawn without it, the frame differs.
    engine::SceneObject& effects = game::EffectManager::Instance()->Owner();
    engine::SceneObject* message = nullptr;
    for (const auto& child : effects.Children()) {
        const auto* text = child->GetComponent<engine::WorldText>();
        if (text && text->GetText().find("Open one more card") != std::string::npos) {
            message = child.get();
        }
    }
    ASSERT_NE(message, nullptr) << "no message floats";
    const engine::Vec2 c = engine::Camera::Main()->WorldToCanvasPoint(message->WorldPosition());
    const auto band = [&] {
        std::vector<Rgba> samples;
        for (float sy = c.y - 60; sy <= c.y + 60; sy += 6) {
            for (float sx = 40; sx < 1040; sx += 6) {
                samples.push_back(At(sx, sy));
            }
        }
        return samples;
    };
    const std::vector<Rgba> with = band();
    message->SetActive(false);
    Frame(d.World());
    const std::vector<Rgba> without = band();
    message->SetActive(true);
    int differing = 0;
    for (size_t i = 0; i < with.size(); ++i) {
        differing += Near(with[i], without[i], 40) ? 0 : 1;
    }
    EXPECT_GT(differing, 150) << "the message is covered or off the screen";

    d.Step(2.0f);
    EXPECT_EQ(card->body->localRotation.z, 0.0f) << "and comes to rest";
    EXPECT_TRUE(card->isOpen);
}

// Played by keys, what has the focus is framed in gold in the frame drawn.
TEST_F(GameSceneRenderTest, TheKeyboardFocusIsFramedOnScreen) {
    scenario::FloorDriver d(0, 2, 5);
    d.Step(7.6f);
    ASSERT_TRUE(d.Settle());
    engine::KeyboardFocus& focus = engine::Input::Current().Focus();
    Frame(d.World());
    ASSERT_FALSE(focus.FocusRect());
    focus.Move(engine::KeyboardFocus::Direction::Down);
    const std::optional<engine::Rect> r = focus.FocusRect();
    ASSERT_TRUE(r);
    Frame(d.World());
    Shot(d, "focus");
    const float k = engine::KeyboardFocus::kFrame;
    const Rgba gold{255, 217, 77, 255};
    for (const engine::Vec2 p : {engine::Vec2{r->x - k / 2, r->Center().y},
                                 engine::Vec2{r->x + r->w + k / 2, r->Center().y},
                                 engine::Vec2{r->Center().x, r->y - k / 2}}) {
        EXPECT_TRUE(Near(At(p.x, p.y), gold, 12)) << Describe(At(p.x, p.y));
    }
    focus.Hide();
    Frame(d.World());
    EXPECT_FALSE(Near(At(r->x - k / 2, r->Center().y), gold, 12)) << "hidden, no frame";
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
    EXPECT_TRUE(d.CardAt(4)->interactable);
}

}  // namespace
}  // namespace sdltest
