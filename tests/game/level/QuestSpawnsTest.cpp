// Which quest cards join a floor's deck: the NPC of a quest not yet taken, the quest monster on
// the floors its quest lists (always on the last one), nothing once the quest is passed.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/services/TestServices.h"
#include "game/board/CardData.h"
#include "game/board/TileModel.h"
#include "game/inventory/QuestData.h"
#include "game/level/Level.h"
#include "game/level/LevelManager.h"

namespace {

class QuestSpawnsTest : public ::testing::Test {
protected:
    QuestSpawnsTest() {
        npc.tileType = game::TileType::NPC;
        monster.tileType = game::TileType::QuestMonster;
        monster.health = 4;
        monster.attack = 2;
        monster.spawnChance = 50;
        quest.questID = game::QuestName::WarriorGhost;
        quest.npcData = &npc;
        quest.monsterData = &monster;
        quest.spawnLevels = {2, 4};
        floor.questDatas = {&quest};
        world.Scenes().Register(0, "Test", [](engine::Scene&) {});
        manager =
            &world.Scenes().LoadScene(0).CreateObject("Level").AddComponent<game::LevelManager>();
        manager->currentLevel = &floor;
    }
    // The kinds of the cards added on 1-based floor `floorNumber`.
    std::vector<game::TileType> Added(int floorNumber) {
        manager->currentLevelNum = floorNumber - 1;
        std::vector<game::TileModel*> models;
        const int counted = manager->HandleQuestsSpawns(models, 5);
        EXPECT_EQ(counted, 5 + static_cast<int>(models.size()));
        std::vector<game::TileType> kinds;
        for (auto* m : models) {
            kinds.push_back(m->TileData()->TileType());
        }
        return kinds;
    }

    engine::TestServices services;
    engine::World world;
    game::NPCdata npc;
    game::QuestMonsterData monster;
    game::QuestKillMonster quest;
    game::Level floor;
    game::LevelManager* manager = nullptr;
};

using Kinds = std::vector<game::TileType>;

TEST_F(QuestSpawnsTest, AQuestNotTakenDealsItsNpcOnEveryListingFloor) {
    EXPECT_EQ(Added(1), Kinds{game::TileType::NPC});
    EXPECT_EQ(Added(4), Kinds{game::TileType::NPC});
}

TEST_F(QuestSpawnsTest, AnActiveQuestDealsItsMonsterByChanceAndAlwaysOnTheLastListedFloor) {
    services.prefs.SetString("Quest_Active_WarriorGhost", "1");
    services.random.QueueFloat(0.9f);  // above the 50% chance
    EXPECT_EQ(Added(2), Kinds{});
    services.random.QueueFloat(0.1f);
    EXPECT_EQ(Added(2), Kinds{game::TileType::QuestMonster});
    services.random.QueueFloat(1.0f);  // replaced by 0 on the last listed floor
    EXPECT_EQ(Added(4), Kinds{game::TileType::QuestMonster});
    EXPECT_EQ(Added(3), Kinds{});  // not listed: no draw, nothing
    EXPECT_TRUE(services.random.Empty());
}

TEST_F(QuestSpawnsTest, APassedQuestDealsNothing) {
    services.prefs.SetString("Quest_Passed_WarriorGhost", "1");
    EXPECT_EQ(Added(1), Kinds{});
    EXPECT_EQ(Added(4), Kinds{});
}

}  // namespace
