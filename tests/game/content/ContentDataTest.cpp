// The packaged content says what its authors meant: floors list each candidate once, loot counts
// follow one written convention, and the story is told page by page as a new player goes down.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/content/DefinitionsLoader.h"

namespace game {
namespace {

class ContentData : public ::testing::Test {
protected:
    static void SetUpTestSuite() { defs = new Definitions(LoadDefinitions(TORCHDEEP_DATA_DIR)); }
    static void TearDownTestSuite() {
        delete defs;
        defs = nullptr;
    }
    static const Definitions& Defs() { return *defs; }

    // The tutorial, then every floor of the three dungeons in the order they are played.
    static std::vector<const Level*> FloorsInPlayOrder() {
        std::vector<const Level*> floors{Defs().Tuning().tutorial};
        for (int d = 0; d < 3; ++d) {
            const auto& dungeon = Defs().DungeonLevels(d);
            floors.insert(floors.end(), dungeon.begin(), dungeon.end());
        }
        return floors;
    }

private:
    static inline Definitions* defs = nullptr;
};

// A candidate listed twice silently doubles its share of the draws; a designer who wants that
// says so with the spawn chance.
TEST_F(ContentData, NoFloorListsACandidateTwice) {
    for (const Level* floor : FloorsInPlayOrder()) {
        const std::pair<const char*, const std::vector<const TileData*>*> lists[] = {
            {"monsterDatas", &floor->MonstersDatas()},
            {"chestsDatas", &floor->ChestsDatas()},
            {"trapsDatas", &floor->TrapsDatas()},
            {"pilesDatas", &floor->PilesDatas()}};
        for (const auto& [field, list] : lists) {
            std::set<const TileData*> seen;
            for (const TileData* candidate : *list) {
                EXPECT_TRUE(seen.insert(candidate).second)
                    << floor->AssetName() << "." << field << " lists " << candidate->AssetName()
                    << " twice";
            }
        }
        std::set<const QuestData*> quests;
        for (const QuestData* quest : floor->QuestDatas()) {
            EXPECT_TRUE(quests.insert(quest).second)
                << floor->AssetName() << ".questDatas lists " << quest->AssetName() << " twice";
        }
    }
}

// A count is drawn from [low, high) with the upper bound excluded, and equal bounds give that
// value, as with chances ([100, 100] always passes). So a fixed count is written [n, n], and a
// range spans at least two values: [1, 3] gives one or two. [n, n + 1] reads as "n or n + 1" but
// always gives n, which is how "one or two potions" once came out as always one.
TEST_F(ContentData, EveryLootCountIsAFixedCountOrARealRange) {
    std::vector<std::pair<std::string, std::array<int, 2>>> counts;
    const auto add = [&counts](const DataAsset& owner, const char* field,
                               const std::vector<PileItem>& items) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            counts.emplace_back(owner.AssetName() + "." + field + "[" + std::to_string(i) + "]",
                                items[i].countMinMax);
        }
    };
    for (const MonsterData* monster : Defs().Monsters()) {
        add(*monster, "datas", monster->ItemsInside());
    }
    for (const MonsterData* boss : Defs().Bosses()) {
        add(*boss, "datas", boss->ItemsInside());
    }
    for (const ChestData* chest : Defs().Chests()) {
        add(*chest, "datas", chest->ItemsInside());
    }
    for (const PileData* pile : Defs().Piles()) {
        add(*pile, "datas", pile->ItemsInside());
        for (std::size_t i = 0; i < pile->QuestItemsInside().size(); ++i) {
            counts.emplace_back(pile->AssetName() + ".questDatas[" + std::to_string(i) + "]",
                                pile->QuestItemsInside()[i].countMinMax);
        }
    }
    for (const QuestData* quest : Defs().Quests()) {
        add(*quest, "itemsToGive", quest->ItemsToGive());
    }
    for (const InventoryItemData* item : Defs().InventoryItems()) {
        if (const auto* box = dynamic_cast<const QuestInventoryItem*>(item)) {
            add(*box, "datas", box->ItemsInside());
        }
    }
    ASSERT_GT(counts.size(), 50u) << "every loot table was reached";

    for (const auto& [where, count] : counts) {
        EXPECT_GE(count[0], 1) << where << " gives nothing";
        EXPECT_TRUE(count[1] == count[0] || count[1] >= count[0] + 2)
            << where << " is [" << count[0] << ", " << count[1] << "]: write a fixed count as ["
            << count[0] << ", " << count[0] << "], a range with its upper bound one past the most";
    }
}

// Spells are found as spells on the floors (scrolls only upgrade them), so every spell is in the
// loot of some card a floor deals, with a chance above nothing.
TEST_F(ContentData, EverySpellIsFoundOnSomeFloor) {
    std::set<const DataAsset*> found;
    const auto search = [&found](const std::vector<PileItem>& items) {
        for (const PileItem& item : items) {
            if (item.type == PileItemType::SpellItem && item.chanceMinMax[1] > 0) {
                found.insert(item.itemData);
            }
        }
    };
    const auto loot = [&search](const TileData* card) {
        if (const auto* monster = dynamic_cast<const MonsterData*>(card)) {
            search(monster->ItemsInside());
        } else if (const auto* chest = dynamic_cast<const ChestData*>(card)) {
            search(chest->ItemsInside());
        } else if (const auto* pile = dynamic_cast<const PileData*>(card)) {
            search(pile->ItemsInside());
        }
    };
    for (const Level* floor : FloorsInPlayOrder()) {
        for (const auto* list :
             {&floor->MonstersDatas(), &floor->ChestsDatas(), &floor->PilesDatas()}) {
            for (const TileData* card : *list) {
                loot(card);
            }
        }
        loot(floor->BossData());
    }
    ASSERT_FALSE(Defs().Spells().empty());
    for (const SpellData* spell : Defs().Spells()) {
        EXPECT_TRUE(found.count(spell)) << spell->AssetName() << " is in no floor's loot";
    }
}

// The tutorial tells the opening pages of the prologue and of the first chapter; each later floor
// tells the page its data names when it starts. Every page of every chapter is told exactly once
// on the way down, each chapter in page order, so nothing is repeated right after it was read and
// nothing is left to be found only in the diary.
TEST_F(ContentData, EveryStoryPageIsToldOnceInOrder) {
    const std::vector<int>& pages = Defs().Tuning().storyPages;
    ASSERT_GE(pages.size(), 2u);
    std::vector<std::pair<int, int>> told = {{0, 0}, {1, 0}};
    std::map<std::pair<int, int>, std::string> teller = {{{0, 0}, "Tutorial"},
                                                         {{1, 0}, "Tutorial"}};
    const std::vector<const Level*> floors = FloorsInPlayOrder();
    for (std::size_t i = 1; i < floors.size(); ++i) {
        const Level& floor = *floors[i];
        if (floor.ChapterTextNumber() == -1) {
            continue;
        }
        const std::pair<int, int> page{floor.AssignedChapter(), floor.ChapterTextNumber()};
        const auto [at, fresh] = teller.emplace(page, floor.AssetName());
        EXPECT_TRUE(fresh) << floor.AssetName() << " tells chapter " << page.first << " page "
                           << page.second << " again, after " << at->second;
        told.push_back(page);
    }

    for (std::size_t chapter = 0; chapter < pages.size(); ++chapter) {
        int next = 0;
        for (const auto& [c, p] : told) {
            if (c == static_cast<int>(chapter) && p == next) {
                ++next;
            } else if (c == static_cast<int>(chapter)) {
                ADD_FAILURE() << "chapter " << chapter << " page " << p << " told where page "
                              << next << " was due";
            }
        }
        EXPECT_EQ(next, pages[chapter]) << "chapter " << chapter << " has pages no floor tells";
    }
}

}  // namespace
}  // namespace game
