// The board's one rule of taps, held at the moments where remembered flags used to go wrong:
// the boss's entrance, a pause over a merge or over a half-opened turn, the slime puddle's
// exchange with an empty deck; and the deal's showing of every card.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/board/TileHandler.h"
#include "game/level/MessageWindow.h"
#include "game/scenarios/FloorDriver.h"

namespace {

using scenario::FixtureCards;
using scenario::FloorDriver;

// The start-of-floor shuffle of a fixture floor of few cards, and its last flips.
constexpr float kStartShuffle = 7.3f;

// The back key over the bare board pauses, a second press resumes; the board is let go a moment
// after.
void PauseAndResume(FloorDriver& d) {
    d.BackKey();
    ASSERT_TRUE(d.WaitForPanel("PauseWindow"));
    d.Step(0.5f);
    d.BackKey();
    d.Step(0.3f);
    ASSERT_FALSE(d.PanelOpen("PauseWindow"));
}

std::vector<size_t> OfKind(FloorDriver& d, game::TileType kind) {
    std::vector<size_t> out;
    for (size_t i : d.Occupied()) {
        if (d.CardAt(i)->GetTileModel()->TileData()->TileType() == kind) {
            out.push_back(i);
        }
    }
    return out;
}

struct Case {
    const char* name;
    std::function<game::Level&(FixtureCards&)> floor;
    std::function<void(FloorDriver&)> play;
};

TEST(TapRule, NoMomentOfAFloorLeavesAWrongCardUsableOrTheBoardDead) {
    const std::vector<Case> cases = {
        {"the boss takes no tap during its entrance and a fight's punch leaves its scale alone",
         [](FixtureCards& c) -> game::Level& {
             game::Level& f = c.Floor();
             f.monstersCount = 1;
             f.monsterDatas = {c.Monster("Rat", 1, 0)};  // no loot: no window after the kill
             f.bossData = c.Monster("King", 50, 1, nullptr, true, {"Kneel!"});
             return f;
         },
         [](FloorDriver& d) {
             const size_t rat = d.Occupied().at(0);
             ASSERT_TRUE(d.Open(rat));
             ASSERT_TRUE(d.TapPosition(rat));
             d.Step(1.0f / 60);
             game::Tile* boss = d.CardAt(4);
             ASSERT_NE(boss, nullptr);
             const float health = d.Hero().health;
             auto* king = dynamic_cast<game::MonsterModel*>(boss->GetTileModel());
             // From its deal to the moment it is usable (1 + 3.3 s) no tap reaches it.
             for (float t = 0; t < 4.2f; t += 0.3f) {
                 SCOPED_TRACE(testing::Message() << t << " s into the entrance");
                 EXPECT_EQ(d.Board().Judge(*boss), game::TapVerdict::NotInPlay);
                 d.TapCard(*boss);
                 EXPECT_EQ(king->health, 50);
                 d.Step(0.3f);
             }
             ASSERT_TRUE(d.Settle());
             EXPECT_NEAR(boss->Owner().localScale.x, 1.2f, 1e-4f);
             EXPECT_TRUE(boss->speechContainer->Owner().ActiveSelf());
             EXPECT_EQ(d.Hero().health, health);
             ASSERT_TRUE(d.Board().CanApply(*boss));
             ASSERT_TRUE(d.TapCard(*boss));  // a blow: the card's effects object is punched
             EXPECT_LT(king->health, 50);
             d.Step(0.05f);
             EXPECT_NEAR(boss->Owner().localScale.x, 1.2f, 1e-4f);
             EXPECT_LT(boss->EffectsRoot().localScale.x, 1.0f);
             ASSERT_TRUE(d.TapCard(*boss));  // a second punch on the first keeps its rest
             d.Step(0.5f);
             EXPECT_NEAR(boss->EffectsRoot().localScale.x, 1.0f, 1e-4f);
             EXPECT_NEAR(boss->Owner().localScale.x, 1.2f, 1e-4f);
         }},
        {"a pause over a merge leaves the merging cards out of play",
         [](FixtureCards& c) -> game::Level& {
             game::Level& f = c.Floor();
             const game::MonsterData* giant = c.Monster("Giant", 9, 1);
             f.monstersCount = 2;
             f.monsterDatas = {c.Monster("Goblin", 2, 1, giant)};
             f.chests = 3;
             f.chestsDatas = {c.Chest("Box")};
             return f;
         },
         [](FloorDriver& d) {
             const std::vector<size_t> pair = OfKind(d, game::TileType::Monster);
             ASSERT_EQ(pair.size(), 2u);
             game::Tile* a = d.CardAt(pair[0]);
             game::Tile* b = d.CardAt(pair[1]);
             ASSERT_TRUE(d.Open(pair[0]));
             ASSERT_TRUE(d.Open(pair[1]));
             d.Step(0.2f);
             ASSERT_EQ(d.Board().Phase(), game::BoardPhase::Merging);
             PauseAndResume(d);
             ASSERT_EQ(d.Board().Phase(), game::BoardPhase::Merging);
             const float health = d.Hero().health;
             for (game::Tile* t : {a, b}) {
                 EXPECT_FALSE(d.Board().CanApply(*t));
                 d.TapCard(*t);
             }
             const size_t chest = OfKind(d, game::TileType::Chest).at(0);
             d.TapPosition(chest);
             EXPECT_EQ(d.Hero().health, health);  // no fight
             ASSERT_TRUE(d.Settle());
             EXPECT_EQ(d.Board().GetTileHandler()->appliedCount, 0);
             EXPECT_EQ(d.Turns().openedTiles, 0);
             EXPECT_EQ(d.Occupied().size(), 4u);  // the merged card dealt into a freed place
             EXPECT_EQ(d.DeckCounter(), "x0");
         }},
        {"a pause with one card of a full board open keeps it waiting for the second",
         [](FixtureCards& c) -> game::Level& {
             game::Level& f = c.Floor();
             f.chests = 14;
             f.chestsDatas = {c.Chest("Box")};
             return f;
         },
         [](FloorDriver& d) {
             const std::vector<size_t> at = d.Occupied();
             ASSERT_EQ(at.size(), 12u);
             ASSERT_TRUE(d.Open(at[0]));
             PauseAndResume(d);
             EXPECT_EQ(d.Board().Judge(*d.CardAt(at[0])), game::TapVerdict::WaitsForSecond);
             d.TapPosition(at[0]);
             d.Step(1.0f / 60);
             EXPECT_FALSE(d.LootOpen());
             ASSERT_TRUE(d.Open(at[1]));
             EXPECT_TRUE(d.Board().CanApply(*d.CardAt(at[0])));
             EXPECT_TRUE(d.Board().CanApply(*d.CardAt(at[1])));
         }},
        {"a pause with the turn's two cards open keeps a third one shut",
         [](FixtureCards& c) -> game::Level& {
             game::Level& f = c.Floor();
             f.chests = 5;
             f.chestsDatas = {c.Chest("Box")};
             return f;
         },
         [](FloorDriver& d) {
             const std::vector<size_t> at = d.Occupied();
             ASSERT_TRUE(d.Open(at[0]));
             ASSERT_TRUE(d.Open(at[1]));
             PauseAndResume(d);
             EXPECT_FALSE(d.Board().TilesOpenAllowed());
             EXPECT_EQ(d.Board().Judge(*d.CardAt(at[2])), game::TapVerdict::OpeningsSpent);
             d.Open(at[2]);
             EXPECT_FALSE(d.CardAt(at[2])->isOpen);
             EXPECT_EQ(d.Turns().openedTiles, 2);
             EXPECT_TRUE(d.Board().CanApply(*d.CardAt(at[0])));
         }},
        {"the slime puddle with an empty deck exchanges the next card with any other",
         [](FixtureCards& c) -> game::Level& {
             game::Level& f = c.Floor();
             f.chests = 4;
             f.chestsDatas = {c.Chest("Box")};
             f.traps = 1;
             f.trapsDatas = {c.Trap("Puddle", game::TrapName::SlimePuddle, {}, 0, 0)};
             return f;
         },
         [](FloorDriver& d) {
             ASSERT_TRUE(d.Board().tilesToSpawn.empty());
             const size_t trap = OfKind(d, game::TileType::Trap).at(0);
             const size_t chest = OfKind(d, game::TileType::Chest).at(0);
             ASSERT_TRUE(d.Open(trap));
             ASSERT_TRUE(d.Open(chest));
             ASSERT_TRUE(d.TapPosition(trap));
             ASSERT_TRUE(d.TapButton("WindowButton1"));  // take it: the puddle waits
             game::Tile* applied = d.CardAt(chest);
             ASSERT_TRUE(d.TapPosition(chest));
             d.Step(1.0f / 60);
             EXPECT_FALSE(d.LootOpen());  // exchanged, not searched
             EXPECT_TRUE(d.Board().GetTileHandler()->trapsToApply.empty());
             // Nothing takes a tap while the two cards change places.
             EXPECT_EQ(d.Board().Judge(*d.CardAt(OfKind(d, game::TileType::Chest).back())),
                       game::TapVerdict::Exchanging);
             d.Step(1.1f);
             game::Tile* arrived = d.CardAt(chest);
             ASSERT_NE(arrived, nullptr);
             EXPECT_NE(arrived, applied);
             EXPECT_FALSE(applied->isOpen);
             EXPECT_TRUE(arrived->isOpen);
             EXPECT_TRUE(d.Board().CanApply(*arrived));
             EXPECT_TRUE(d.BoardIsSound());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixtureCards cards;
        game::Level& floor = c.floor(cards);
        FloorDriver d(0, 0, 3, &floor);
        d.Step(kStartShuffle);
        ASSERT_TRUE(d.Settle());
        c.play(d);
        EXPECT_TRUE(d.BoardIsSound());
        // Whatever happened, the floor plays on to its end, and whenever nothing runs and no
        // window is up some card takes a tap.
        int dead = 0;
        EXPECT_TRUE(d.PlayToEnd(600, &dead));
        EXPECT_EQ(dead, 0) << "frames with nothing to tap";
    }
}

// A long deal lands its last card after the usual five seconds: the showing waits for it, so
// every card is seen face up before the shuffle.
TEST(TapRule, TheShowingWaitsForTheLastDealtCard) {
    FixtureCards cards;
    game::Level& floor = cards.Floor();
    floor.chests = 12;
    floor.chestsDatas = {cards.Chest("Box")};
    FloorDriver d(0, 0, 1, &floor);
    ASSERT_EQ(d.PositionCount(), 12u);
    ASSERT_TRUE(d.World().StepUntil(
        [&] {
            for (const auto& t : d.Board().spawnedTiles) {
                if (t && t->isOpen) {
                    return true;
                }
            }
            return false;
        },
        900));
    d.Step(0.35f);  // the showing's flips
    ASSERT_EQ(d.Occupied().size(), 12u);
    for (size_t i : d.Occupied()) {
        EXPECT_TRUE(d.CardAt(i)->isOpen) << "card at " << i << " was never shown";
    }
    ASSERT_TRUE(d.Settle());
    for (size_t i : d.Occupied()) {
        EXPECT_FALSE(d.CardAt(i)->isOpen) << i;
    }
    EXPECT_TRUE(d.Board().TilesOpenAllowed());
}

}  // namespace
