// Bad definition data is refused with one error that names the file, the asset and the field.
// Each case copies the packaged definitions into a temporary folder and breaks one thing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include <nlohmann/json.hpp>

#include "game/board/CardData.h"
#include "game/content/DefinitionsLoader.h"

namespace game {
namespace {

using nlohmann::json;
using Files = std::map<std::string, json>;

// Each call parses the folder afresh and hands back its own documents, so a test may break them
// without touching the packaged files or another test. The key is the bare file name, such as
// "Chests.json", which is also the name the copy is written under. A packaged file that is not
// valid JSON throws here, before anything is broken.
Files PackagedFiles() {
    Files files;
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(TORCHDEEP_DATA_DIR) / "Definitions")) {
        std::ifstream in(entry.path());
        files[entry.path().filename().string()] = json::parse(in);
    }
    return files;
}

// Returns a reference into `files`, so assigning through it changes what is written out later.
// Appending to the same file's array may move its elements and leave the reference dangling, so
// take a copy first if both are needed. A file or asset name that is not found throws, which keeps
// a case with a stale name from running with nothing broken.
json& AssetIn(Files& files, const std::string& file, const std::string& name) {
    for (json& asset : files.at(file)) {
        if (asset.at("asset") == name) {
            return asset;
        }
    }
    throw std::runtime_error("no asset " + name + " in " + file);
}

// Owns one temporary data folder for as long as the object lives. The object must therefore
// outlive the load that reads from it, and each block that needs a fresh set of files makes its
// own.
class TempData {
public:
    // The loader is given the root and the files lie in "Definitions" below it, as in the packaged
    // data, so both levels are created here in one call.
    TempData() : root(std::filesystem::temp_directory_path() / ("torchdeep_defs_" + Unique())) {
        std::filesystem::create_directories(root / "Definitions");
    }
    ~TempData() { std::filesystem::remove_all(root); }
    // A copy would hold the same path, and whichever object died first would delete the folder
    // under the other.
    TempData(const TempData&) = delete;
    TempData& operator=(const TempData&) = delete;

    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the loader opens the file. Writing the same name again replaces the earlier content.
    void Write(const std::string& file, const std::string& text) const {
        std::ofstream(root / "Definitions" / file) << text;
    }
    const std::filesystem::path& Root() const { return root; }

private:
    // The counter keeps apart the folders made within one process. The hash of the test name keeps
    // apart two different tests run in separate processes, where both counters start at 1. There
    // is no current test info outside a running test, so a TempData has to be created inside one.
    static std::string Unique() {
        static int counter = 0;
        return std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               std::to_string(++counter) + "_" +
               std::to_string(std::hash<std::string>{}(
                   ::testing::UnitTest::GetInstance()->current_test_info()->name()));
    }
    std::filesystem::path root;
};

// One row pairs an edit with the error it must cause. File, asset and field say where the loader
// reports the fault, which need not be where the edit was made: CountWhoseCandidatesCannotBeDrawn
// changes ChestSmall in Chests.json, but floor D0_F0 in Levels.json is blamed.
struct FaultCase {
    // Ends up in the test's name, so it must be unique in the table and hold nothing but letters,
    // digits and underscores.
    const char* name;
    // Works on parsed documents, so it can express only faults that are still valid JSON. Cut-off
    // text and repeated keys need the separate tests further down.
    std::function<void(Files&)> breakIt;
    const char* file;
    const char* asset;
    // A path from the asset's object: dots step into objects and brackets hold indices from zero,
    // so "upgradeData.upgradeData[0].statValue[1]" is the second value of the first row.
    const char* field;
    const char* what;  // part of the message
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FaultCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const FaultCase& fault, std::ostream* out) {
    *out << fault.name;
}

class DefinitionsFaults : public ::testing::TestWithParam<FaultCase> {};

// Sends the documents through the same parse, dump and write as the fault cases but breaks
// nothing. If this fails, a refusal in the cases below may come from the copying and not from
// their edit.
TEST(DefinitionsFaultsBaseline, UnbrokenCopyLoads) {
    TempData data;
    for (const auto& [file, document] : PackagedFiles()) {
        data.Write(file, document.dump());
    }
    EXPECT_NO_THROW(LoadDefinitions(data.Root()));
}

// Breaks the parsed documents first, then writes the whole set, because definitions refer to each
// other across files and a lone file would fail for other reasons. Any exception other than
// ContentError escapes the handler and fails the test as well.
TEST_P(DefinitionsFaults, RefusedNamingFileAssetAndField) {
    const FaultCase& fault = GetParam();
    Files files = PackagedFiles();
    fault.breakIt(files);
    TempData data;
    for (const auto& [file, document] : files) {
        data.Write(file, document.dump(2));
    }
    try {
        LoadDefinitions(data.Root());
        FAIL() << "loaded despite the fault";
    } catch (const ContentError& error) {
        const std::string message = error.what();
        // The generic form uses forward slashes on every platform, so the expected path does not
        // depend on the native separator.
        const std::string shownFile = (data.Root() / "Definitions" / fault.file).generic_string();
        EXPECT_EQ(error.File(), shownFile) << message;
        EXPECT_EQ(error.Asset(), fault.asset) << message;
        EXPECT_EQ(error.Field(), fault.field) << message;
        // Searching backwards from position 0 can match nowhere but at the start, so the result is
        // 0 exactly when the message begins with this prefix. For UnknownReference that is the
        // path of Levels.json followed by: asset "D0_F3", field "monsterDatas[2]".
        EXPECT_EQ(
            message.rfind(
                shownFile + ": asset \"" + fault.asset + "\", field \"" + fault.field + "\": ", 0),
            0u)
            << message;
        EXPECT_NE(message.find(fault.what), std::string::npos) << message;
    }
}

// The rows lean on the packaged data: they name its assets, index into its lists and sometimes
// expect its numbers in the message. A change to the definitions can therefore call for a change
// here, even when the loader's rules stay the same.
const FaultCase kFaults[] = {
    {"CandidateOfWrongKind",
     [](Files& f) { AssetIn(f, "Levels.json", "D0_F3")["monsterDatas"][1] = "ChestSmall"; },
     "Levels.json", "D0_F3", "monsterDatas[1]", "is a Chest, not a Monster"},
    {"UnknownReference",
     [](Files& f) { AssetIn(f, "Levels.json", "D0_F3")["monsterDatas"][2] = "Skelton"; },
     "Levels.json", "D0_F3", "monsterDatas[2]", "unknown asset \"Skelton\""},
    {"CountWithoutCandidates",
     [](Files& f) { AssetIn(f, "Levels.json", "D0_F0")["pilesDatas"] = json::array(); },
     "Levels.json", "D0_F0", "piles", "no candidate in pilesDatas"},
    {"CountWhoseCandidatesCannotBeDrawn",
     [](Files& f) { AssetIn(f, "Chests.json", "ChestSmall")["spawnChance"] = 0; }, "Levels.json",
     "D0_F0", "chests", "spawn chance above 0"},
    {"MonstersCannotAlternate",
     [](Files& f) {
         // A braced list of plain strings becomes a JSON array. Two entries are there, but they
         // are one and the same monster, so counting entries alone would let this pass.
         AssetIn(f, "Levels.json", "D0_F1")["monsterDatas"] = {"Bat", "Bat"};
     },
     "Levels.json", "D0_F1", "monsterDatas", "two different"},
    {"BossAmongCandidates",
     [](Files& f) { AssetIn(f, "Levels.json", "D0_F0")["monsterDatas"].push_back("Dungeon1Boss"); },
     "Levels.json", "D0_F0", "monsterDatas[2]", "is a boss"},
    {"FloorBossNotMarkedBoss",
     [](Files& f) { AssetIn(f, "Levels.json", "D1_F9")["bossData"] = "Troll"; }, "Levels.json",
     "D1_F9", "bossData", "is not a boss"},
    {"MergeIntoCoin",
     [](Files& f) { AssetIn(f, "Monsters.json", "Bat")["mergeData"] = "CoinHeap"; },
     "Monsters.json", "Bat", "mergeData", "merge only into a Monster, Chest, Trap or Pile"},
    {"MergeIntoNpc",
     [](Files& f) { AssetIn(f, "Chests.json", "ChestBig")["mergeData"] = "NPC_WarriorGhost"; },
     "Chests.json", "ChestBig", "mergeData", "is a NPC"},
    {"HeroPricesShorterThanMaxLevel",
     [](Files& f) {
         // Two prices against a cap of 5 levels. The price list is blamed, not the cap.
         AssetIn(f, "Heroes.json", "Knight")["upgradeData"]["coinsUpgradePrice"] = {80, 160};
     },
     "Heroes.json", "Knight", "upgradeData.coinsUpgradePrice", "shorter than maxUpgradeLevel 5"},
    {"WeaponStepsShorterThanMaxLevel",
     [](Files& f) {
         // The braces matter: they make an array with one step, where a bare 1 would make the
         // field a number and break a different rule.
         AssetIn(f, "Weapons.json", "Bow")["upgradeData"]["upgradeData"][0]["statValue"] = {1};
     },
     "Weapons.json", "Bow", "upgradeData.upgradeData[0].statValue", "shorter than maxUpgradeLevel"},
    {"SpellScrollsShorterThanMaxLevel",
     [](Files& f) {
         // Reaches the mismatch from the other side, by raising the cap above the list's length.
         // The key in the spell data ends in "s", while the message spells it without.
         AssetIn(f, "Spells.json", "WaterDome")["upgradeData"]["maxUpgradeLevels"] = 4;
     },
     "Spells.json", "WaterDome", "upgradeData.scrollsUpgradeData",
     "shorter than maxUpgradeLevel 4"},
    {"MoreUpgradeRowsThanCaptions",
     [](Files& f) {
         json& table = AssetIn(f, "Spells.json", "ShadowWalk")["upgradeData"];
         // A braced list whose elements are all pairs starting with a string becomes an object, so
         // this appends one complete row. That gives two rows for a single caption.
         table["upgradeData"].push_back({{"statName", "Turns"}, {"statValue", {1, 1, 1}}});
     },
     "Spells.json", "ShadowWalk", "upgradeData.upgradeData",
     "2 upgrade rows but only 1 stat captions"},
    {"HeroMissingHealthRow",
     [](Files& f) {
         // Erases by index, so the second row goes and the first stays.
         AssetIn(f, "Heroes.json", "Base")["upgradeData"]["runesUpgradeData"].erase(1);
     },
     "Heroes.json", "Base", "upgradeData.runesUpgradeData", "needs 2 upgrade rows"},
    {"BoardTooSmall",
     [](Files& f) {
         json& positions = AssetIn(f, "Tuning.json", "Tuning")["tilesPositions"];
         // Keeps the first four positions, one short of the minimum of 5.
         positions.erase(positions.begin() + 4, positions.end());
     },
     "Tuning.json", "Tuning", "tilesPositions", "at least 5 positions"},
    {"DuplicateAssetName",
     [](Files& f) { f["Chests.json"].push_back(AssetIn(f, "Chests.json", "ChestSmall")); },
     "Chests.json", "ChestSmall", "asset", "duplicate asset name"},
    {"DuplicateAcrossFiles",
     [](Files& f) {
         // Copied by value so that ChestSmall itself stays as it was. The new name is already
         // taken by a spell, which shows that asset names must be unique across files, and the
         // chest is the one reported.
         json copy = AssetIn(f, "Chests.json", "ChestSmall");
         copy["asset"] = "Fireball";
         f["Chests.json"].push_back(copy);
     },
     "Chests.json", "Fireball", "asset", "duplicate asset name"},
    {"UnknownEnumName", [](Files& f) { AssetIn(f, "Traps.json", "Snare")["trapName"] = "Snaer"; },
     "Traps.json", "Snare", "trapName", "\"Snaer\" is not one of Slime, SlimePuddle"},
    {"UnknownLootType",
     [](Files& f) { AssetIn(f, "Monsters.json", "Bat")["datas"][0]["type"] = "Gold"; },
     "Monsters.json", "Bat", "datas[0].type", "is not one of InventoryItem"},
    {"ChanceAbove100",
     [](Files& f) {
         AssetIn(f, "Chests.json", "ChestBig")["datas"][0]["chanceMinMax"] = {90, 120};
     },
     "Chests.json", "ChestBig", "datas[0].chanceMinMax", "out of range 0..100"},
    {"ChanceNotAPair",
     [](Files& f) { AssetIn(f, "Chests.json", "ChestBig")["datas"][1]["chanceMinMax"] = {50}; },
     "Chests.json", "ChestBig", "datas[1].chanceMinMax", "expected two numbers"},
    {"ChanceMinAboveMax",
     [](Files& f) {
         // Both numbers lie within 0..100, so the order of the pair is the one thing wrong.
         AssetIn(f, "Piles.json", "Crack")["questDatas"][0]["chanceMinMax"] = {60, 40};
     },
     "Piles.json", "Crack", "questDatas[0].chanceMinMax", "above max"},
    {"SpawnChanceAbove100",
     [](Files& f) { AssetIn(f, "Monsters.json", "Ghost")["spawnChance"] = 150; }, "Monsters.json",
     "Ghost", "spawnChance", "out of range"},
    {"EvasionAbove100", [](Files& f) { AssetIn(f, "Traps.json", "TNT")["evasionMaxChance"] = 101; },
     "Traps.json", "TNT", "evasionMaxChance", "out of range"},
    {"WheelWeightsPerSegment",
     [](Files& f) {
         AssetIn(f, "Tuning.json", "Tuning")["chances"] = {35, 25, 15};
     },
     "Tuning.json", "Tuning", "chances", "one weight per wheel segment"},
    {"PileHandsOutSpell",
     [](Files& f) {
         // Type and item are changed together so that they still agree with each other. What
         // remains wrong is that a pile hands out a spell.
         json& entry = AssetIn(f, "Piles.json", "Crack")["datas"][0];
         entry["type"] = "SpellItem";
         entry["itemData"] = "Fireball";
     },
     "Piles.json", "Crack", "datas[0].type", "only inventory items"},
    {"MisspeltField",
     [](Files& f) {
         json& bat = AssetIn(f, "Monsters.json", "Bat");
         // The correct field is kept beside the misspelt one, so the refusal is for the extra key
         // and not for a missing value.
         bat["helth"] = bat["health"];
     },
     "Monsters.json", "Bat", "helth", "unknown field"},
    {"CodeCannotBeEntered",
     [](Files& f) { AssetIn(f, "Items.json", "PocketMiniChestWithCodeLock")["code"] = "XIQ"; },
     "Items.json", "PocketMiniChestWithCodeLock", "code", "cannot be entered"},
    {"NoteWithAnotherCode",
     [](Files& f) { AssetIn(f, "Items.json", "NoteWithCode2")["code"] = "7353"; }, "Items.json",
     "NoteWithCode2", "code", "PocketMiniChestWithCodeLock2"},
    {"PressureTrapWithoutDamage",
     [](Files& f) {
         AssetIn(f, "Traps.json", "PressureTrap_Darts")["affectDatas"] = json::array();
     },
     "Traps.json", "PressureTrap_Darts", "affectDatas", "value of its first entry"},
    {"LastFloorNotMarked",
     [](Files& f) { AssetIn(f, "Levels.json", "D0_F9")["lastFloor"] = false; }, "Tuning.json",
     "Tuning", "dungeon1Levels[9]", "must set lastFloor"},
    {"KillQuestMonsterNeverDealt",
     [](Files& f) {
         // The error points at index 2, so floors 5 and 7 must pass before 12 is refused.
         AssetIn(f, "Quests.json", "WarriorGhost")["spawnLevels"] = {5, 7, 12};
     },
     "Quests.json", "WarriorGhost", "spawnLevels[2]", "no dungeon floor 12 lists this quest"},
    {"NpcOfAnotherQuest",
     [](Files& f) { AssetIn(f, "NPCs.json", "NPC_WarriorGhost")["questData"] = "WoundedWolfKid"; },
     "NPCs.json", "NPC_WarriorGhost", "questData", "names another NPC"},
    {"ItemNamedUnlikeItsKind",
     [](Files& f) { AssetIn(f, "Items.json", "GreenGem")["itemName"] = "CrystalShard"; },
     "Items.json", "GreenGem", "itemName", "must equal its itemName"},
    {"ChapterPageOutOfRange",
     [](Files& f) { AssetIn(f, "Levels.json", "D1_F2")["chapterTextNumber"] = 6; }, "Levels.json",
     "D1_F2", "chapterTextNumber", "has 6 pages"},
    // Numbers the game cannot hold.
    {"UnsignedBeyondInt",
     [](Files& f) { AssetIn(f, "Cards.json", "CoinHeap")["minAmount"] = 18446744073709551615ULL; },
     "Cards.json", "CoinHeap", "minAmount", "out of range"},
    {"UnsignedBeyondIntInAList",
     [](Files& f) {
         // The second number is 2 to the power 63, one more than a signed 64-bit integer holds. It
         // is stored as unsigned, and read as signed it would turn negative. The error names the
         // element, not the pair.
         AssetIn(f, "Chests.json", "ChestBig")["datas"][0]["countMinMax"] = {
             1, 9223372036854775808ULL};
     },
     "Chests.json", "ChestBig", "datas[0].countMinMax[1]", "out of range"},
    {"PriceBeyondInt",
     [](Files& f) { AssetIn(f, "Heroes.json", "Knight")["price"] = 3000000000LL; }, "Heroes.json",
     "Knight", "price", "out of range"},
    // Every number keeps to a range: the loader refuses what would overflow a sum, wrap a count
    // or read as a chance beyond certainty.
    {"UpgradeStepBeyondAnyStat",
     [](Files& f) {
         // The largest 32-bit int still fits the type, so a check for fit would accept it and the
         // range has to refuse it.
         AssetIn(f, "Weapons.json", "Sword")["upgradeData"]["upgradeData"][0]["statValue"] = {
             1, 2147483647, 1, 1, 1};
     },
     "Weapons.json", "Sword", "upgradeData.upgradeData[0].statValue[1]",
     "2147483647 is out of range 0..1000000"},
    {"SpellUsesBeyondAnyCount",
     [](Files& f) { AssetIn(f, "Spells.json", "Fireball")["uses"] = 2147483646; }, "Spells.json",
     "Fireball", "uses", "out of range -1000000..1000000"},
    {"DailyRewardCountBelowOne",
     [](Files& f) { AssetIn(f, "DailyRewards.json", "Day3")["count"] = -2; }, "DailyRewards.json",
     "Day3", "count", "-2 is out of range 1..1000000"},
    {"HeroStatGainBelowZero",
     [](Files& f) {
         // Replaces one value in place, so the list keeps its length and the sign is the only
         // fault.
         AssetIn(f, "Heroes.json", "Knight")["upgradeData"]["runesUpgradeData"][0]["statValue"][0] =
             -4;
     },
     "Heroes.json", "Knight", "upgradeData.runesUpgradeData[0].statValue[0]", "out of range 0.."},
    {"WheelChanceBeyondAHundred",
     [](Files& f) { AssetIn(f, "Tuning.json", "Tuning")["chances"][1] = 16777217; }, "Tuning.json",
     "Tuning", "chances[1]", "16777217 is out of range 0..100"},
    {"TrapValueBeyondAnyHealth",
     [](Files& f) {
         AssetIn(f, "Traps.json", "Slime")["affectDatas"][0]["affectValue"] = 100000000;
     },
     "Traps.json", "Slime", "affectDatas[0].affectValue", "100000000 is out of range"},
    {"TrapEvasionBeyondAHundred",
     [](Files& f) { AssetIn(f, "Traps.json", "Slime")["evasionMaxChance"] = 1e8; }, "Traps.json",
     "Slime", "evasionMaxChance", "100000000 is out of range 0..100"},
    {"CandidateListedTwice",
     [](Files& f) {
         json& list = AssetIn(f, "Levels.json", "D0_F3")["monsterDatas"];
         // Appends the first two candidates in turn. The expected index 4 is the first appended
         // entry, a repeat of entry 0, so a thousand repeats still yield one error, at the
         // earliest of them.
         for (int i = 0; i < 1000; ++i) {
             list.push_back(list[static_cast<std::size_t>(i % 2)]);
         }
     },
     "Levels.json", "D0_F3", "monsterDatas[4]", "is listed twice"},
    // Rules the loader holds that nothing else would notice.
    {"UpgradeLevelCapBelowZero",
     [](Files& f) { AssetIn(f, "Heroes.json", "Archer")["upgradeData"]["maxUpgradeLevel"] = -1; },
     "Heroes.json", "Archer", "upgradeData.maxUpgradeLevel", "below 0"},
    {"EmptyLockCode",
     [](Files& f) { AssetIn(f, "Items.json", "PocketMiniChestWithCodeLock1")["code"] = ""; },
     "Items.json", "PocketMiniChestWithCodeLock1", "code", "needs a code"},
    {"DuplicateQuestIdentity",
     [](Files& f) {
         // The asset names still differ, so the check for duplicate names has nothing to find and
         // the shared quest identity must be caught by itself.
         AssetIn(f, "Quests.json", "StrangeCavePaintings")["questID"] = "WoundedWolfKid";
     },
     "Quests.json", "StrangeCavePaintings", "questID", "share this identity"},
    {"WeaponWithoutStatCaptions",
     [](Files& f) {
         AssetIn(f, "Weapons.json", "Staff")["upgradeData"]["weaponStatsNames"] = json::array();
     },
     "Weapons.json", "Staff", "upgradeData.weaponStatsNames", "0 stat captions for 1"},
    {"AssignedChapterPastTheLast",
     [](Files& f) { AssetIn(f, "Levels.json", "D0_F3")["assignedChapter"] = 4; }, "Levels.json",
     "D0_F3", "assignedChapter", "chapter"},
    {"CardOfAnotherKindInACardFile",
     [](Files& f) { AssetIn(f, "Monsters.json", "Bat")["tileType"] = "Chest"; }, "Monsters.json",
     "Bat", "tileType", "does not belong in this file"},
    {"DuplicateDailyReward",
     [](Files& f) { f["DailyRewards.json"].push_back(AssetIn(f, "DailyRewards.json", "Day3")); },
     "DailyRewards.json", "Day3", "asset", "duplicate asset name"},
    {"TutorialListedAsADungeonFloor",
     [](Files& f) { AssetIn(f, "Tuning.json", "Tuning")["dungeon2Levels"][0] = "Tutorial"; },
     "Tuning.json", "Tuning", "dungeon2Levels[0]", "the tutorial is not a dungeon floor"},
};

INSTANTIATE_TEST_SUITE_P(Table, DefinitionsFaults, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<FaultCase>& info) {
                             // Puts the row's name in place of its index, so a case can be picked
                             // with a filter such as *BoardTooSmall.
                             return std::string(info.param.name);
                         });

// Faults of whole files: the message names the file.
TEST(DefinitionsFileFaults, InvalidJsonAndStrayFilesNameTheFile) {
    const Files files = PackagedFiles();
    {
        TempData data;
        for (const auto& [file, document] : files) {
            // The first 100 characters of the dump leave the outer array unclosed, a fault that no
            // edit of a parsed document could produce.
            data.Write(file,
                       file == "Items.json" ? document.dump().substr(0, 100) : document.dump());
        }
        try {
            LoadDefinitions(data.Root());
            // Records the failure and carries on, so the second block still runs. FAIL would leave
            // the test here.
            ADD_FAILURE() << "loaded a truncated file";
        } catch (const ContentError& error) {
            EXPECT_EQ(error.File(), (data.Root() / "Definitions" / "Items.json").generic_string());
            EXPECT_NE(std::string(error.what()).find("invalid JSON"), std::string::npos);
        }
    }
    {
        TempData data;
        for (const auto& [file, document] : files) {
            // The renaming makes two faults at once, since Traps.json is gone and Trap.json is not
            // a known name. Either may be reported first, so the check below asks for no
            // particular message.
            data.Write(file == "Traps.json" ? "Trap.json" : file, document.dump());
        }
        EXPECT_THROW(LoadDefinitions(data.Root()), ContentError);
    }
}

// A card authored without a spawn chance is always accepted when a deck is drawn, as a newly
// created card asset is.
TEST(DefinitionsDefaults, ASpawnChanceLeftOutIsAHundredPercent) {
    Files files = PackagedFiles();
    json& chest = AssetIn(files, "Chests.json", "ChestNormal");
    // The contrast to the missing value: an authored 40 must come back as 0.4, which shows that
    // the default does not override it and that percentages are turned into fractions.
    chest["spawnChance"] = 40;
    AssetIn(files, "Chests.json", "ChestSmall").erase("spawnChance");
    TempData data;
    for (const auto& [file, document] : files) {
        data.Write(file, document.dump());
    }
    const Definitions defs = LoadDefinitions(data.Root());
    EXPECT_FLOAT_EQ(defs.Find<ChestData>("ChestSmall")->SpawnChance(), 1.0f);
    EXPECT_FLOAT_EQ(defs.Find<ChestData>("ChestNormal")->SpawnChance(), 0.4f);
}

// A key written twice in one object: the reader would keep only the last, so the first authored
// value would silently never count. Written as text, since a parsed document cannot hold it.
TEST(DefinitionsFileFaults, AKeyWrittenTwiceInOneObjectIsRefused) {
    // A row describes an insertion into the dumped text. The first yields
    // "asset":"ChestSmall","spawnChance":5 ahead of the chest's own spawnChance, and the second
    // turns the opening of a loot entry into "chanceMinMax":[0,0],"chanceMinMax":[ followed by the
    // authored numbers.
    struct Case {
        const char* anchor;    // the repeated key goes right after the first occurrence of this
        const char* inserted;  // ... and this is it
        const char* asset;
        const char* field;
    };
    // The packaged chest file, dumped with sorted keys: ChestSmall's object opens with "asset",
    // and the first chest's first loot entry opens with "chanceMinMax".
    const Case cases[] = {
        {"\"asset\":\"ChestSmall\"", ",\"spawnChance\":5", "ChestSmall", "spawnChance"},
        {"\"datas\":[{\"chanceMinMax\":[", "0,0],\"chanceMinMax\":[", "", "datas[0].chanceMinMax"},
    };
    const Files files = PackagedFiles();
    // The loot anchor matches its first occurrence in the text, which is in the first chest as
    // long as that chest has loot. Its name is read from the data, so reordering the chests does
    // not break the expectation.
    const std::string firstChest = files.at("Chests.json")[0].at("asset").get<std::string>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // The compact dump puts no spaces or line breaks between tokens, and the anchors are
        // written to match that. An indented dump would not contain them.
        std::string text = files.at("Chests.json").dump();
        const std::size_t at = text.find(c.anchor);
        // Without this stop, a missing anchor would make the position below wrap around and the
        // text would go in at the wrong place.
        ASSERT_NE(at, std::string::npos);
        text.insert(at + std::string(c.anchor).size(), c.inserted);
        TempData data;
        for (const auto& [file, document] : files) {
            data.Write(file, file == "Chests.json" ? text : document.dump());
        }
        try {
            LoadDefinitions(data.Root());
            ADD_FAILURE() << "loaded a repeated key";
        } catch (const ContentError& error) {
            EXPECT_EQ(error.File(), (data.Root() / "Definitions" / "Chests.json").generic_string());
            // A row that names no asset expects the first chest of the file.
            EXPECT_EQ(error.Asset(), *c.asset ? std::string(c.asset) : firstChest) << error.what();
            EXPECT_EQ(error.Field(), c.field) << error.what();
            EXPECT_NE(std::string(error.what()).find("written twice"), std::string::npos)
                << error.what();
        }
    }
}

}  // namespace
}  // namespace game
