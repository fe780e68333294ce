/*
 * Builds one new model per listed definition; the caller owns the models, but they point at the
 * definitions, which must outlive them. Health and attack are copied at creation, so play changes
 * the model and not the definition.
 */
#include "game/board/TileModelsHolder.h"

namespace game {

std::vector<std::unique_ptr<TileModel>> TileModelsHolder::GetAvailableModels() const {
    std::vector<std::unique_ptr<TileModel>> models;
    for (const MonsterData* monster : allMonsters) {
        models.push_back(
            std::make_unique<MonsterModel>(monster, monster->Health(), monster->Attack()));
    }
    for (const ChestData* chest : allChests) {
        models.push_back(std::make_unique<ChestModel>(chest));
    }
    for (const TrapData* trap : allTraps) {
        models.push_back(std::make_unique<TrapModel>(trap));
    }
    for (const PileData* pile : allPiles) {
        models.push_back(std::make_unique<PileModel>(pile));
    }
    for (const NPCdata* npc : allNPCs) {
        models.push_back(std::make_unique<NPCmodel>(npc));
    }
    for (const QuestMonsterData* monster : allQuestMonsters) {
        models.push_back(
            std::make_unique<QuestMonsterModel>(monster, monster->Health(), monster->Attack()));
    }
    // Bosses get the same model class as ordinary monsters, so a cast cannot tell them apart; only
    // the definition or the place in the list can.
    for (const MonsterData* boss : allBosses) {
        models.push_back(std::make_unique<MonsterModel>(boss, boss->Health(), boss->Attack()));
    }
    return models;
}

}  // namespace game
