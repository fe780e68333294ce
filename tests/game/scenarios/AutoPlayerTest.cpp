// The bot plays packaged floors through taps: every floor ends, one JSON line each, the same
// lines for the same seed.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/core/World.h"
#include "engine/services/TestServices.h"
#include "engine/ui/Input.h"
#include "game/Game.h"
#include "game/level/AutoPlayer.h"
#include "game/progression/TasksAndIndexes.h"

namespace {

// From the first floor, or from floor `floor` of dungeon `dungeon`, or with `firstStart` as a new
// installation starts: with the tutorial. `strong`: a player who has bought every upgrade.
// `potions`: small heal potions in the bag at the start; what is left of them is written back.
std::string Play(int floors, std::uint64_t seed, int* result, bool firstStart = false,
                 int dungeon = 0, int floor = 0, bool strong = false, int* potions = nullptr) {
    engine::TestServices services(TORCHDEEP_DATA_DIR, seed);
    const std::string potionKey = "INVENTORY_ITEM_SmallHealPotion";
    if (potions) {
        services.prefs.SetInt(potionKey, *potions);
    }
    if (strong) {  // a player who has bought every upgrade (levels are held to their tables)
        services.prefs.SetInt("Character_Coins_Upgrade_Level_Base", 1000);
        services.prefs.SetInt("Weapon_Upgrade_Level_Sword", 1000);
        // ... and has come this far, so level select lists the floor.
        for (int d = 1; d <= dungeon; ++d) {
            services.prefs.SetString("Dungeon_" + std::to_string(d), "Unlocked");
        }
        for (int f = 0; f <= floor; ++f) {
            services.prefs.SetString(
                "Dungeon_" + std::to_string(dungeon) + "_Level_" + std::to_string(f), "Unlocked");
        }
    }
    game::TasksAndIndexes::CURRENT_TASK.clear();
    if (!firstStart) {
        game::StartOnFloor(dungeon, floor);
    }
    engine::World world;
    engine::Input input;
    world.Scenes().LoadScene(game::RegisterScenes(world));
    std::ostringstream out;
    game::AutoPlayer bot(world, out);
    *result = bot.Run(floors);
    if (potions) {
        *potions = services.prefs.GetInt(potionKey, 0);
    }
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

// The last floor of the last dungeon leads back to the menu: the bot takes the day's reward and
// plays on from level select.
// A hero brought low drinks the bag's potions, as a careful player does, and never at full
// health: on the first dungeon's sixth floor, hard for a starting hero, some are drunk.
TEST(AutoPlayer, ALowHeroDrinksTheBagsPotions) {
    int result = -1;
    int potions = 30;
    const std::string lines = Play(3, 5, &result, false, 0, 5, false, &potions);
    EXPECT_EQ(result, 0) << lines;
    EXPECT_LT(potions, 30) << lines;
    EXPECT_GT(potions, 0) << "drunk only when low, not all at once: " << lines;
}

TEST(AutoPlayer, AfterTheLastFloorItGoesOnFromTheMenu) {
    int result = -1;
    const std::string lines = Play(3, 5, &result, false, 2, 11, true);
    EXPECT_EQ(result, 0) << lines;
    EXPECT_EQ(lines.find("stuck"), std::string::npos) << lines;
    size_t count = 0;
    for (size_t at = lines.find("{\"dungeon\":2,\"floor\":11,"); at != std::string::npos;
         at = lines.find("{\"dungeon\":2,\"floor\":11,", at + 1)) {
        ++count;
    }
    EXPECT_EQ(count, 3u) << lines;
    EXPECT_NE(lines.find("\"result\":\"win\""), std::string::npos) << lines;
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
