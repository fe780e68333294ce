// The bot over many floors: what the world holds between floors stays the same (no scene
// object, routine or tween outlives its floor), and between floors it spends its coins on the
// upgrades a sensible player would buy, through the same purchase the windows make.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/services/TestServices.h"
#include "engine/ui/Input.h"
#include "game/Game.h"
#include "game/inventory/InventoryHelper.h"
#include "game/level/AutoPlayer.h"
#include "game/level/BotShopping.h"
#include "game/progression/CharacterManager.h"
#include "game/progression/MoneyManager.h"
#include "game/progression/TasksAndIndexes.h"
#include "game/progression/WeaponManager.h"

namespace {

TEST(AutoPlayerGrowth, TwentyFloorsLeaveTheWorldAsTheFirstDidAndTheUpgradesAreSaved) {
    engine::TestServices services(TORCHDEEP_DATA_DIR, 11);
    game::TasksAndIndexes::CURRENT_TASK.clear();
    game::StartOnFloor(0, 0);
    engine::World world;
    engine::Input input;
    world.Scenes().LoadScene(game::RegisterScenes(world));
    std::ostringstream out;
    game::AutoPlayer bot(world, out);
    ASSERT_EQ(bot.Run(20), 0) << out.str();

    std::vector<nlohmann::json> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    ASSERT_EQ(lines.size(), 20u) << out.str();
    int weaponLevel = 0;
    int heroLevel = 0;
    for (const nlohmann::json& line : lines) {
        EXPECT_EQ(line["objects"], lines[0]["objects"]) << line.dump();
        EXPECT_EQ(line["routines"], lines[0]["routines"]) << line.dump();
        EXPECT_EQ(line["tweens"], lines[0]["tweens"]) << line.dump();
        for (const auto& item : line["bought"]) {
            std::istringstream words(item.get<std::string>());
            std::string what, asset;
            int level = 0;
            words >> what >> asset >> level;
            (what == "hero" ? heroLevel : weaponLevel) = level;
        }
    }
    // Twenty floors pay for a few upgrades, and the save holds what the lines say was bought.
    EXPECT_GT(weaponLevel + heroLevel, 1) << out.str();
    // Growing as it goes, the bot gets through the first dungeon in them (a careful player can).
    EXPECT_GE(lines.back()["dungeon"].get<int>(), 1) << out.str();
    EXPECT_EQ(services.prefs.GetInt("Weapon_Upgrade_Level_Sword", 0), weaponLevel);
    EXPECT_EQ(services.prefs.GetInt("Character_Coins_Upgrade_Level_Base", 0), heroLevel);
}

// Base hero upgrades: 50, 100 coins and 1, 2 runes; sword upgrades: 40, 90 coins, the last 400;
// the first Fireball upgrade: 60 coins and 2 common scrolls, the second 150 and 4.
TEST(AutoPlayerGrowth, BuysTheCheaperUpgradeWhileTheCoinsLast) {
    struct Case {
        const char* name;
        int coins, runes, scrolls;
        int heroLevel, swordLevel;
        bool lost;
        std::vector<std::string> bought;
        int coinsLeft, runesLeft;
    };
    const std::vector<Case> cases = {
        {"nothing affordable", 39, 5, 0, 0, 0, true, {}, 39, 5},
        {"the sword first, the hero waits for runes",
         100,
         0,
         0,
         0,
         0,
         false,
         {"weapon Sword 1"},
         60,
         0},
        {"a lost floor buys the hero without runes",
         100,
         0,
         0,
         0,
         0,
         true,
         {"weapon Sword 1", "hero Base 1 no runes"},
         10,
         0},
        {"with runes both, the cheaper first",
         300,
         3,
         0,
         0,
         0,
         false,
         {"weapon Sword 1", "hero Base 1", "weapon Sword 2", "hero Base 2"},
         20,
         0},
        {"a spell upgrade with the scrolls there are",
         250,
         0,
         5,
         5,
         5,
         false,
         {"spell Fireball 1"},
         190,
         0},
        {"no spell upgrade with the coins the sword needs", 200, 0, 5, 5, 4, false, {}, 200, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::TestServices services(TORCHDEEP_DATA_DIR, 1);
        services.prefs.SetString("First run", "Passed");
        services.prefs.SetInt("Coins Amount", c.coins);
        services.prefs.SetInt("Runes Amount", c.runes);
        services.prefs.SetInt("INVENTORY_ITEM_CommonScroll", c.scrolls);
        services.prefs.SetInt("Character_Coins_Upgrade_Level_Base", c.heroLevel);
        services.prefs.SetInt("Weapon_Upgrade_Level_Sword", c.swordLevel);
        services.prefs.SetString("SPELL_ITEM_Fireball", "");
        services.prefs.SetString("CHOSEN_SPELL_0_Fireball", "");
        game::TasksAndIndexes::CURRENT_TASK.clear();
        engine::World world;
        engine::Input input;
        world.Scenes().LoadScene(game::RegisterScenes(world));
        ASSERT_TRUE(world.StepUntil(
            [] {
                return game::MoneyManager::Instance() && game::CharacterManager::Instance() &&
                       game::WeaponManager::Instance() && game::InventoryHelper::Instance();
            },
            600));
        EXPECT_EQ(game::BuyUpgradesBetweenFloors(c.lost).items, c.bought);
        EXPECT_EQ(game::MoneyManager::Instance()->GetCoinsAmount(), c.coinsLeft);
        EXPECT_EQ(game::MoneyManager::Instance()->GetRunesAmount(), c.runesLeft);
        EXPECT_EQ(game::InventoryHelper::Instance()->GetItemCountByName("CommonScroll"),
                  c.scrolls - (c.bought == std::vector<std::string>{"spell Fireball 1"} ? 2 : 0));
    }
}

}  // namespace
