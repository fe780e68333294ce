// Every row of the twelve localisation tables, as a case: the asset name or enumeration value of
// a definition, and the catalogue key whose texts it must take. The catalogue is a fixture in
// which every text is its own file and path ("Monsters:bat.name"), so a row that points at the
// wrong entry, or at the wrong speech, shows by name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/services/TempFolder.h"
#include "game/board/CardData.h"
#include "game/inventory/InventoryItemData.h"
#include "game/inventory/QuestData.h"
#include "game/localization/CatalogueFixture.h"
#include "game/progression/Character.h"
#include "game/progression/Weapon.h"
#include "game/spells/SpellData.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

// Replaces every text by "<folder>:<path>", keeping the file's shape.
void Label(ordered_json& value, const std::string& folder, const std::string& path) {
    // Rewrites the document in place by recursion, and path grows one step at each level. In the
    // Monsters file, the root path "" becomes "bat", then "bat.name", and the text there turns
    // into "Monsters:bat.name". Numbers, booleans and nulls match no branch and stay as they are.
    if (value.is_string()) {
        value = folder + ":" + path;
    } else if (value.is_array()) {
        // The index is appended without a dot, so the first entry of "knight.kill" becomes
        // "knight.kill[0]". The array keeps its length, which lets Lines take its count from the
        // packaged file.
        for (std::size_t i = 0; i < value.size(); ++i) {
            Label(value[i], folder, path + "[" + std::to_string(i) + "]");
        }
    } else if (value.is_object()) {
        // items() yields references into value, so the recursive call changes the document itself
        // and not a copy.
        for (auto& [key, inner] : value.items()) {
            // The path is empty at the root alone. Without this test, top-level keys would gain a
            // leading dot and no longer match what Text builds.
            Label(inner, folder, path.empty() ? key : path + "." + key);
        }
    }
}

// The packaged English catalogue with every text replaced by its own name.
class LabelledCatalogue {
public:
    // Copies the packaged folder layout into the temporary folder, one labelled file per section.
    // All the writing happens here, so the folder is complete once construction ends.
    LabelledCatalogue() {
        const fs::path languages = fs::path(TORCHDEEP_DATA_DIR) / "Languages";
        for (const auto& entry : fs::recursive_directory_iterator(languages)) {
            // Skips the other languages, and also the directories that the recursive walk yields,
            // since their names differ from the file name.
            if (entry.path().filename() != "en_US.json") {
                continue;
            }
            // The section is the path relative to Languages, for example "Speeches/HeroSpeeches".
            // generic_string() gives forward slashes on any platform, as the expected labels in
            // the tests are written with them.
            const std::string sectionFolder =
                fs::relative(entry.path().parent_path(), languages).generic_string();
            // A file that cannot be opened or is malformed makes parse throw, so a broken
            // catalogue fails the test at construction and is not quietly left out.
            std::ifstream in(entry.path());
            ordered_json document = ordered_json::parse(in);
            Label(document, sectionFolder, "");
            // The "Languages/" prefix repeats the layout of the packaged data folder, because this
            // folder takes its place as the data folder of CatalogueWorld.
            folder.Write("Languages/" + sectionFolder + "/en_US.json", document.dump());
        }
    }
    // Public so that the fixture can hand its path to the world. It has to outlive whatever reads
    // from it.
    engine::testing::TempFolder folder;
};

// Builds the expected label in the same form as Label writes it, so the two must change together.
// The path carries any array index itself, as in "knight.kill[0]".
std::string Text(const std::string& folder, const std::string& path) {
    return folder + ":" + path;
}

// GoogleTest constructs a new fixture for each test, so the tests below share neither files, world
// nor loaded sections.
class CatalogueKeys : public ::testing::Test {
protected:
    // Relies on catalogue being declared before world: members are initialised in declaration
    // order, so the labelled files exist before the world receives their path.
    CatalogueKeys() : world(catalogue.folder.Path()) {
        // Must come before the loads, since the language decides which file is read and the
        // temporary folder holds en_US files alone.
        world.UseLanguage("en_US");
        LanguageHelper& helper = world.Helper();
        // The definition lists are empty, so these only fill the sections.
        helper.LoadSpells();
        helper.LoadHeroes();
        helper.LoadWeapons();
        helper.LoadQuests();
        helper.LoadInventory();
        helper.LoadPiles();
        helper.LoadTraps();
        helper.LoadMonsters();
        helper.LoadBosses();
        helper.LoadChests();
        helper.LoadNPCs();
        helper.LoadQuestMonsters();
    }
    // Gives the tests direct access to the Localize methods, so each can pass a definition of its
    // own instead of relying on the helper's empty lists.
    const LocalizationHandler& Handler() { return world.Handler(); }

    // The "take damage" lines of one speech entry, as the labelled file holds them.
    static std::vector<std::string> Lines(const std::string& folder, const std::string& key) {
        // The count comes from the packaged file, so adding or removing a line there needs no
        // change here. at() throws when the key or its "take_damage" list is absent, which fails
        // the test instead of comparing against nothing.
        const std::size_t count =
            testing::CatalogueWorld::PackagedFile(folder, "en_US").at(key).at("take_damage").size();
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < count; ++i) {
            // With two lines under "bat", this yields
            // "Speeches/MonsterSpeeches:bat.take_damage[0]" and then the same label ending in
            // "[1]".
            lines.push_back(Text(folder, key + ".take_damage[" + std::to_string(i) + "]"));
        }
        return lines;
    }

    // Keep this above world: it is then built first and destroyed last, so the files are there for
    // the world's whole lifetime.
    LabelledCatalogue catalogue;
    testing::CatalogueWorld world;
};

// Each definition has nothing set but its asset name, so that name alone must select the row.
// Definitions are passed one at a time, and the results are read back from the local object
// through the pointer.
TEST_F(CatalogueKeys, SpellsHeroesAndWeaponsByAssetName) {
    struct Case {
        const char* asset;
        const char* key;
    };
    for (const Case c : {Case{"Fireball", "fireball"}, Case{"WaterDome", "water_dome"},
                         Case{"ShadowWalk", "shadow_walk"}}) {
        SpellData spell;
        spell.assetName = c.asset;
        Handler().LocalizeSpells(std::vector<SpellData*>{&spell});
        EXPECT_EQ(spell.spellName, Text("Spells", std::string(c.key) + ".name")) << c.asset;
        EXPECT_EQ(spell.desc, Text("Spells", std::string(c.key) + ".desc")) << c.asset;
    }
    // The key cannot be derived from the asset name by changing its case: "Base" maps to "basic".
    // That is why each pair is spelled out.
    for (const Case c : {Case{"Base", "basic"}, Case{"Knight", "knight"}, Case{"Archer", "archer"},
                         Case{"Wizard", "wizard"}}) {
        Character hero;
        hero.assetName = c.asset;
        Handler().LocalizeHeroes(std::vector<Character*>{&hero});
        const std::string key = c.key;
        EXPECT_EQ(hero.characterName, Text("Heroes", key + ".name")) << c.asset;
        EXPECT_EQ(hero.passiveSkillDesc, Text("Heroes", key + ".passive_skill")) << c.asset;
        // An assertion and not an expectation, because the next check indexes kill[0], which would
        // be undefined on an empty list.
        ASSERT_FALSE(hero.heroSpeech.kill.empty()) << c.asset;
        // The hero's speech uses the same key as its name but comes from another section, so a
        // right name does not prove a right speech.
        EXPECT_EQ(hero.heroSpeech.kill[0], Text("Speeches/HeroSpeeches", key + ".kill[0]"))
            << c.asset;
    }
    for (const Case c : {Case{"Sword", "sword"}, Case{"Bow", "bow"}, Case{"Staff", "staff"}}) {
        Weapon weapon;
        weapon.assetName = c.asset;
        Handler().LocalizeWeapons(std::vector<Weapon*>{&weapon});
        EXPECT_EQ(weapon.weaponName, Text("Weapons", std::string(c.key) + ".name")) << c.asset;
    }
}

// Quests are selected by questID, while the NPC and the quest monster are selected through the
// quest they point at.
TEST_F(CatalogueKeys, QuestsNpcsAndQuestMonstersByQuest) {
    struct Case {
        QuestName quest;
        const char* questKey;
        const char* npcKey;
        const char* monsterKey;  // null: the quest has no quest monster row
    };
    // Each section has its own key column because the keys can differ for one quest: WarriorGhost
    // is "ghost_of_mighty_warrior" in Quests but "warrior_ghost" in the NPC and quest monster
    // sections.
    const Case cases[] = {
        {QuestName::WarriorGhost, "ghost_of_mighty_warrior", "warrior_ghost", "warrior_ghost"},
        {QuestName::WoundedWolfKid, "wounded_wolf", "wounded_wolf_kid", nullptr},
        {QuestName::DungeonCrystalGuardian, "dungeon_crystal_guardian", "dungeon_crystal_guardian",
         "dungeon_crystal_guardian"},
        {QuestName::StrangeCavePaintings, "strange_cave_paintings", "strange_cave_paintings",
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.questKey);
        QuestData quest;
        quest.questID = c.quest;
        Handler().LocalizeQuests(std::vector<QuestData*>{&quest});
        const std::string key = c.questKey;
        EXPECT_EQ(quest.QuestName, Text("Quests", key + ".quest_name"));
        EXPECT_EQ(quest.questItemText, Text("Quests", key + ".item_text"));
        ASSERT_FALSE(quest.repeatSpeech.empty());
        EXPECT_EQ(quest.repeatSpeech[0], Text("Quests", key + ".repeat_speech[0]"));

        NPCdata npc;
        // The NPC gets no identifier of its own. The quest must be linked before the call, as it
        // is all that can lead to the row.
        npc.questData = &quest;
        Handler().LocalizeNPC(std::vector<NPCdata*>{&npc});
        EXPECT_EQ(npc.Name, Text("Quests/NPC", std::string(c.npcKey) + ".name"));
        // Compares whole lists, so a missing, extra or reordered line fails as well as a wrong
        // entry.
        EXPECT_EQ(npc.monsterSpeech.take_damage,
                  Lines("Speeches/MonsterSpeeches/NPCsSpeeches", c.npcKey));

        QuestMonsterData monster;
        monster.questData = &quest;
        // A preset name lets the check tell a name left alone from one overwritten with an empty
        // text.
        monster.Name = "authored";
        Handler().LocalizeQuesMonsters(std::vector<QuestMonsterData*>{&monster});
        if (c.monsterKey) {
            EXPECT_EQ(monster.Name,
                      Text("Quests/QuestMonsters", std::string(c.monsterKey) + ".name"));
            EXPECT_EQ(monster.monsterSpeech.take_damage,
                      Lines("Speeches/MonsterSpeeches/QuestMonstersSpeeches", c.monsterKey));
        } else {
            // A quest without a row must be passed over without an error, leaving the existing
            // name in place.
            EXPECT_EQ(monster.Name, "authored");
        }
    }
}

TEST_F(CatalogueKeys, InventoryItemsByItemName) {
    struct Case {
        InventoryItemName item;
        const char* key;
        bool questRow;  // also writes the opened text
    };
    const Case cases[] = {
        {InventoryItemName::Rune, "rune", false},
        {InventoryItemName::CommonScroll, "common_scroll", false},
        {InventoryItemName::RareScroll, "rare_scroll", false},
        {InventoryItemName::EpicScroll, "epic_scroll", false},
        {InventoryItemName::HealHerbs, "heal_herbs", true},
        {InventoryItemName::CrystalShard, "crystal_shard", true},
        {InventoryItemName::GreenGem, "green_gem", true},
        {InventoryItemName::BoxWithLock, "box_with_key_lock", true},
        {InventoryItemName::PocketMiniChestWithCodeLock, "mini_chest_with_code_lock", true},
        {InventoryItemName::PocketMiniChestWithCodeLock1, "mini_chest_with_code_lock_1", true},
        {InventoryItemName::PocketMiniChestWithCodeLock2, "mini_chest_with_code_lock_2", true},
        {InventoryItemName::SmallGoldenKey, "small_golden_key", true},
        {InventoryItemName::NoteWithCode, "note_with_code", true},
        {InventoryItemName::NoteWithCode1, "note_with_code_1", true},
        {InventoryItemName::NoteWithCode2, "note_with_code_2", true},
        {InventoryItemName::SmallHealPotion, "small_heal_potion", false},
        {InventoryItemName::HealPotion, "heal_potion", false},
        {InventoryItemName::BigHealPotion, "big_heal_potion", false},
        {InventoryItemName::Coin, "coin", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The quest type is used for the plain rows too, since unlockDesc must exist to show that
        // those rows leave it alone.
        QuestInventoryItem item;
        item.itemName = c.item;
        item.unlockDesc = "authored";
        Handler().LocalizeInventory(std::vector<InventoryItemData*>{&item});
        const std::string key = c.key;
        // itemName is the enumeration value that selects the row, and ItemName, differing only in
        // case, is the text written from it.
        EXPECT_EQ(item.ItemName, Text("Inventory", key + ".name"));
        // The notes' description is the note pattern, which has no {0} in this fixture.
        EXPECT_EQ(item.desc, Text("Inventory", key + ".desc"));
        // Rune keeps "authored", while GreenGem takes "Inventory:green_gem.unlok_desc". The key is
        // spelled as in the catalogue, because the label is made from the file's own key.
        EXPECT_EQ(item.unlockDesc,
                  c.questRow ? Text("Inventory", key + ".unlok_desc") : "authored");
    }
}

TEST_F(CatalogueKeys, CardsByAssetNameOrTrapName) {
    struct Case {
        const char* asset;
        const char* key;
    };
    for (const Case c : {Case{"BonesPile", "bones_pile"}, Case{"Briefcase", "briefcase"},
                         Case{"Crack", "crack"}, Case{"Dugout", "dugout"}}) {
        PileData pile;
        pile.assetName = c.asset;
        Handler().LocalizePiles(std::vector<PileData*>{&pile});
        EXPECT_EQ(pile.Name, Text("Piles", std::string(c.key) + ".name")) << c.asset;
        EXPECT_EQ(pile.description, Text("Piles", std::string(c.key) + ".desc")) << c.asset;
    }
    // The normal chest has the bare key "chest", with no size in it as the other two have.
    for (const Case c : {Case{"ChestSmall", "small_chest"}, Case{"ChestNormal", "chest"},
                         Case{"ChestBig", "big_chest"}}) {
        ChestData chest;
        chest.assetName = c.asset;
        Handler().LocalizeChests(std::vector<ChestData*>{&chest});
        EXPECT_EQ(chest.Name, Text("Chests", std::string(c.key) + ".name")) << c.asset;
    }

    struct TrapCase {
        TrapName trap;
        const char* asset;
        const char* key;
    };
    // Three rows share TrapName::PressureTrap, so the trap name cannot separate them and the asset
    // name has to: "PressureTrap_Darts" leads to "push_trap_darts". Each case therefore sets both
    // fields.
    const TrapCase traps[] = {
        {TrapName::Slime, "Slime", "slime"},
        {TrapName::SlimePuddle, "SlimePuddle", "slime_puddle"},
        {TrapName::PressureTrap, "PressureTrap_Boulder", "push_trap_boulder"},
        {TrapName::PressureTrap, "PressureTrap_Darts", "push_trap_darts"},
        {TrapName::PressureTrap, "PressureTrap_Spears", "push_trap_spears"},
        {TrapName::LiftingLoop, "LiftingLoop", "lifting_loop"},
        {TrapName::Snare, "Snare", "trap"},
        {TrapName::Precipice, "Precipice", "precipice"},
        {TrapName::Abyss, "Abyss", "abyss"},
        {TrapName::HandfulOfGunpowder, "HandfulOfGunpowder", "handful_of_gunpowder"},
        {TrapName::GunpowderBarrel, "GunpowderBarrel", "gunpowder_barrel"},
        {TrapName::TNT, "TNT", "tnt"},
    };
    for (const TrapCase& c : traps) {
        TrapData trap;
        trap.assetName = c.asset;
        trap.trapName = c.trap;
        Handler().LocalizeTraps(std::vector<TrapData*>{&trap});
        EXPECT_EQ(trap.Name, Text("Traps", std::string(c.key) + ".name")) << c.asset;
        EXPECT_EQ(trap.description, Text("Traps", std::string(c.key) + ".desc")) << c.asset;
    }
}

// Name and speech are checked together for each creature, since they come from separate sections
// under one key and either could point at the wrong entry.
TEST_F(CatalogueKeys, MonstersAndBossesByAssetNameWithTheirOwnSpeech) {
    struct Case {
        const char* asset;
        const char* key;
    };
    const Case monsters[] = {
        {"SkeletonWithKnife", "skeleton_with_knife"},
        {"SkeletonWithBaton", "skeleton_with_baton"},
        {"SkeletonWithSword", "skeleton_with_sword"},
        {"SkeletonWithBow", "skeleton_with_bow"},
        {"SkeletonWithSwordAndShield", "skeleton_with_sword_and_shield"},
        {"SkeletonWithBowAndHelmet", "skeleton_with_bow_and_helmet"},
        {"GoblinWithBaton", "goblin_with_baton"},
        {"GoblinWithKnife", "goblin_with_knife"},
        {"GoblinWarrior", "goblin_warrior"},
        {"Troll", "troll"},
        {"LostSoul", "lost_soul"},
        {"Ghost", "ghost"},
        {"Bat", "bat"},
        {"Vampire", "vampire"},
        {"BoneWorm", "bone_worm"},
        {"ScavengerWorm", "scavenger_worm"},
    };
    for (const Case& c : monsters) {
        MonsterData monster;
        monster.assetName = c.asset;
        Handler().LocalizeMonsters(std::vector<MonsterData*>{&monster});
        EXPECT_EQ(monster.Name, Text("Monsters", std::string(c.key) + ".name")) << c.asset;
        EXPECT_EQ(monster.monsterSpeech.take_damage, Lines("Speeches/MonsterSpeeches", c.key))
            << c.asset;
    }
    // Bosses are MonsterData as well, but go through LocalizeBosses and take their texts from the
    // nested Bosses and BossSpeeches sections. The folder in the label shows if a boss was filled
    // from the ordinary monster sections.
    for (const Case c :
         {Case{"Dungeon1Boss", "dungeon_1_boss"}, Case{"Dungeon2Boss", "dungeon_2_boss"},
          Case{"Dungeon3Boss", "dungeon_3_boss"}}) {
        MonsterData boss;
        boss.assetName = c.asset;
        Handler().LocalizeBosses(std::vector<MonsterData*>{&boss});
        EXPECT_EQ(boss.Name, Text("Monsters/Bosses", std::string(c.key) + ".name")) << c.asset;
        EXPECT_EQ(boss.monsterSpeech.take_damage,
                  Lines("Speeches/MonsterSpeeches/BossSpeeches", c.key))
            << c.asset;
    }
}

}  // namespace
}  // namespace game
