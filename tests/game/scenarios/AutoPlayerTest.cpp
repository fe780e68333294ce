// The bot plays packaged floors through taps: every floor ends, one JSON line each, the same
// lines for the same seed.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/World.h"
#include "engine/services/TestServices.h"
#include "engine/ui/Input.h"
#include "game/Game.h"
#include "game/level/AutoPlayer.h"
#include "game/progression/TasksAndIndexes.h"

namespace {

// From the first floor, or with `firstStart` as a new installation starts: with the tutorial.
std::string Play(int floors, std::uint64_t seed, int* result, bool firstStart = false) {
    engine::TestServices services(TORCHDEEP_DATA_DIR, seed);
    game::TasksAndIndexes::CURRENT_TASK.clear();
    if (!firstStart) {
        game::StartOnFloor(0, 0);
    }
    engine::World world;
    engine::Input input;
    world.Scenes().LoadScene(game::RegisterScenes(world));
    std::ostringstream out;
    game::AutoPlayer bot(world, out);
    *result = bot.Run(floors);
    return out.str();
}

TEST(AutoPlayer, PlaysFloorsToTheirEndTheSameWayForOneSeed) {
    int result = -1;
    const std::string lines = Play(6, 7, &result);
    EXPECT_EQ(result, 0) << lines;
    EXPECT_EQ(lines.find("stuck"), std::string::npos) << lines;
    int count = 0;
    for (size_t at = lines.find("\"result\""); at != std::string::npos;
         at = lines.find("\"result\"", at + 1)) {
        ++count;
    }
    EXPECT_EQ(count, 6) << lines;
    int again = -1;
    EXPECT_EQ(Play(6, 7, &again), lines);
}

// On a first start the bot follows the tutorial's finger through every step to its win, then
// goes on to the first floor.
TEST(AutoPlayer, AFirstStartPassesTheTutorialByFollowingItsFinger) {
    for (std::uint64_t seed : {2u, 3u, 11u}) {
        int result = -1;
        const std::string lines = Play(3, seed, &result, true);
        EXPECT_EQ(result, 0) << lines;
        EXPECT_EQ(lines.find("stuck"), std::string::npos) << lines;
        EXPECT_EQ(lines.rfind("{\"dungeon\":-1,\"floor\":-1,\"result\":\"win\"", 0), 0u) << lines;
        EXPECT_NE(lines.find("{\"dungeon\":0,\"floor\":0,"), std::string::npos) << lines;
    }
}

}  // namespace
