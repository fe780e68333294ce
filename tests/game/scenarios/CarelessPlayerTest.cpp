// Hostile play: the bot with a careless player beside it (taps anywhere, double taps, long
// presses, the back key, pause, the bag and the diary, windows closed as they come up) on every
// packaged floor and the tutorial, the board's rules checked after every frame; and the checks
// themselves, which must see a board that takes no tap.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/services/TestServices.h"
#include "engine/ui/Input.h"
#include "game/Game.h"
#include "game/level/AutoPlayer.h"
#include "game/level/BoardWatch.h"
#include "game/level/CarelessPlayer.h"
#include "game/progression/TasksAndIndexes.h"
#include "game/scenarios/FloorDriver.h"
#include "game/scenes/GameContent.h"

namespace {

// One floor played carelessly by a player who has bought every upgrade (so a floor is quick);
// `dungeon` < 0: a new installation's first start, the tutorial.
std::string PlayCarelessly(int dungeon, int floor, std::uint64_t seed, int* result) {
    engine::TestServices services(TORCHDEEP_DATA_DIR, seed);
    services.prefs.SetInt("Character_Coins_Upgrade_Level_Base", 1000);
    services.prefs.SetInt("Weapon_Upgrade_Level_Sword", 1000);
    game::TasksAndIndexes::CURRENT_TASK.clear();
    if (dungeon >= 0) {
        game::StartOnFloor(dungeon, floor);
    }
    engine::World world;
    engine::Input input;
    world.Scenes().LoadScene(game::RegisterScenes(world));
    std::ostringstream out;
    game::AutoPlayer bot(world, out);
    game::CarelessPlayer pranks(seed * 977 + 13);
    bot.PlayCarelessly(&pranks);
    *result = bot.Run(1);
    return out.str();
}

TEST(CarelessPlayer, EveryPackagedFloorAndTheTutorialEndWithTheBoardsRulesHeld) {
    if (!scenario::kBoardJudgesTaps) {
        GTEST_SKIP() << scenario::kWaitsForTheTapRule;
    }
    int result = -1;
    std::string lines = PlayCarelessly(-1, 0, 1, &result);
    EXPECT_EQ(result, 0) << "the tutorial: " << lines;
    EXPECT_NE(lines.find("\"result\""), std::string::npos) << lines;
    std::vector<size_t> floorsOf;
    {
        engine::TestServices services(TORCHDEEP_DATA_DIR);
        game::GameContent::Load(services.assets.value());
        for (int dungeon = 0; dungeon < 3; ++dungeon) {
            floorsOf.push_back(game::GameContent::Get().DungeonLevels(dungeon).size());
        }
    }
    for (int dungeon = 0; dungeon < 3; ++dungeon) {
        const size_t floors = floorsOf[static_cast<size_t>(dungeon)];
        for (size_t floor = 0; floor < floors; ++floor) {
            SCOPED_TRACE("floor " + std::to_string(dungeon) + ":" + std::to_string(floor));
            lines = PlayCarelessly(dungeon, static_cast<int>(floor), 2 + floor, &result);
            EXPECT_EQ(result, 0) << lines;
            EXPECT_NE(lines.find("\"result\""), std::string::npos) << lines;
        }
    }
}

// A board whose every card is held back (here by the tutorial's block, outside the tutorial):
// quiet, nothing to tap. Under a window or while cards move it is not stuck.
TEST(CarelessPlayer, TheChecksSeeABoardThatTakesNoTap) {
    scenario::FloorDriver d(0, 0, 3);
    d.Step(7.3f);
    ASSERT_TRUE(d.Settle());
    game::BoardWatch watch;
    d.Step(1);
    EXPECT_FALSE(game::BoardWatch::Stuck(d.World())) << game::BoardWatch::Describe();
    EXPECT_EQ(watch.Check(d.World()), "");

    d.Board().BlockAllTilesExcept({});
    d.Step(1);
    EXPECT_TRUE(game::BoardWatch::Stuck(d.World())) << game::BoardWatch::Describe();
    d.BackKey();
    ASSERT_TRUE(d.WaitForPanel("PauseWindow"));
    EXPECT_FALSE(game::BoardWatch::Stuck(d.World())) << "a window is up";
    d.BackKey();
    d.Step(1);
    const std::string broken = watch.Check(d.World());
    EXPECT_NE(broken.find("\"rule\":\"no card takes a tap\""), std::string::npos) << broken;

    d.Board().UnblockAllTutorialBlocked();
    d.Step(1.0f / 60);
    EXPECT_FALSE(game::BoardWatch::Stuck(d.World()));
}

// The counting rules: a card applied a second time, or applied while it merges, is seen at once.
TEST(CarelessPlayer, TheChecksSeeACardCountedTwice) {
    struct Case {
        const char* what;
        // Brings the board to the fault on `card` and returns the rule the check must name.
        std::function<const char*(scenario::FloorDriver&, game::Tile*& card)> fault;
    };
    const Case cases[] = {
        {"applied twice",
         [](scenario::FloorDriver& d, game::Tile*& card) {
             card = d.CardAt(d.Occupied().at(0));
             game::TileController::OnTileApplied.Invoke(*card);
             return "a card applied twice";
         }},
        {"applied while it merges",
         [](scenario::FloorDriver& d, game::Tile*& card) {
             // Every card here is a monster that merges with any other: the two opened do.
             d.Open(d.Occupied().at(0));
             d.Open(d.Occupied().at(1));
             d.Step(1.0f / 60);
             card = d.Board().openedTiles.at(0).Get();
             return "a card applied and merged";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scenario::FixtureCards cards;
        game::Level& floor = cards.Floor();
        const game::MonsterData* giant = cards.Monster("Giant", 1, 1);
        floor.monstersCount = 6;
        floor.monsterDatas = {cards.Monster("Goblin", 1, 1, giant)};
        scenario::FloorDriver d(0, 0, 3, &floor);
        d.Step(7.3f);
        ASSERT_TRUE(d.Settle());
        game::BoardWatch watch;
        EXPECT_EQ(watch.Check(d.World()), "");
        game::Tile* card = nullptr;
        const char* rule = c.fault(d, card);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(watch.Check(d.World()), "") << "nothing counted twice yet";
        game::TileController::OnTileApplied.Invoke(*card);
        const std::string broken = watch.Check(d.World());
        EXPECT_NE(broken.find(rule), std::string::npos) << broken;
    }
}

}  // namespace
