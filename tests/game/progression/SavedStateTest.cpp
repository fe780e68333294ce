/*
 * Checks how progress is stored: coin and rune balances, the list kept as comma-separated numbers,
 * and the composed preference keys. The balance tests share a fixture that loads a scene holding a
 * MoneyManager, then seed the preference store directly and compare what the manager writes back
 * with what its getters report. The list and key tests need no world and call static helpers. Keys
 * are spelled out as literals, so renaming a constant's text fails here.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/services/TestServices.h"
#include "game/progression/MoneyManager.h"
#include "game/progression/NoRunesList.h"
#include "game/progression/PrefsNames.h"
#include "game/progression/TasksAndIndexes.h"

namespace {

using game::MoneyManager;
using game::NoRunesList;
using game::PrefsNames;

class MoneyManagerTest : public ::testing::Test {
protected:
    // Loading runs the callback and sets Instance() without a Step. GoogleTest builds a new
    // fixture for each test, so balances don't carry over.
    MoneyManagerTest() {
        world.Scenes().Register(3, "Persistent", [](engine::Scene& s) {
            s.CreateObject("money").AddComponent<MoneyManager>();
        });
        world.Scenes().LoadScene(3);
    }
    // Declared before world so it is built first and destroyed last; the manager's preferences
    // outlive the scene using them.
    engine::TestServices services;
    engine::World world;
};

TEST_F(MoneyManagerTest, NewInstallationHasNoMoney) {
    ASSERT_NE(MoneyManager::Instance(), nullptr);
    EXPECT_EQ(MoneyManager::Instance()->GetCoinsAmount(), 0);
    EXPECT_EQ(MoneyManager::Instance()->GetRunesAmount(), 0);
}

TEST_F(MoneyManagerTest, RunesAreMirroredIntoTheInventoryCountInOneCommit) {
    services.prefs.SetInt("Runes Amount", 2);
    // Counted after the seeding write, so only the commits made by ChangeRunes enter the
    // difference.
    const int commits = services.prefs.Commits();
    MoneyManager::Instance()->ChangeRunes(3);
    EXPECT_EQ(services.prefs.GetInt("Runes Amount", -1), 5);
    EXPECT_EQ(services.prefs.GetInt("INVENTORY_ITEM_Rune", -1), 5);
    EXPECT_EQ(services.prefs.Commits() - commits, 1);  // a kill cannot split the two
}

// Balances stop at the ends of the range instead of wrapping, and a balance stored below 0 (a
// hand-edited or damaged save) reads as 0 and earns from 0. Spending past the balance, which no
// caller does, still stores what it asked for.
TEST_F(MoneyManagerTest, BalancesNeitherWrapNorReadBelowZero) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // storedAfter and read differ when a balance is overspent: 30 - 50 stores -20, while the
    // getter gives 0.
    struct Case {
        int stored;
        int change;
        int storedAfter;
        int read;
    };
    // A negative stored balance counts as 0 before the change: -5 + 10 gives 10, not 5, and kMin +
    // 1 with -5 gives -5, so it can't underflow.
    const Case cases[] = {
        {kMax - 1, 5, kMax, kMax}, {kMax, kMax, kMax, kMax}, {kMax, -1, kMax - 1, kMax - 1},
        {30, -50, -20, 0},         {-5, 10, 10, 10},         {kMin, 0, 0, 0},
        {kMin + 1, -5, -5, 0},
    };
    MoneyManager& money = *MoneyManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + " + " + std::to_string(c.change));
        services.prefs.SetInt("Coins Amount", c.stored);
        services.prefs.SetInt("Runes Amount", c.stored);
        money.ChangeCoins(c.change);
        money.ChangeRunes(c.change);
        // The default of 1 matches no expected value, so a missing key fails instead of passing as
        // 0.
        EXPECT_EQ(services.prefs.GetInt("Coins Amount", 1), c.storedAfter);
        EXPECT_EQ(services.prefs.GetInt("Runes Amount", 1), c.storedAfter);
        EXPECT_EQ(money.GetCoinsAmount(), c.read);
        EXPECT_EQ(money.GetRunesAmount(), c.read);
        EXPECT_EQ(services.prefs.GetInt("INVENTORY_ITEM_Rune", 1), c.storedAfter);
    }
}

TEST_F(MoneyManagerTest, CoinsAreNotBoundedAndEveryReadGoesToTheStore) {
    services.prefs.SetInt("Coins Amount", 30);
    MoneyManager::Instance()->ChangeCoins(-50);
    EXPECT_EQ(services.prefs.GetInt("Coins Amount", 0), -20);
    services.prefs.SetInt("Coins Amount", 7);  // written behind the manager's back
    // A balance cached after the spend would read 0 here, not 7.
    EXPECT_EQ(MoneyManager::Instance()->GetCoinsAmount(), 7);
}

TEST_F(MoneyManagerTest, InstanceClearsWhenTheSceneGoes) {
    world.Scenes().UnloadSceneAsync(3);
    // The unload is asynchronous, so a frame runs before the instance is checked.
    world.Step(1.0f / 60);
    EXPECT_EQ(MoneyManager::Instance(), nullptr);
}

TEST(NoRunesList, AppendAndParse) {
    std::string stored;
    // Appending to an empty string adds no separator; the second call adds the comma and space.
    stored = NoRunesList::Append(stored, 0);
    stored = NoRunesList::Append(stored, 1);
    EXPECT_EQ(stored, "0, 1");
    EXPECT_EQ(NoRunesList::Parse(stored), (std::vector<int>{0, 1}));

    struct Case {
        std::string stored;
        std::vector<int> expected;
    };
    // An empty first piece ends in an empty list, even with a 1 after it, while a bad piece
    // further on is dropped alone. The space after a comma is optional.
    const Case cases[] = {
        {"", {}},         {", 1", {}},       {"3", {3}},
        {"0, 2", {0, 2}}, {"10,2", {10, 2}}, {"1, x, 2", {1, 2}},  // a damaged piece is skipped
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NoRunesList::Parse(c.stored), c.expected) << '"' << c.stored << '"';
    }
}

// The key strings are part of the saved data; a typo "fixed" here would lose players' progress.
TEST(PrefsNames, ComposedKeysAreExactlyTheStoredStrings) {
    struct Case {
        std::string actual;
        std::string stored;
    };
    // Separators vary by prefix: the no-runes key runs straight into "Base", and the quest key
    // repeats "Quest".
    const Case cases[] = {
        {PrefsNames::Key(PrefsNames::CHARACTER, "Knight"), "Character_Open_Knight"},
        {PrefsNames::Key(PrefsNames::CHARACTER_UPGRADE_LVL, "Base"),
         "Character_Coins_Upgrade_Level_Base"},
        {PrefsNames::Key(PrefsNames::CHARACTER_UPGRADED_NO_RUNES, "Base"),
         "Character_Upgraded_No_RunesBase"},
        {PrefsNames::Key(PrefsNames::WEAPON_UPGRADE_LVL, "Bow"), "Weapon_Upgrade_Level_Bow"},
        {PrefsNames::Key(PrefsNames::INVENTORY_ITEM, "CommonScroll"),
         "INVENTORY_ITEM_CommonScroll"},
        {PrefsNames::SpellChosenKey(0, "Fireball"), "CHOSEN_SPELL_0_Fireball"},
        {PrefsNames::Key(PrefsNames::QUEST_PHASE, "Quest_Crystal"),
         "Quest_Phase_Quest_Quest_Crystal"},
        {PrefsNames::DungeonLevelKey(1, 0), "Dungeon_1_Level_0"},
        {PrefsNames::DungeonKey(2), "Dungeon_2"},
        {std::string(game::TasksAndIndexes::CURRENT_LEVEL), "Currnet level"},
        {std::string(PrefsNames::SPELLS_AVAILABLE), "SPELLS AVAILABLE"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.actual, c.stored);
    }
}

}  // namespace
