/*
 * Checks how upgrade levels saved in the preferences become the damage and health of heroes and
 * weapons. The fixture owns small hand-made definitions and registers a scene whose builder hands
 * their addresses to the two managers. Loading that scene creates the managers, and their Init
 * then makes the models, so a test writes the saved levels before Init runs. The tests look models
 * up by name and compare the sums.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/services/TestServices.h"
#include "game/progression/Character.h"
#include "game/progression/CharacterManager.h"
#include "game/progression/Weapon.h"
#include "game/progression/WeaponManager.h"

namespace {

using game::CharacterManager;
using game::WeaponManager;

// Gains differ in size by stat and source, so a wrong sum shows which entry went astray: coins add
// units to damage and tens to health, runes add hundreds and thousands.
game::Character Hero(const std::string& asset, float damage, float health) {
    game::Character hero;
    hero.assetName = asset;
    hero.damage = damage;
    hero.health = health;
    hero.upgradeData.upgradeData = {{"Attack", {1, 2, 3}}, {"Health", {10, 20, 30}}};
    hero.upgradeData.runesUpgradeData = {{"", {100, 200, 300}}, {"", {1000, 2000, 3000}}};
    return hero;
}

// With gains of 2, 4 and 8 each choice of entries has its own sum, so a skipped entry cannot pass
// unnoticed.
game::Weapon MakeWeapon(const std::string& asset, float damage) {
    game::Weapon weapon;
    weapon.assetName = asset;
    weapon.damage = damage;
    weapon.upgradeData.upgradeData = {{"Attack", {2, 4, 8}}};
    return weapon;
}

class HeroesAndWeaponsTest : public ::testing::Test {
protected:
    HeroesAndWeaponsTest() {
        world.Scenes().Register(3, "Persistent", [this](engine::Scene& s) {
            auto& object = s.CreateObject("managers");
            object.AddComponent<CharacterManager>().allCharacters = {&base, &knight};
            auto& weapons = object.AddComponent<WeaponManager>();
            weapons.swords = {&sword, &sabre};
            weapons.bows = {&bow};
            weapons.staffs = {&staff};
        });
    }
    // Saved levels have to be in the preferences before this call. The scene must be loaded first,
    // since the managers behind both Instance calls are made by its builder.
    void Start() {
        world.Scenes().LoadScene(3);
        CharacterManager::Instance()->Init();
        WeaponManager::Instance()->Init();
    }

    game::Character base = Hero("Base", 5, 50);
    game::Character knight = Hero("Knight", 10, 20);
    game::Weapon sword = MakeWeapon("Sword", 1);
    game::Weapon sabre = MakeWeapon("Sabre", 2);
    game::Weapon bow = MakeWeapon("Bow", 3);
    game::Weapon staff = MakeWeapon("Staff", 4);
    engine::TestServices services;
    // Declared last, so it is destroyed first, while the definitions its managers point to and the
    // services still exist.
    engine::World world;
};

// A level of n takes the first n entries of each row, leaving out rune entries whose index is in
// the saved list. For level 2 with list "1", damage is 10 + 1 + 2, plus 100 for index 0 only: 113.
// One scene serves all the cases, so Init must start afresh each time instead of adding to the
// previous result.
TEST_F(HeroesAndWeaponsTest, HeroGetsCoinGainsAndTheRuneGainsOfUpgradesBoughtWithRunes) {
    struct Case {
        int level;
        const char* noRunes;  // nullptr: key absent
        float damage;
        float health;
    };
    const Case cases[] = {
        {0, nullptr, 10, 20},
        {0, "0", 10, 20},
        {2, "1", 10 + 1 + 2 + 100, 20 + 10 + 20 + 1000},
        {2, "0, 1", 10 + 1 + 2, 20 + 10 + 20},
        {3, nullptr, 10 + 6 + 600, 20 + 60 + 6000},
        {3, "2", 10 + 6 + 300, 20 + 60 + 3000},
        {3, ", 0", 10 + 6 + 600, 20 + 60 + 6000},  // a list that begins with a comma is empty
        // Damaged or hand-edited levels are held to the table (of 3) and never stall the start.
        {5, "", 10 + 6 + 600, 20 + 60 + 6000},
        {2147483647, "1", 10 + 6 + 400, 20 + 60 + 4000},
        {-7, nullptr, 10, 20},
    };
    world.Scenes().LoadScene(3);
    CharacterManager& manager = *CharacterManager::Instance();
    for (const Case& c : cases) {
        services.prefs.SetInt("Character_Coins_Upgrade_Level_Knight", c.level);
        // Without this a case with no list would read the one left by the case before it.
        services.prefs.DeleteKey("Character_Upgraded_No_RunesKnight");
        if (c.noRunes != nullptr) {
            services.prefs.SetString("Character_Upgraded_No_RunesKnight", c.noRunes);
        }
        manager.Init();
        const std::string label =
            std::to_string(c.level) + " / " + (c.noRunes != nullptr ? c.noRunes : "no list");
        const game::CharacterModel& model = *manager.GetCharacterByName("Knight");
        EXPECT_FLOAT_EQ(model.CharacterDamage(), c.damage) << label;
        EXPECT_FLOAT_EQ(model.CharacterHealth(), c.health) << label;
        EXPECT_EQ(model.CharacterUpgradeLevel(), std::clamp(c.level, 0, 3));
        // Another hero's saved upgrades never leak into this one.
        EXPECT_FLOAT_EQ(manager.GetCharacterByName("Base")->CharacterDamage(), 5);
    }
    EXPECT_FLOAT_EQ(knight.damage, 10);  // the definition stays as authored
    EXPECT_FLOAT_EQ(knight.health, 20);
}

TEST_F(HeroesAndWeaponsTest, WeaponGetsTheAttackGainsOfItsBoughtUpgrades) {
    services.prefs.SetInt("Weapon_Upgrade_Level_Bow", 3);
    services.prefs.SetInt("Weapon_Upgrade_Level_Staff", 2);
    Start();
    WeaponManager& manager = *WeaponManager::Instance();
    EXPECT_FLOAT_EQ(manager.GetWeaponByName("Bow")->WeaponDamage(), 3 + 2 + 4 + 8);
    EXPECT_FLOAT_EQ(manager.GetWeaponByName("Staff")->WeaponDamage(), 4 + 2 + 4);
    EXPECT_FLOAT_EQ(manager.GetWeaponByName("Sword")->WeaponDamage(), 1);
    EXPECT_FLOAT_EQ(bow.damage, 3);
}

TEST_F(HeroesAndWeaponsTest, WeaponLevelsAreHeldToTheTable) {
    services.prefs.SetInt("Weapon_Upgrade_Level_Bow", 2147483647);
    // Written as a difference because 2147483648 does not fit in an int, so the smallest int has
    // no plain literal.
    services.prefs.SetInt("Weapon_Upgrade_Level_Staff", -2147483647 - 1);
    Start();
    const game::WeaponModel& bowModel = *WeaponManager::Instance()->GetWeaponByName("Bow");
    EXPECT_EQ(bowModel.WeaponUpgradeLevel(), 3);
    EXPECT_FLOAT_EQ(bowModel.WeaponDamage(), 3 + 2 + 4 + 8);
    EXPECT_EQ(WeaponManager::Instance()->GetWeaponByName("Staff")->WeaponUpgradeLevel(), 0);
    EXPECT_FLOAT_EQ(WeaponManager::Instance()->GetWeaponByName("Staff")->WeaponDamage(), 4);
}

TEST_F(HeroesAndWeaponsTest, WeaponsAreSwordsThenBowsThenStaffs) {
    Start();
    const std::vector<const game::Weapon*> all = WeaponManager::Instance()->GetAllWeapons();
    EXPECT_EQ(all, (std::vector<const game::Weapon*>{&sword, &sabre, &bow, &staff}));
    ASSERT_EQ(WeaponManager::Instance()->weapons.size(), 4u);
    EXPECT_EQ(&WeaponManager::Instance()->weapons[2].AssignedWeapon(), &bow);
}

// The known names are not first in their lists, so a lookup that returned the first entry every
// time would fail. Comparing addresses also shows that a model refers to the definition it was
// given, not to a copy.
TEST_F(HeroesAndWeaponsTest, UnknownNamesFallBackToTheFirstHeroAndTheFirstSword) {
    Start();
    EXPECT_EQ(&CharacterManager::Instance()->GetCharacterByName("Knight")->AssignedCharacter(),
              &knight);
    EXPECT_EQ(&CharacterManager::Instance()->GetCharacterByName("Paladin")->AssignedCharacter(),
              &base);
    EXPECT_EQ(&WeaponManager::Instance()->GetWeaponByName("Staff")->AssignedWeapon(), &staff);
    EXPECT_EQ(&WeaponManager::Instance()->GetWeaponByName("Halberd")->AssignedWeapon(), &sword);
}

}  // namespace
