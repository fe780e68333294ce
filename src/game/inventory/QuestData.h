// Definition of a quest given by an NPC card, and its three kinds: bring items, kill a quest
// monster, or bring items after which the NPC turns into a monster.
#pragma once

#include <string>
#include <vector>

#include "game/board/PileItem.h"
#include "game/content/DataAsset.h"
#include "game/inventory/QuestEnums.h"

namespace game {

class InventoryItemData;
class NPCdata;
class QuestMonsterData;
class TileData;

class QuestData : public DataAsset {
public:
    game::QuestName QuestID() const { return questID; }
    const std::string& QuestImg() const { return questImg; }
    const std::string& QuestItemText() const { return questItemText; }
    const NPCdata* NpcData() const { return npcData; }
    const std::vector<std::string>& Speech() const { return speech; }
    const std::vector<std::string>& RepeatSpeech() const { return repeatSpeech; }
    const std::vector<std::string>& CompletionSpeech() const { return completionSpeech; }
    const std::vector<PileItem>& ItemsToGive() const { return itemsToGive; }

    game::QuestName questID = game::QuestName::None;
    std::string QuestName;  // display name, replaced by the catalogue
    std::string questImg;
    std::string questItemText;
    const NPCdata* npcData = nullptr;
    std::vector<std::string> speech;
    std::vector<std::string> repeatSpeech;
    std::vector<std::string> completionSpeech;
    std::vector<PileItem> itemsToGive;
};

class QuestCollectItems : public QuestData {
public:
    int NeededItemsCount() const { return neededItemsCount; }
    const InventoryItemData* NeededItemsType() const { return neededItemsType; }

    int neededItemsCount = 0;
    const InventoryItemData* neededItemsType = nullptr;
};

class QuestKillMonster : public QuestData {
public:
    const std::vector<int>& SpawnLevels() const { return spawnLevels; }
    const QuestMonsterData* MonsterData() const { return monsterData; }

    std::vector<int> spawnLevels;  // floors counted from 1
    const QuestMonsterData* monsterData = nullptr;
};

class QuestMonsterTransform : public QuestData {
public:
    const TileData* MonsterData() const { return monsterData; }
    int NeededItemsCount() const { return neededItemsCount; }
    const InventoryItemData* NeededItemsType() const { return neededItemsType; }
    game::QuestPhase QuestPhase() const { return questPhase; }

    const TileData* monsterData = nullptr;  // a QuestMonsterData
    int neededItemsCount = 0;
    const InventoryItemData* neededItemsType = nullptr;
    // Authored only: the game keeps the phase in the saved state.
    game::QuestPhase questPhase = game::QuestPhase::Start;
};

}  // namespace game
