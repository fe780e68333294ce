/*
 * Runs the spell manager in a small test world and checks how saved preferences turn into upgrade
 * levels, owned spells and chosen slots. A book of hand-made definitions is lent by pointer to a
 * manager component created with scene 3; the manager builds models from it, and the tests read
 * results through those models and through the preference keys. Upgrade levels are saved before
 * the manager starts, while slot counts are changed on a running manager and must take effect at
 * its next call. One test builds models directly, without world or manager.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/services/TestServices.h"
#include "game/spells/SpellData.h"
#include "game/spells/SpellManager.h"
#include "game/spells/SpellModel.h"

namespace {

using game::SpellManager;
using game::SpellModel;

// Three spells, one of each kind. Fireball's rows are authored in the opposite order of its stat
// names: upgrades must follow the names, not the row positions.
struct SpellBook {
    SpellBook() {
        fireball.assetName = "Fireball";
        fireball.spellName = "Fireball";
        fireball.uses = 2;
        fireball.damage = 4;
        fireball.upgradeData.spellStatsNames = {"Damage", "Uses"};
        fireball.upgradeData.upgradeData = {{"Uses", {1, 1, 1}}, {"Damage", {3, 5, 7}}};

        waterDome.assetName = "WaterDome";
        waterDome.type = game::SpellType::Hill;
        waterDome.uses = 1;
        // The fraction matters: the heal amount must keep 7.9, while the stat array cuts it to a
        // whole number.
        waterDome.health = 7.9f;
        waterDome.upgradeData.spellStatsNames = {"Heal", "Uses"};
        waterDome.upgradeData.upgradeData = {{"Heal", {2, 2, 2}}, {"Uses", {1, 1, 1}}};

        shadowWalk.assetName = "ShadowWalk";
        shadowWalk.type = game::SpellType::Card;
        shadowWalk.uses = 1;
        shadowWalk.upgradeData.spellStatsNames = {"Uses"};
        shadowWalk.upgradeData.upgradeData = {{"Uses", {2, 3, 4}}};
    }
    // The pointers lead into this very object, so the book must neither move nor die while a
    // manager uses them.
    std::vector<const game::SpellData*> All() const { return {&fireball, &waterDome, &shadowWalk}; }

    game::DamageSpellData fireball;
    game::HillSpellData waterDome;
    game::CardSpellData shadowWalk;
};

class SpellManagerTest : public ::testing::Test {
protected:
    // The scene is only registered here; its object is made when Start() loads it. A test can
    // therefore still edit the book before calling Start().
    SpellManagerTest() {
        world.Scenes().Register(3, "Persistent", [this](engine::Scene& s) {
            s.CreateObject("spells").AddComponent<SpellManager>().allSpells = book.All();
        });
    }
    // The hook is static and would outlive the test, so it is cleared here to keep one test's
    // tutorial answer from reaching the next.
    ~SpellManagerTest() override { SpellManager::IsTutorialPlaying = nullptr; }

    // The order counts: loading the scene creates the component, only then is there an instance to
    // dereference, and Init() comes last. Saved upgrade levels must be in the preferences before
    // this call.
    SpellManager& Start() {
        world.Scenes().LoadScene(3);
        SpellManager& manager = *SpellManager::Instance();
        manager.Init();
        return manager;
    }
    bool Has(const std::string& key) const { return services.prefs.HasKey(key); }
    // Turns models into asset names for comparison. A null entry, which is an empty slot, becomes
    // "-", so the position of a gap shows in the result.
    static std::vector<std::string> Names(const std::vector<SpellModel*>& models) {
        std::vector<std::string> names;
        for (const SpellModel* m : models) {
            names.push_back(m == nullptr ? "-" : m->AssignedSpell().AssetName());
        }
        return names;
    }

    // Members are destroyed in reverse order, so the world with its manager goes first, then the
    // services, and the book that the manager points into goes last.
    SpellBook book;
    engine::TestServices services;
    engine::World world;
};

TEST_F(SpellManagerTest, SavedLevelsAddTheFirstStepsOfEachStat) {
    services.prefs.SetInt("SPELL_UPGRADE_LEVEL_Fireball", 2);
    services.prefs.SetInt("SPELL_UPGRADE_LEVEL_ShadowWalk", 1);
    SpellManager& manager = Start();

    // Models stand in the order of allSpells. A cast to a reference throws if the model is of
    // another kind, so each cast also checks the kind.
    const auto& fireball = dynamic_cast<const game::DamageSpellModel&>(*manager.Spells()[0]);
    // Level 2 takes the first two steps of the row called Damage: 4 + 3 + 5 = 12. Going by row
    // position would have added the Uses steps and given 4 + 1 + 1 = 6.
    EXPECT_FLOAT_EQ(fireball.DamageAmount(), 4 + 3 + 5);
    EXPECT_EQ(fireball.NumberOfUses(), 2 + 1 + 1);
    EXPECT_EQ(fireball.SpellUpgradeLevel(), 2);

    // No level was saved for the dome, so it stays at its authored values.
    const auto& dome = dynamic_cast<const game::HealSpellModel&>(*manager.Spells()[1]);
    EXPECT_FLOAT_EQ(dome.HealthToHill(), 7.9f);
    EXPECT_EQ(dome.NumberOfUses(), 1);

    const auto& walk = dynamic_cast<const game::CardSpellModel&>(*manager.Spells()[2]);
    EXPECT_EQ(walk.NumberOfUses(), 1 + 2);
    EXPECT_EQ(walk.DamageAmount(), 0);

    // The definitions stay as authored; only the models carry the upgrades.
    EXPECT_FLOAT_EQ(book.fireball.damage, 4);
    EXPECT_EQ(book.fireball.uses, 2);
}

TEST_F(SpellManagerTest, ALevelBeyondTheAuthoredStepsGetsTheStepsThereAre) {
    services.prefs.SetInt("SPELL_UPGRADE_LEVEL_Fireball", 9);
    const auto& fireball =
        dynamic_cast<const game::DamageSpellModel&>(*Start().GetSpellByName("Fireball"));
    EXPECT_FLOAT_EQ(fireball.DamageAmount(), 4 + 3 + 5 + 7);
    // The reported level is held to the three authored steps too, not left at the saved 9.
    EXPECT_EQ(fireball.SpellUpgradeLevel(), 3);
}

TEST_F(SpellManagerTest, DamagedSlotCountsAreHeldToTheSpellsThereAre) {
    SpellManager& manager = Start();
    // The largest int is cut to the three spells in the book, and a negative count becomes zero
    // slots instead of a huge unsigned size.
    const std::pair<int, std::size_t> cases[] = {{2147483647, 3}, {-5, 0}};
    for (const auto& [stored, slots] : cases) {
        services.prefs.SetInt("SPELLS AVAILABLE", stored);
        // The array has one entry per slot, empty ones included; the list holds chosen spells
        // only, so it is empty in both cases.
        EXPECT_EQ(manager.GetChosenSpellsArray().size(), slots) << stored;
        EXPECT_TRUE(manager.GetChosenSpellsList().empty()) << stored;
    }
}

TEST(SpellModel, FormStatArrayTruncatesTowardZero) {
    SpellBook book;
    struct Case {
        float amount;
        std::vector<int> damageStats;
    };
    // -2.5 gives -2 where rounding down would give -3, and 0.99 gives 0 where rounding to nearest
    // would give 1. The second number is the uses.
    const Case cases[] = {{7.9f, {7, 2}}, {-2.5f, {-2, 2}}, {0.99f, {0, 2}}};
    for (const Case& c : cases) {
        book.fireball.damage = c.amount;
        book.waterDome.health = c.amount;
        // Raised to Fireball's 2 uses, so one expected array serves both kinds.
        book.waterDome.uses = 2;
        EXPECT_EQ(game::DamageSpellModel(book.fireball, 0).FormStatArray(), c.damageStats);
        EXPECT_EQ(game::HealSpellModel(book.waterDome, 0).FormStatArray(), c.damageStats);
    }
    EXPECT_EQ(game::CardSpellModel(book.shadowWalk, 0).FormStatArray(), std::vector<int>{1});

    // An index the kind does not have changes nothing.
    game::CardSpellModel walk(book.shadowWalk, 0);
    walk.UpgradeSpell(1, 5);
    EXPECT_EQ(walk.FormStatArray(), std::vector<int>{1});
}

TEST_F(SpellManagerTest, FirstSpellIsGrantedOutsideTheTutorialOnly) {
    SpellManager& manager = Start();

    SpellManager::IsTutorialPlaying = [] { return true; };
    EXPECT_TRUE(manager.GetAvailableSpellsList().empty());
    EXPECT_FALSE(Has("SPELL_ITEM_Fireball"));

    SpellManager::IsTutorialPlaying = [] { return false; };
    services.prefs.SetString("SPELL_ITEM_ShadowWalk", "");
    // Reading the list also writes: Fireball had no key, yet it is returned and its key is stored.
    EXPECT_EQ(Names(manager.GetAvailableSpellsList()),
              (std::vector<std::string>{"Fireball", "ShadowWalk"}));
    EXPECT_EQ(services.prefs.GetString("SPELL_ITEM_Fireball", "missing"), "");

    // No game scene at all counts as not the tutorial.
    services.prefs.DeleteKey("SPELL_ITEM_Fireball");
    SpellManager::IsTutorialPlaying = nullptr;
    EXPECT_EQ(Names(manager.GetAvailableSpellsList()).front(), "Fireball");
}

TEST_F(SpellManagerTest, LookupByAssetNameFallsBackToTheFirstSpell) {
    // The asset name counts, not the display name.
    book.waterDome.spellName = "ShadowWalk";
    SpellManager& manager = Start();
    EXPECT_EQ(manager.GetSpellByName("WaterDome")->AssignedSpell().AssetName(), "WaterDome");
    // An unknown name yields the first spell, not null, so a caller can't tell a misspelt name by
    // a null check.
    EXPECT_EQ(manager.GetSpellByName("Meteor")->AssignedSpell().AssetName(), "Fireball");
    // The dome comes earlier in the book and now displays "ShadowWalk", so a search by display
    // name would have stopped at it.
    EXPECT_EQ(manager.GetSpellByName("ShadowWalk")->AssignedSpell().AssetName(), "ShadowWalk");
}

TEST_F(SpellManagerTest, ChoosingFillsTheFirstFreeSlotOfTheSavedCount) {
    SpellManager& manager = Start();
    SpellModel& fireball = *manager.GetSpellByName("Fireball");
    SpellModel& dome = *manager.GetSpellByName("WaterDome");
    SpellModel& walk = *manager.GetSpellByName("ShadowWalk");

    // No saved count: one slot.
    manager.ChooseSpell(fireball);
    // The only slot is taken, so this choice is dropped and no key is written.
    manager.ChooseSpell(dome);
    EXPECT_TRUE(Has("CHOSEN_SPELL_0_Fireball"));
    EXPECT_FALSE(Has("CHOSEN_SPELL_1_WaterDome"));
    EXPECT_EQ(manager.spellsAvailable, 1);

    services.prefs.SetInt("SPELLS AVAILABLE", 3);
    // The saved count is read again on each choice, so the dome now finds slot 1 free.
    manager.ChooseSpell(dome);
    EXPECT_EQ(Names(manager.GetChosenSpellsArray()),
              (std::vector<std::string>{"Fireball", "WaterDome", "-"}));
    EXPECT_EQ(manager.spellsAvailable, 3);

    manager.UnchooseSpell(fireball);
    EXPECT_FALSE(Has("CHOSEN_SPELL_0_Fireball"));
    manager.UnchooseSpell(walk);  // in no slot: nothing changes
    // Slot 0 was just freed and slot 2 was free already; the lowest one wins, and WaterDome stays
    // where it is.
    manager.ChooseSpell(walk);
    EXPECT_TRUE(Has("CHOSEN_SPELL_0_ShadowWalk"));
    EXPECT_EQ(Names(manager.GetChosenSpellsList()),
              (std::vector<std::string>{"ShadowWalk", "WaterDome"}));
}

TEST_F(SpellManagerTest, FewerSlotsHideSpellsWithoutForgettingThem) {
    SpellManager& manager = Start();
    services.prefs.SetInt("SPELLS AVAILABLE", 2);
    manager.ChooseSpell(*manager.GetSpellByName("WaterDome"));
    manager.ChooseSpell(*manager.GetSpellByName("Fireball"));

    services.prefs.SetInt("SPELLS AVAILABLE", 1);
    EXPECT_EQ(Names(manager.GetChosenSpellsList()), std::vector<std::string>{"WaterDome"});
    EXPECT_EQ(Names(manager.GetChosenSpellsArray()), std::vector<std::string>{"WaterDome"});
    // With the dropped slot hidden, unchoosing the spell in it finds nothing to take out.
    manager.UnchooseSpell(*manager.GetSpellByName("Fireball"));
    EXPECT_TRUE(Has("CHOSEN_SPELL_1_Fireball"));

    services.prefs.SetInt("SPELLS AVAILABLE", 2);
    EXPECT_EQ(Names(manager.GetChosenSpellsList()),
              (std::vector<std::string>{"WaterDome", "Fireball"}));
}

// Two slots, then one, then two again: a spell chosen while a slot is hidden leaves that slot
// too, so it never stands twice; an older save holding one spell twice shows it once.
TEST_F(SpellManagerTest, AChosenSpellLeavesEveryOtherSlotAlsoThoseBeyondTheHerosCount) {
    SpellManager& manager = Start();
    SpellModel& fireball = *manager.GetSpellByName("Fireball");
    SpellModel& dome = *manager.GetSpellByName("WaterDome");
    services.prefs.SetInt("SPELLS AVAILABLE", 2);
    manager.ChooseSpell(fireball);
    manager.ChooseSpell(dome);
    services.prefs.SetInt("SPELLS AVAILABLE", 1);
    manager.UnchooseSpell(fireball);
    // The dome still stands in hidden slot 1. Choosing it for slot 0 must also delete that key, or
    // it would show twice once the count is 2 again.
    manager.ChooseSpell(dome);
    EXPECT_EQ(Names(manager.GetChosenSpellsArray()), std::vector<std::string>{"WaterDome"});
    services.prefs.SetInt("SPELLS AVAILABLE", 2);
    EXPECT_EQ(Names(manager.GetChosenSpellsArray()), (std::vector<std::string>{"WaterDome", "-"}));
    EXPECT_FALSE(Has("CHOSEN_SPELL_1_WaterDome"));

    // Writes the duplicate by hand. The lower slot keeps the spell and the higher one reads as
    // empty.
    services.prefs.SetString("CHOSEN_SPELL_1_WaterDome", "");
    EXPECT_EQ(Names(manager.GetChosenSpellsArray()), (std::vector<std::string>{"WaterDome", "-"}));
    EXPECT_EQ(Names(manager.GetChosenSpellsList()), std::vector<std::string>{"WaterDome"});
}

}  // namespace
