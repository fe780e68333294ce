// The packaged definitions load, and they hold what the game's flows need to be playable.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <set>
#include <string>

#include "game/content/DefinitionsLoader.h"
#include "game/content/FloorReport.h"

namespace game {
namespace {

class PackagedDefinitions : public ::testing::Test {
protected:
    static void SetUpTestSuite() { defs = new Definitions(LoadDefinitions(TORCHDEEP_DATA_DIR)); }
    static void TearDownTestSuite() {
        delete defs;
        defs = nullptr;
    }
    static const Definitions& Defs() { return *defs; }

    static HeroStats StartingHero() {
        return BaseStats(*Defs().Find<Character>("Base"), *Defs().Find<Weapon>("Sword"));
    }

private:
    static inline Definitions* defs = nullptr;
};

TEST_F(PackagedDefinitions, TutorialDeckLetsEveryStageHappen) {
    const Level& tutorial = *Defs().Tuning().tutorial;
    // Each list names one definition, so the deck is fixed: 2 chests, 3 knife skeletons, and the
    // sword skeleton dealt as the tutorial's last card.
    ASSERT_EQ(tutorial.ChestsDatas().size(), 1u);
    EXPECT_EQ(tutorial.ChestsDatas()[0]->AssetName(), "ChestNormal");
    EXPECT_EQ(tutorial.ChestsCount(), 2);
    ASSERT_EQ(tutorial.MonstersDatas().size(), 1u);
    EXPECT_EQ(tutorial.MonstersDatas()[0]->AssetName(), "SkeletonWithKnife");
    EXPECT_EQ(tutorial.MonstersCount(), 3);
    ASSERT_NE(tutorial.BossData(), nullptr);
    EXPECT_EQ(tutorial.BossData()->AssetName(), "SkeletonWithSword");
    EXPECT_EQ(tutorial.TrapsCount() + tutorial.PilesCount(), 0);
    EXPECT_LE(tutorial.MonstersCount() + tutorial.ChestsCount() + 1,
              static_cast<int>(Defs().Tuning().tilesPositions.size()))
        << "the whole tutorial deck must be on the board at once";

    // The two chests merge instead of opening a loot window, which would end the tutorial's
    // fireball step early; knives never merge with each other or with the sword skeleton.
    const auto* chest = static_cast<const ChestData*>(tutorial.ChestsDatas()[0]);
    ASSERT_NE(chest->MergedObject(), nullptr);
    const auto* knife = Defs().Find<MonsterData>("SkeletonWithKnife");
    EXPECT_EQ(knife->MergedObject(), nullptr);
    // A kill that drops loot opens a window; knife kills must not.
    EXPECT_TRUE(knife->ItemsInside().empty());

    const auto* sword = Defs().Find<MonsterData>("SkeletonWithSword");
    const auto fireball = std::find_if(
        sword->ItemsInside().begin(), sword->ItemsInside().end(), [](const PileItem& item) {
            return item.type == PileItemType::SpellItem && item.itemData->AssetName() == "Fireball";
        });
    ASSERT_NE(fireball, sword->ItemsInside().end());
    EXPECT_EQ(fireball->chanceMinMax, (std::array<int, 2>{100, 100}));
    // The fireball kills the knife skeleton it is thrown at.
    EXPECT_GE(static_cast<int>(Defs().Find<DamageSpellData>("Fireball")->DamageAmount()),
              knife->Health());
    EXPECT_EQ(Defs().Spells().front()->AssetName(), "Fireball");

    const HeroStats hero = StartingHero();
    const float damage = 2 * Fight(hero, knife->Health(), knife->Attack()).damageTaken +
                         Fight(hero, sword->Health(), sword->Attack()).damageTaken;
    EXPECT_LT(damage, hero.health);
}

TEST_F(PackagedDefinitions, DungeonsEndWithTheirBosses) {
    const std::array<const char*, 3> bosses = {"Dungeon1Boss", "Dungeon2Boss", "Dungeon3Boss"};
    std::set<std::string> pictures;  // each dungeon's boss looks like no other
    for (int d = 0; d < 3; ++d) {
        const auto& floors = Defs().DungeonLevels(d);
        ASSERT_GE(floors.size(), 10u) << "dungeon " << d;
        for (std::size_t i = 0; i + 1 < floors.size(); ++i) {
            EXPECT_EQ(floors[i]->BossData(), nullptr) << floors[i]->AssetName();
        }
        ASSERT_NE(floors.back()->BossData(), nullptr);
        EXPECT_EQ(floors.back()->BossData()->AssetName(), bosses[static_cast<std::size_t>(d)]);
        pictures.insert(floors.back()->BossData()->ObjectSprite());
        // The tutorial opens the first chapter; the first dungeon's first floors tell the rest
        // of the prologue instead.
        const std::size_t opening = d == 0 ? 2 : 0;
        EXPECT_EQ(floors[opening]->ChapterTextNumber(), d == 0 ? 1 : 0) << "chapter " << d + 1;
        EXPECT_EQ(floors.back()->ChapterTextNumber(), 5);
        for (std::size_t i = opening; i < floors.size(); ++i) {
            EXPECT_EQ(floors[i]->AssignedChapter(), d + 1) << floors[i]->AssetName();
        }
    }
    EXPECT_EQ(pictures.size(), 3u);
}

TEST_F(PackagedDefinitions, QuestsAreOfTheAgreedKinds) {
    const auto collect = [&](const char* name) { return Defs().Find<QuestCollectItems>(name); };
    ASSERT_NE(collect("WoundedWolfKid"), nullptr);
    EXPECT_EQ(collect("WoundedWolfKid")->NeededItemsType()->AssetName(), "HealHerbs");
    ASSERT_NE(collect("StrangeCavePaintings"), nullptr);
    EXPECT_EQ(collect("StrangeCavePaintings")->NeededItemsType()->AssetName(), "GreenGem");
    const auto* ghost = Defs().Find<QuestKillMonster>("WarriorGhost");
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->MonsterData()->QuestData(), ghost);
    const auto* guardian = Defs().Find<QuestMonsterTransform>("DungeonCrystalGuardian");
    ASSERT_NE(guardian, nullptr);
    EXPECT_EQ(guardian->NeededItemsType()->AssetName(), "CrystalShard");

    // Every quest item asked for can be found in some pile while its quest is active.
    for (const QuestData* quest : Defs().Quests()) {
        const InventoryItemData* needed = nullptr;
        if (const auto* q = dynamic_cast<const QuestCollectItems*>(quest)) {
            needed = q->NeededItemsType();
        } else if (const auto* t = dynamic_cast<const QuestMonsterTransform*>(quest)) {
            needed = t->NeededItemsType();
        } else {
            continue;
        }
        bool found = false;
        for (const PileData* pile : Defs().Piles()) {
            for (const PileQuestItem& entry : pile->QuestItemsInside()) {
                found = found || (entry.itemData == needed && entry.questName == quest->QuestID());
            }
        }
        EXPECT_TRUE(found) << quest->AssetName();
    }
}

TEST_F(PackagedDefinitions, LockedItemsOpenWithWhatTheGameHandsOut) {
    const auto* box = Defs().Find<QuestInventoryItem>("BoxWithLock");
    EXPECT_EQ(box->ActionType(), ActionType::NeedKey);
    EXPECT_EQ(box->KeyItemName(), InventoryItemName::SmallGoldenKey);
    for (const char* note : {"NoteWithCode", "NoteWithCode1", "NoteWithCode2"}) {
        EXPECT_NE(Defs().Find<QuestInventoryItem>(note)->Description().find(
                      Defs().Find<QuestInventoryItem>(note)->Code()),
                  std::string::npos)
            << note << ": the authored text shows the code";
    }
}

// The difficulty curve, printed for the designer, and the promises it must keep.
TEST_F(PackagedDefinitions, DifficultyCurve) {
    const HeroStats hero = StartingHero();
    WriteFloorReport(std::cout, Defs(), hero);

    const auto& first = Defs().DungeonLevels(0);
    for (std::size_t i = 0; i < 3; ++i) {
        const FloorSummary floor = SummariseFloor(*first[i], hero);
        EXPECT_LT(floor.strongestFight.damageTaken, hero.health) << floor.name;
        EXPECT_LT(floor.expectedDamage, hero.health) << floor.name << " on average";
    }
    for (int d = 0; d < 3; ++d) {
        const auto& floors = Defs().DungeonLevels(d);
        const FloorSummary last = SummariseFloor(*floors.back(), hero);
        for (const Level* floor : floors) {
            const FloorSummary summary = SummariseFloor(*floor, hero);
            EXPECT_GT(last.bossFight.damageTaken, summary.strongestFight.damageTaken)
                << "the boss of dungeon " << d << " against " << summary.name;
        }
    }
    // Later floors need upgrades: the starting hero cannot survive the last floors on average.
    EXPECT_GT(SummariseFloor(*Defs().DungeonLevels(2).back(), hero).expectedDamage, hero.health);
}

}  // namespace
}  // namespace game
