// Taps where a player should not tap, at each long moment of a floor: double taps, taps on the
// cards under and beside, the back key. The floor must stay sound and still play to its end.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/scenarios/FloorDriver.h"

namespace {

using scenario::FixtureCards;
using scenario::FloorDriver;

struct Moment {
    const char* name;
    // Brings the floor to the moment; returns the positions to hammer.
    std::function<std::vector<size_t>(FloorDriver&)> reach;
};

// Every position, twice over, then the back key twice. The back key over the bare board pauses
// the game (time stands still and no card opens) and a second press resumes it.
void Hammer(FloorDriver& d, const std::vector<size_t>& at) {
    for (int round = 0; round < 2; ++round) {
        for (size_t i : at) {
            d.TapPosition(i);
            d.TapPosition(i);
        }
        d.Step(1.0f / 60);
    }
    d.BackKey();
    if (d.WaitForPanel("PauseWindow")) {
        EXPECT_EQ(d.World().GetClock().TimeScale(), 0);
        EXPECT_FALSE(d.Board().TilesOpenAllowed());
        d.BackKey();
        d.Step(1.0f / 60);
        EXPECT_FALSE(d.PanelOpen("PauseWindow"));
        EXPECT_EQ(d.World().GetClock().TimeScale(), 1);
    }
}

// Opens the first two face-down monsters: on this floor they always merge.
void OpenTwoMonsters(FloorDriver& d) {
    int opened = 0;
    for (size_t i : d.Occupied()) {
        if (opened < 2 &&
            d.CardAt(i)->GetTileModel()->TileData()->TileType() == game::TileType::Monster) {
            d.Open(i);
            ++opened;
        }
    }
}

std::vector<size_t> All(FloorDriver& d) {
    std::vector<size_t> all(d.PositionCount());
    for (size_t i = 0; i < all.size(); ++i) {
        all[i] = i;
    }
    return all;
}

TEST(HostileInput, EachLongMomentSurvivesStrayTaps) {
    const std::vector<Moment> moments = {
        {"the deal",
         [](FloorDriver& d) {
             d.Step(1.2f);
             return All(d);
         }},
        {"the start shuffle",
         [](FloorDriver& d) {
             d.Step(7.0f);
             return All(d);
         }},
        {"a card's flip",
         [](FloorDriver& d) {
             d.Step(7.6f);
             d.Settle();
             const size_t first = d.Occupied().at(0);
             d.TapPosition(first);
             d.Step(0.1f);
             return std::vector<size_t>{first, d.Occupied().at(1)};
         }},
        {"a merge",
         [](FloorDriver& d) {
             d.Step(7.6f);
             d.Settle();
             OpenTwoMonsters(d);
             d.Step(0.5f);
             return All(d);
         }},
        {"the turn shuffle",
         [](FloorDriver& d) {
             d.Step(7.6f);
             d.Settle();
             OpenTwoMonsters(d);
             d.Step(3.0f);  // the merge has ended the turn; its shuffle runs
             return All(d);
         }},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.name);
        FixtureCards cards;
        game::Level& floor = cards.Floor();
        const game::MonsterData* result = cards.Monster("Giant", 1, 1);
        floor.monstersCount = 6;
        floor.monsterDatas = {cards.Monster("Goblin", 1, 1, result),
                              cards.Monster("Orc", 1, 1, result)};
        floor.chests = 2;
        floor.chestsDatas = {cards.Chest("Box")};
        floor.bossData = cards.Monster("King", 2, 1, nullptr, true);
        FloorDriver d(0, 0, 11, &floor);
        const std::vector<size_t> at = m.reach(d);
        const int applied = d.Board().GetTileHandler()->appliedCount;
        Hammer(d, at);
        EXPECT_TRUE(d.BoardIsSound());
        EXPECT_FALSE(d.WindowOpen() && d.World().GetClock().TimeScale() != 0);
        // Stray taps on cards that were not usable apply nothing and open no window.
        EXPECT_EQ(d.Board().GetTileHandler()->appliedCount, applied);
        EXPECT_FALSE(d.WindowOpen());
        int dead = 0;
        ASSERT_TRUE(d.PlayToEnd(600, &dead));
        EXPECT_EQ(dead, 0) << "frames with nothing to tap";
        EXPECT_TRUE(d.BoardIsSound());
    }
}

TEST(HostileInput, TheBossEntranceAndItsDeathIgnoreStrayTaps) {
    FixtureCards cards;
    game::Level& floor = cards.Floor();
    floor.chests = 1;
    floor.chestsDatas = {cards.Chest("Box")};
    floor.bossData = cards.Monster("King", 1, 1, nullptr, true);
    FloorDriver d(0, 0, 2, &floor);
    d.Step(7.6f);
    ASSERT_TRUE(d.Settle());
    const size_t chest = d.Occupied().at(0);
    ASSERT_TRUE(d.Open(chest));
    ASSERT_TRUE(d.TapPosition(chest));
    ASSERT_TRUE(d.TakeLoot());
    EXPECT_FALSE(d.TapWindowButton("BtnOk"));  // the window is gone
    d.Step(1.5f);
    const float health = d.Hero().health;
    Hammer(d, All(d));  // during the entrance
    EXPECT_EQ(d.Hero().health, health);
    d.Step(4.0f);
    ASSERT_TRUE(d.TapPosition(4));  // the killing blow
    Hammer(d, All(d));              // during the death sequence
    EXPECT_EQ(d.Hero().health, health - 1);
    d.Step(4.5f);
    EXPECT_EQ(d.Level().GetState(), game::LevelManager::State::Won);
    EXPECT_TRUE(d.WaitForPanel("WinPanel"));
    EXPECT_TRUE(d.BoardIsSound());
}

TEST(HostileInput, ADoubleTapOnAWindowButtonClosesOnlyThatWindow) {
    FixtureCards cards;
    game::Level& floor = cards.Floor();
    floor.chests = 3;
    floor.chestsDatas = {cards.Chest("Box")};
    FloorDriver d(0, 0, 2, &floor);
    d.Step(7.6f);
    ASSERT_TRUE(d.Settle());
    const std::vector<size_t> at = d.Occupied();
    ASSERT_TRUE(d.Open(at[0]));
    ASSERT_TRUE(d.Open(at[1]));
    ASSERT_TRUE(d.TapPosition(at[0]));
    d.Step(1.0f / 60);
    ASSERT_TRUE(d.LootOpen());
    EXPECT_FALSE(d.TapPosition(at[1]));  // under the window: not reached
    engine::SceneObject* ok = d.FindIn(game::TasksAndIndexes::INVENTORY_SCENE_INDEX, "BtnOk");
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(engine::Tap(*ok));
    engine::Tap(*ok);  // the second tap of the same frame
    d.Step(1.0f / 60);
    EXPECT_FALSE(d.TapWindowButton("BtnOk"));
    EXPECT_FALSE(d.LootOpen());
    EXPECT_EQ(d.Turns().appliedTiles, 1);
    EXPECT_EQ(d.World().GetClock().TimeScale(), 1);
    EXPECT_TRUE(d.BoardIsSound());
}

// The back key closes a window with one way on, as its button would, and only once.
TEST(HostileInput, TheBackKeyClosesALootWindowButNotATrapsChoice) {
    FixtureCards cards;
    game::Level& floor = cards.Floor();
    floor.chests = 2;
    floor.traps = 1;
    floor.chestsDatas = {cards.Chest("Box")};
    floor.trapsDatas = {cards.Trap("Darts", game::TrapName::PressureTrap, {{"Damage", 1}}, 0, 0)};
    FloorDriver d(0, 0, 2, &floor);
    d.Step(7.6f);
    ASSERT_TRUE(d.Settle());
    size_t chest = 0;
    size_t trap = 0;
    for (size_t i : d.Occupied()) {
        (d.CardAt(i)->GetTileModel()->TileData()->TileType() == game::TileType::Trap ? trap
                                                                                     : chest) = i;
    }
    ASSERT_TRUE(d.Open(chest));
    ASSERT_TRUE(d.Open(trap));
    ASSERT_TRUE(d.TapPosition(chest));
    d.Step(1.0f / 60);
    ASSERT_TRUE(d.LootOpen());
    d.BackKey();
    d.BackKey();
    d.Step(1.0f / 60);
    EXPECT_FALSE(d.LootOpen());
    EXPECT_EQ(d.Turns().appliedTiles, 1);
    ASSERT_TRUE(d.TapPosition(trap));
    ASSERT_TRUE(d.WindowOpen());
    // The trap's window counts as a window on the stack: the key is not taken for the scene's
    // own (a pause) while it is up.
    int unanswered = 0;
    const engine::EventToken token =
        d.Stack().onBackWithNoWindow.Subscribe([&unanswered] { ++unanswered; });
    d.Step(1.0f / 60);
    EXPECT_TRUE(d.StackWindowOpen());
    d.BackKey();
    d.Step(1.0f / 60);
    EXPECT_EQ(unanswered, 0);
    d.Stack().onBackWithNoWindow.Unsubscribe(token);
    EXPECT_TRUE(d.WindowOpen());  // dodge or take it: the player has to choose
    EXPECT_EQ(d.World().GetClock().TimeScale(), 0);
    EXPECT_TRUE(d.BoardIsSound());
}

}  // namespace
