// What a card yields when it is opened: the chance roll and the limits of each model kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "engine/services/TestServices.h"
#include "game/board/CardData.h"
#include "game/board/EnumNames.h"
#include "game/board/RandomSource.h"
#include "game/board/TileModel.h"
#include "game/board/TileModelsHolder.h"
#include "game/inventory/InventoryItemData.h"
#include "game/inventory/QuestData.h"
#include "game/progression/PrefsNames.h"
#include "game/spells/SpellData.h"

namespace game {
namespace {

// Plays back scripted draws and refuses a draw outside the range it was asked for, so a roll
// that asks for the wrong range fails the test.
class ScriptedRandom : public RandomSource {
public:
    // Integer and fraction draws wait in two separate queues, so a script fixes the order within
    // each kind but not how the two kinds interleave.
    ScriptedRandom(std::deque<int> ints, std::deque<float> fractions)
        : ints(std::move(ints)), fractions(std::move(fractions)) {}

    // The upper bound is exclusive, except that equal bounds allow just that one value: {20, 80}
    // accepts 20 to 79, and {100, 100} accepts 100. An empty script records a failure and falls
    // back to a, because calling front() on an empty deque is undefined behaviour.
    int Range(int a, int b) override {
        EXPECT_FALSE(ints.empty()) << "unexpected integer draw";
        const int value = ints.empty() ? a : ints.front();
        if (!ints.empty()) {
            ints.pop_front();
        }
        if (a == b) {
            EXPECT_EQ(value, a);
        } else {
            EXPECT_TRUE(value >= a && value < b) << value << " outside [" << a << ", " << b << ")";
        }
        // Recorded even when the value was out of range, so a test can still compare the bounds
        // that were asked for.
        intRanges.push_back({a, b});
        return value;
    }
    // Scripted as the fraction of the way from a to b.
    float Range(float a, float b) override { return a + Value() * (b - a); }
    // The float Range draws through here too, so both take from the same queue of fractions. With
    // the script empty it records a failure and yields 0.
    float Value() override {
        EXPECT_FALSE(fractions.empty()) << "unexpected fraction draw";
        const float value = fractions.empty() ? 0 : fractions.front();
        if (!fractions.empty()) {
            fractions.pop_front();
        }
        return value;
    }
    // A roll that draws too little raises no failure by itself; a test has to ask this afterwards
    // to catch leftover draws.
    bool Exhausted() const { return ints.empty() && fractions.empty(); }

    std::vector<std::array<int, 2>> intRanges;

private:
    std::deque<int> ints;
    std::deque<float> fractions;
};

// Returned by value, while loot entries point at their item. Tests therefore keep the result in a
// named variable that outlives the roll and compare addresses.
InventoryItemData Item(InventoryItemName name) {
    InventoryItemData item;
    item.itemName = name;
    item.assetName = std::string(EnumName(name));
    return item;
}

// The count is fixed at one, so chance is the only range that differs between entries built here.
// The data pointer is not owned.
PileItem Entry(PileItemType type, std::array<int, 2> chance, const DataAsset* data) {
    return PileItem(type, chance, {1, 1}, data);
}

struct RollCase {
    std::array<int, 2> chanceMinMax;
    int drawnChance;
    float fraction;
    bool kept;
};

class ChanceRollTable : public ::testing::TestWithParam<RollCase> {};

TEST_P(ChanceRollTable, KeptWhenFractionAtMostChance) {
    const RollCase& roll = GetParam();
    const InventoryItemData rune = Item(InventoryItemName::Rune);
    ChestData chest;
    chest.tileType = TileType::Chest;
    chest.datas = {Entry(PileItemType::InventoryItem, roll.chanceMinMax, &rune)};
    // One draw of each kind is scripted, so a second roll for the single entry would fail the
    // test.
    ScriptedRandom random({roll.drawnChance}, {roll.fraction});

    const auto loot = ChestModel(&chest).GetItemsInside(random);

    EXPECT_EQ(loot.size(), roll.kept ? 1u : 0u);
    ASSERT_EQ(random.intRanges.size(), 1u);
    EXPECT_EQ(random.intRanges[0], roll.chanceMinMax)
        << "the chance is drawn from the entry's range";
}

// The cases sit on the edges. A chance of 0 still keeps a fraction of exactly 0, since the
// comparison includes equality, and 79 is the highest chance {20, 80} can draw because 80 is
// excluded.
INSTANTIATE_TEST_SUITE_P(
    Bounds, ChanceRollTable,
    ::testing::Values(RollCase{{100, 100}, 100, 1.0f, true}, RollCase{{0, 0}, 0, 0.0f, true},
                      RollCase{{0, 0}, 0, 0.001f, false}, RollCase{{50, 51}, 50, 0.5f, true},
                      RollCase{{50, 51}, 50, 0.51f, false}, RollCase{{20, 80}, 79, 0.79f, true},
                      RollCase{{20, 80}, 20, 0.21f, false}));

TEST(TileModelRolls, KeptEntriesKeepTheirOrder) {
    const InventoryItemData a = Item(InventoryItemName::Rune);
    const InventoryItemData b = Item(InventoryItemName::CommonScroll);
    const InventoryItemData c = Item(InventoryItemName::RareScroll);
    ChestData chest;
    chest.datas = {Entry(PileItemType::InventoryItem, {100, 100}, &a),
                   Entry(PileItemType::InventoryItem, {10, 10}, &b),
                   Entry(PileItemType::InventoryItem, {100, 100}, &c)};
    // The middle entry fails because 0.5 is above 0.10, while 0.3 and 0.9 pass against 1.00. The
    // survivors must close up without changing order.
    ScriptedRandom random({100, 10, 100}, {0.3f, 0.5f, 0.9f});
    const auto loot = ChestModel(&chest).GetItemsInside(random);
    ASSERT_EQ(loot.size(), 2u);
    EXPECT_EQ(loot[0].itemData, &a);
    EXPECT_EQ(loot[1].itemData, &c);
}

TEST(TileModelRolls, KillYieldsAtMostOneSpellAndSkipsLaterSpellsUnrolled) {
    DamageSpellData fireball;
    HillSpellData dome;
    const InventoryItemData coin = Item(InventoryItemName::Coin);
    MonsterData monster;
    monster.datas = {Entry(PileItemType::SpellItem, {100, 100}, &fireball),
                     Entry(PileItemType::Coin, {100, 100}, &coin),
                     Entry(PileItemType::SpellItem, {100, 100}, &dome)};
    // Two rolls only: the second spell entry draws nothing.
    ScriptedRandom random({100, 100}, {0.5f, 0.5f});
    const auto loot = MonsterModel(&monster, 1, 1).GetItemsInside(random);
    ASSERT_EQ(loot.size(), 2u);
    EXPECT_EQ(loot[0].itemData, &fireball);
    EXPECT_EQ(loot[1].itemData, &coin);
    // Together with the script's refusal of extra draws, this pins the number of rolls at exactly
    // two: one for the fireball and one for the coin.
    EXPECT_TRUE(random.Exhausted());

    // A spell that fails its roll leaves the next spell its chance.
    MonsterData unlucky;
    unlucky.datas = {Entry(PileItemType::SpellItem, {10, 10}, &fireball),
                     Entry(PileItemType::SpellItem, {100, 100}, &dome)};
    // The first spell fails, as 0.5 is above 0.10, so the limit of one is not used up and the
    // second spell is rolled and kept.
    ScriptedRandom second({10, 100}, {0.5f, 0.5f});
    const auto other = MonsterModel(&unlucky, 1, 1).GetItemsInside(second);
    ASSERT_EQ(other.size(), 1u);
    EXPECT_EQ(other[0].itemData, &dome);
}

// Both models read the same quest reward, so the difference in loot comes from the kind of model
// and not from the data.
TEST(TileModelRolls, QuestMonsterRewardHoldsOneSpellButNpcRewardAll) {
    DamageSpellData fireball;
    CardSpellData walk;
    QuestKillMonster quest;
    quest.itemsToGive = {Entry(PileItemType::SpellItem, {100, 100}, &fireball),
                         Entry(PileItemType::SpellItem, {100, 100}, &walk)};
    QuestMonsterData monster;
    monster.questData = &quest;
    NPCdata npc;
    npc.questData = &quest;

    // There are draws for a single roll here, so the second spell must be skipped before it is
    // rolled. A fraction of 1.0 still passes at a chance of 100.
    ScriptedRandom one({100}, {1.0f});
    EXPECT_EQ(QuestMonsterModel(&monster, 5, 1).GetItemsInside(one).size(), 1u);
    ScriptedRandom both({100, 100}, {1.0f, 1.0f});
    EXPECT_EQ(NPCmodel(&npc).GetItemsInside(both).size(), 2u);
}

// The items are members so that their addresses stay valid while a test builds piles from them and
// compares the loot by pointer.
class PileSearch : public ::testing::Test {
protected:
    const InventoryItemData box = Item(InventoryItemName::PocketMiniChestWithCodeLock);
    const InventoryItemData box2 = Item(InventoryItemName::PocketMiniChestWithCodeLock2);
    const InventoryItemData note1 = Item(InventoryItemName::NoteWithCode1);
    const InventoryItemData note = Item(InventoryItemName::NoteWithCode);
    const InventoryItemData coin = Item(InventoryItemName::Coin);
    const InventoryItemData herbs = Item(InventoryItemName::HealHerbs);

    // Searches with exactly the quests `active` saved as active, as QuestManager saves them.
    std::vector<PileItem> Search(const PileData& pile, std::deque<int> ints,
                                 std::deque<float> fractions, std::vector<QuestName> active = {}) {
        // Built before the search and kept alive through it: the model is handed only the pile and
        // the random source, so the quest state has to reach it through these services. Each call
        // makes its own, so one search's quests do not carry over to the next.
        engine::TestServices services;
        for (const QuestName quest : active) {
            services.prefs.SetString(PrefsNames::Key(PrefsNames::QUEST_ACTIVE, EnumName(quest)),
                                     std::string(PrefsNames::UNLOCKED));
        }
        // Every other quest has been passed: a passed quest deals nothing either.
        for (const QuestName quest :
             {QuestName::WarriorGhost, QuestName::WoundedWolfKid, QuestName::DungeonCrystalGuardian,
              QuestName::StrangeCavePaintings}) {
            // A quest in `active` must not be saved as passed as well. A quest missing from the
            // list above is left with neither mark unless the caller names it.
            if (std::find(active.begin(), active.end(), quest) == active.end()) {
                services.prefs.SetString(PrefsNames::Key(PrefsNames::QUEST_PASSED, EnumName(quest)),
                                         std::string(PrefsNames::UNLOCKED));
            }
        }
        ScriptedRandom random(std::move(ints), std::move(fractions));
        auto found = PileModel(&pile).GetItemsInside(random);
        // Checked for each search, so callers must script exactly the draws they expect, including
        // those for entries that end up dropped.
        EXPECT_TRUE(random.Exhausted());
        return found;
    }
};

TEST_F(PileSearch, OneCodeBoxAndOneNotePerSearch) {
    PileData pile;
    pile.datas = {Entry(PileItemType::InventoryItem, {100, 100}, &note1),
                  Entry(PileItemType::InventoryItem, {100, 100}, &box),
                  Entry(PileItemType::InventoryItem, {100, 100}, &note),
                  Entry(PileItemType::InventoryItem, {100, 100}, &box2),
                  Entry(PileItemType::Coin, {100, 100}, &coin)};
    // Every entry is rolled; the second note and the second box are dropped after passing.
    const auto found = Search(pile, {100, 100, 100, 100, 100}, {0, 0, 0, 0, 0});
    // The first of each kind in list order wins: note1 takes the note's place and box the box's,
    // so note and box2 are dropped although a fraction of 0 passes. Unlike a monster's second
    // spell, they still use up draws.
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].itemData, &note1);
    EXPECT_EQ(found[1].itemData, &box);
    EXPECT_EQ(found[2].itemData, &coin);
}

TEST_F(PileSearch, AFailedNoteLeavesRoomForTheNextNote) {
    PileData pile;
    pile.datas = {Entry(PileItemType::InventoryItem, {10, 10}, &note1),
                  Entry(PileItemType::InventoryItem, {100, 100}, &note)};
    // The note limit counts kept notes, not rolled ones: note1 fails with 0.5 against 0.10, so the
    // place is still free for the next note.
    const auto found = Search(pile, {10, 100}, {0.5f, 0.5f});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].itemData, &note);
}

TEST_F(PileSearch, QuestItemsOnlyWhileTheirQuestIsActive) {
    PileData pile;
    PileQuestItem entry;
    entry.type = PileItemType::InventoryItem;
    entry.chanceMinMax = {100, 100};
    entry.countMinMax = {1, 3};
    entry.questName = QuestName::WoundedWolfKid;
    entry.itemData = &herbs;
    // The pile's ordinary list stays empty, so any draw or loot in this test comes from the quest
    // entry.
    pile.questDatas = {entry};

    // Inactive (never given, passed, or another quest active): not even rolled.
    EXPECT_TRUE(Search(pile, {}, {}).empty());
    // An active quest opens only entries that carry its own name. The empty scripts turn any roll
    // into a failure.
    EXPECT_TRUE(Search(pile, {}, {}, {QuestName::WarriorGhost}).empty());

    const auto found = Search(pile, {100}, {1.0f}, {QuestName::WoundedWolfKid});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].itemData, &herbs);
    // The count comes back as the range it was authored with; the single scripted integer went to
    // the chance, so no count has been drawn yet.
    EXPECT_EQ(found[0].countMinMax, (std::array<int, 2>{1, 3}));
}

TEST(TileModelRolls, PileEntryThatIsNotAnItemIsADataError) {
    DamageSpellData fireball;
    PileData pile;
    pile.datas = {Entry(PileItemType::SpellItem, {100, 100}, &fireball)};
    // One draw of each kind is available, so the entry may be rolled before its type is rejected;
    // the test does not check whether it was.
    ScriptedRandom random({100}, {0});
    EXPECT_THROW(PileModel(&pile).GetItemsInside(random), std::logic_error);
}

TEST(TileModelRolls, EvasionChanceSpansBothEnds) {
    TrapData trap;
    trap.evasionMinChance = 30;
    trap.evasionMaxChance = 50;
    // With no integers scripted, the chance has to come from a fractional draw: 30 + 0.0 * 20
    // gives 30 and 30 + 1.0 * 20 gives 50, so both ends can be reached.
    ScriptedRandom random({}, {0.0f, 1.0f});
    EXPECT_FLOAT_EQ(TrapModel(&trap).GetEvasionChance(random), 30);
    EXPECT_FLOAT_EQ(TrapModel(&trap).GetEvasionChance(random), 50);
}

TEST(TileModelRolls, ModelOfAnotherKindIsRefused) {
    ChestData chest;
    // Both scripts are empty, so the mismatch must be noticed before anything is drawn.
    ScriptedRandom random({}, {});
    EXPECT_THROW(MonsterModel(&chest, 1, 1).GetItemsInside(random), std::logic_error);
}

// Without a source handed in, every rule draws from the run's generator, the one --seed sets.
TEST(TileModelRolls, RulesDrawFromTheRunsGeneratorByDefault) {
    const InventoryItemData rune = Item(InventoryItemName::Rune);
    ChestData chest;
    chest.datas = {Entry(PileItemType::InventoryItem, {0, 100}, &rune)};
    TrapData trap;
    trap.evasionMinChance = 10;
    trap.evasionMaxChance = 90;
    engine::TestServices services;
    // The queue follows the calls below. The first chest keeps its rune, 0.4 against 40, and the
    // second drops it, 0.41 against 40. The trap's 33.5 is returned as the value itself, not as a
    // fraction of the way from 10 to 90.
    services.random.QueueInt(40).QueueFloat(0.4f).QueueInt(40).QueueFloat(0.41f).QueueFloat(33.5f);
    EXPECT_EQ(ChestModel(&chest).GetItemsInside().size(), 1u);
    EXPECT_TRUE(ChestModel(&chest).GetItemsInside().empty());
    EXPECT_FLOAT_EQ(TrapModel(&trap).GetEvasionChance(), 33.5f);
    EXPECT_TRUE(services.random.Empty());

    // The same seed gives the same loot, draw for draw.
    std::vector<std::size_t> first;
    std::vector<std::size_t> second;
    for (auto* run : {&first, &second}) {
        engine::Random seeded(2024);
        engine::Services::InstallRandom(&seeded);
        for (int i = 0; i < 40; ++i) {
            run->push_back(ChestModel(&chest).GetItemsInside().size());
        }
        // The generator is local to the loop body and installed by pointer, so the previous one
        // has to be put back before it goes out of scope.
        engine::Services::InstallRandom(&services.random);
    }
    EXPECT_EQ(first, second);
    // Two runs that always kept or always dropped the rune would also compare equal, so the
    // sequence must contain both outcomes.
    EXPECT_NE(std::count(first.begin(), first.end(), 1u), 0);
    EXPECT_NE(std::count(first.begin(), first.end(), 0u), 0);
}

TEST(TileModelsHolderTest, OneModelPerDefinitionWithBossesLast) {
    EXPECT_TRUE(TileModelsHolder{}.GetAvailableModels().empty());

    MonsterData boss;
    boss.health = 30;
    boss.attack = 4;
    MonsterData monster;
    ChestData chest;
    QuestMonsterData questMonster;
    questMonster.health = 9;
    TileModelsHolder holder;
    // The lists are filled in a different order from the one expected back: monsters, chests,
    // quest monsters, then bosses.
    holder.allBosses = {&boss};
    holder.allQuestMonsters = {&questMonster};
    holder.allChests = {&chest};
    holder.allMonsters = {&monster};
    const auto models = holder.GetAvailableModels();
    ASSERT_EQ(models.size(), 4u);
    EXPECT_EQ(models[0]->TileData(), &monster);
    EXPECT_EQ(models[1]->TileData(), &chest);
    // Casting to a reference throws std::bad_cast if the model is of another kind, so this checks
    // the model's type as well as the health copied from its definition.
    EXPECT_FLOAT_EQ(dynamic_cast<QuestMonsterModel&>(*models[2]).MosterHealth(), 9);
    const auto& last = dynamic_cast<MonsterModel&>(*models[3]);
    EXPECT_EQ(last.TileData(), &boss);
    EXPECT_FLOAT_EQ(last.MosterHealth(), 30);
    EXPECT_FLOAT_EQ(last.MosterAttack(), 4);
}

TEST(TileDataTest, UneditedSpawnChanceIsOne) {
    EXPECT_FLOAT_EQ(ChestData{}.SpawnChance(), 1.0f);
}

}  // namespace
}  // namespace game
