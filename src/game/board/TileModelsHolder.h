// Every card definition of the game by kind, and a fresh model of each: the level manager keeps
// that list for lookups by kind or definition.
#pragma once

#include <memory>
#include <vector>

#include "game/board/CardData.h"
#include "game/board/TileModel.h"

namespace game {

class TileModelsHolder {
public:
    // Monsters, chests, traps, piles, NPCs and quest monsters in that order, bosses last;
    // nothing is filtered by quest state or floor.
    std::vector<std::unique_ptr<TileModel>> GetAvailableModels() const;

    std::vector<const PileData*> allPiles;
    std::vector<const TrapData*> allTraps;
    std::vector<const MonsterData*> allMonsters;
    std::vector<const MonsterData*> allBosses;
    std::vector<const ChestData*> allChests;
    std::vector<const NPCdata*> allNPCs;
    std::vector<const QuestMonsterData*> allQuestMonsters;
};

}  // namespace game
