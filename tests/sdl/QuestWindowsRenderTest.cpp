// The run's loot window and a quest conversation drawn over a floor in play, in both languages,
// with the real pictures and fonts. The frames are kept beside the test's output
// (quest_windows_*.png) to be looked at.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "PackagedSceneFixture.h"
#include "engine/render/FontMetrics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "game/scenarios/FloorDriver.h"
#include "game/scenes/GameContent.h"
#include "sdl/SdlFontMetrics.h"

namespace sdltest {
namespace {

class QuestWindowsRenderTest : public PackagedSceneFixture {
protected:
    // The hook holds a lambda with a reference to the test's local floor, which is already
    // destroyed when TearDown runs. Clearing it here, not at the end of the test body, also covers
    // a body that an ASSERT left early.
    void TearDown() override {
        scenario::FloorDriver::onFixtureScene = nullptr;
        PackagedSceneFixture::TearDown();
    }
    void Shot(scenario::FloorDriver& d, const std::string& name) {
        PackagedSceneFixture::Shot(d.World(), "quest_windows_" + name + ".png");
    }
    // Distinct colours on a grid of a canvas rectangle: a window with text and pictures shows many.
    int Colours(engine::Rect r) {
        std::set<std::uint32_t> seen;
        // Steps of 8 canvas units are 4 frame pixels at the fixture's scale of 0.5. The loot
        // rectangle of 880 by 700 therefore gives 110 columns and 88 rows, 9680 samples. Colours
        // are compared exactly, without the coarse levels of DistinctColours(), so smoothed text
        // edges add to the count.
        for (float y = r.y; y < r.y + r.h; y += 8) {
            for (float x = r.x; x < r.x + r.w; x += 8) {
                const Rgba c = At(x, y);
                seen.insert(static_cast<std::uint32_t>((c.r << 16) | (c.g << 8) | c.b));
            }
        }
        return static_cast<int>(seen.size());
    }
};

TEST_F(QuestWindowsRenderTest, ALootWindowAndAConversationOverTheBoardInBothLanguages) {
    scenario::FixtureCards cards;
    game::Level& floor = cards.Floor();
    // The cast is needed because the hook below writes the chest's contents through this pointer.
    auto* chest = const_cast<game::ChestData*>(cards.Chest("Chest"));
    floor.chests = 5;
    floor.chestsDatas = {chest};
    // Installed before a driver exists and used for both languages. It assigns whole lists instead
    // of appending, so running it again leaves the same quest and loot.
    scenario::FloorDriver::onFixtureScene = [&floor, chest] {
        const auto& defs = game::GameContent::Get();
        floor.questDatas = {defs.Find<game::QuestData>("WoundedWolfKid")};
        chest->datas = {{game::PileItemType::InventoryItem,
                         {100, 100},
                         {2, 2},
                         defs.Find<game::InventoryItemData>("HealHerbs")},
                        {game::PileItemType::Coin,
                         {100, 100},
                         {15, 15},
                         defs.Find<game::InventoryItemData>("Coin")}};
    };
    for (const char* language : {"en", "ru"}) {
        SCOPED_TRACE(language);
        scenario::FloorDriver d(0, 0, 3, &floor);
        d.Device().language = language;
        d.Restart();
        d.Step(7.6f);
        ASSERT_TRUE(d.Settle());
        std::optional<size_t> npc;
        std::vector<size_t> chests;
        for (size_t i : d.Occupied()) {
            const game::TileType kind = d.CardAt(i)->GetTileModel()->TileData()->TileType();
            if (kind == game::TileType::NPC) {
                // The floor is given just chests and one quest, so a card that is not an NPC is
                // taken for a chest.
                npc = i;
            } else {
                chests.push_back(i);
            }
        }
        ASSERT_TRUE(npc);
        ASSERT_GE(chests.size(), 2u);
        // Both cards are opened before either is tapped, since a later tap on the opened card is
        // what brings up its window.
        ASSERT_TRUE(d.Open(chests[0]));
        ASSERT_TRUE(d.Open(*npc));
        ASSERT_TRUE(d.TapPosition(chests[0]));
        d.Step(0.3f);
        ASSERT_TRUE(d.LootOpen());
        Shot(d, std::string("loot_") + language);
        EXPECT_GT(Colours({100, 500, 880, 700}), 20);
        // The loot window has to be closed first, or it would still be up when the NPC is tapped.
        ASSERT_TRUE(d.TapWindowButton("BtnOk"));

        ASSERT_TRUE(d.TapPosition(*npc));
        d.Step(0.3f);
        ASSERT_TRUE(d.StoryOpen());
        Shot(d, std::string("conversation_") + language);
        EXPECT_GT(Colours({60, 1150, 960, 500}), 10);
    }
}

}  // namespace
}  // namespace sdltest
