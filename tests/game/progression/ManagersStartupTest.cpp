// The persistent managers started by the loading manager from the packaged definitions, as the
// game starts them: texts first, then quests, heroes, weapons and spells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/services/TestServices.h"
#include "game/content/DefinitionsLoader.h"
#include "game/inventory/QuestManager.h"
#include "game/menus/LoadingManager.h"
#include "game/progression/CharacterManager.h"
#include "game/progression/WeaponManager.h"
#include "game/spells/SpellManager.h"

namespace {

using game::LoadingManager;

class ManagersStartupTest : public ::testing::Test {
protected:
    ManagersStartupTest() : defs(game::LoadDefinitions(TORCHDEEP_DATA_DIR)) {
        world.Scenes().Register(3, "Persistent", [this](engine::Scene& s) { Build(s); });
    }

    void Build(engine::Scene& scene) {
        auto& object = scene.CreateObject("managers");
        auto& quests = object.AddComponent<game::QuestManager>();
        // Quests() gives read-only pointers while the manager's list takes mutable ones, so each
        // quest is looked up again by its asset name, keeping the order.
        for (const game::QuestData* quest : defs.Quests()) {
            quests.allQuests.push_back(defs.FindMutable<game::QuestData>(quest->AssetName()));
        }
        auto& characters = object.AddComponent<game::CharacterManager>();
        characters.allCharacters = defs.Characters();
        auto& weapons = object.AddComponent<game::WeaponManager>();
        weapons.swords = defs.Tuning().swords;
        weapons.bows = defs.Tuning().bows;
        weapons.staffs = defs.Tuning().staffs;
        auto& spells = object.AddComponent<game::SpellManager>();
        spells.allSpells = defs.Spells();

        auto& loading = object.AddComponent<LoadingManager>();
        // Texts written after the later steps could miss the models and counts those steps make.
        // Each capture names a component, not a local of Build, so it stays valid after Build
        // returns for as long as the component lives.
        loading.initializers = {
            [this] { ApplyTexts(); },
            [&quests] { quests.Init(); },
            [&characters] { characters.Init(); },
            [&weapons] { weapons.Init(); },
            [&spells] { spells.Init(); },
        };
    }

    // Stands in for the text catalogue: it writes display texts, then reports its code.
    void ApplyTexts() {
        defs.FindMutable<game::SpellData>("Fireball")->spellName = "Boule de feu";
        defs.FindMutable<game::QuestData>("WoundedWolfKid")->questItemText = "Apporte {0} herbes";
        // This step has no manager behind it, so it reports for itself. Without the call only four
        // of the five completions would arrive.
        LoadingManager::OnComponentLoaded.Invoke(LoadingManager::CODE_LANGUAGE);
    }

    // Comes before world, so the managers are gone before the definitions they point to.
    game::Definitions defs;
    engine::TestServices services;
    engine::World world;
    std::vector<std::string> codes;
    std::vector<float> shares;
    int completions = 0;
    // The listeners come after the containers they write to, so they are created later and
    // destroyed earlier.
    engine::Subscription<const std::string&> codeListener{
        LoadingManager::OnComponentLoaded,
        [this](const std::string& code) { codes.push_back(code); }};
    engine::Subscription<float> shareListener{LoadingManager::OnComponentLoadingComplete,
                                              [this](float share) { shares.push_back(share); }};
    engine::Subscription<> doneListener{LoadingManager::OnLoadingComplete,
                                        [this] { ++completions; }};
};

TEST_F(ManagersStartupTest, FiveCompletionsInOrderThenLoadingComplete) {
    // Saved before the scene loads, because the level has to be there when the spell models are
    // made.
    services.prefs.SetInt("SPELL_UPGRADE_LEVEL_Fireball", 2);
    world.Scenes().LoadScene(3);
    world.Step(1.0f / 60);

    EXPECT_EQ(codes,
              (std::vector<std::string>{"Language Helper", "Quest Manager", "Character Manager",
                                        "Weapon Manager", "Spell Manager"}));
    // Stops the test if the count is wrong, since front and back need a vector that is not empty.
    // One step of five gives 1 / 5 = 0.2, and the fifth brings the share to 1.0.
    ASSERT_EQ(shares.size(), 5u);
    EXPECT_FLOAT_EQ(shares.front(), 0.2f);
    EXPECT_FLOAT_EQ(shares.back(), 1.0f);
    EXPECT_EQ(completions, 1);

    // The texts were in the definitions before the models and the quest counts were made.
    const game::SpellModel& fireball = *game::SpellManager::Instance()->GetSpellByName("Fireball");
    EXPECT_EQ(fireball.SpellName(), "Boule de feu");
    // A cast to a reference throws if the quest is of another type, so the test fails here.
    const auto& wolf = dynamic_cast<const game::QuestCollectItems&>(
        *game::QuestManager::Instance()->GetQuestByName(game::QuestName::WoundedWolfKid));
    // The count is taken from the model, so a change to the packaged number does not break the
    // test.
    EXPECT_EQ(wolf.QuestItemText(),
              "Apporte " + std::to_string(wolf.NeededItemsCount()) + " herbes");

    // Every definition has its model, and a saved level shows in the model only.
    const auto& fireData = dynamic_cast<const game::DamageSpellData&>(fireball.AssignedSpell());
    const auto& damageSteps = fireData.SpellUpgradeData().UpgradeDatas().at(0);
    // Row 0 has to be the stat listed first, since its values are used below as the damage gains.
    ASSERT_EQ(damageSteps.statName, fireData.SpellUpgradeData().SpellStatsNames().at(0));
    // Level 2 adds entries 0 and 1 of the row. The sum starts from the definition's own damage, so
    // it would come out too high if the gains had been written into the definition.
    EXPECT_FLOAT_EQ(dynamic_cast<const game::DamageSpellModel&>(fireball).DamageAmount(),
                    fireData.DamageAmount() + static_cast<float>(damageSteps.statValue.at(0) +
                                                                 damageSteps.statValue.at(1)));
    EXPECT_EQ(game::CharacterManager::Instance()->characters.size(), defs.Characters().size());
    EXPECT_EQ(game::WeaponManager::Instance()->weapons.size(), defs.AllWeapons().size());
    EXPECT_EQ(game::SpellManager::Instance()->Spells().size(), defs.Spells().size());
    // An unknown name falls back to the first hero, so a pointer that is not null proves little
    // and the asset name is compared instead.
    EXPECT_EQ(game::CharacterManager::Instance()
                  ->GetCharacterByName("Base")
                  ->AssignedCharacter()
                  .AssetName(),
              "Base");
    EXPECT_EQ(
        game::WeaponManager::Instance()->GetWeaponByName("Sword")->AssignedWeapon().AssetName(),
        "Sword");
}

}  // namespace
