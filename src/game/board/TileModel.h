// Run-time state of one card of a floor's deck: it points at its definition and carries what
// changes in play. Each kind of model also decides what its card yields when it is opened.
#pragma once

#include <vector>

#include "game/board/PileItem.h"
#include "game/board/RandomSource.h"
#include "game/board/TileData.h"
#include "game/inventory/QuestEnums.h"

namespace game {

class TileModel {
public:
    explicit TileModel(const game::TileData* data) : tileData(data) {}
    virtual ~TileModel() = default;
    TileModel(const TileModel&) = default;
    TileModel& operator=(const TileModel&) = default;

    const game::TileData* TileData() const { return tileData; }

    const game::TileData* tileData;
};

class MonsterModel : public TileModel {
public:
    MonsterModel(const game::TileData* data, float health, float attack)
        : TileModel(data), health(health), attack(attack) {}

    float MosterHealth() const { return health; }
    float MosterAttack() const { return attack; }
    // The loot of a kill: every entry that passes its roll, with at most one spell.
    std::vector<PileItem> GetItemsInside(RandomSource& random = GameRandom()) const;

    float health;
    float attack;
};

class ChestModel : public TileModel {
public:
    explicit ChestModel(const game::TileData* data) : TileModel(data) {}

    std::vector<PileItem> GetItemsInside(RandomSource& random = GameRandom()) const;
};

class CoinModel : public TileModel {
public:
    CoinModel(const game::TileData* data, int coinsAmount)
        : TileModel(data), coinsAmount(coinsAmount) {}

    int CoinsAmount() const { return coinsAmount; }

    int coinsAmount;
};

class DrinkableModel : public TileModel {
public:
    DrinkableModel(const game::TileData* data, float health, float damage, int turnsCount)
        : TileModel(data), health(health), damage(damage), turnsCount(turnsCount) {}

    float InvolvedHealth() const { return health; }
    float DamagePerTurn() const { return damage; }
    int TurnsCount() const { return turnsCount; }

    float health;
    float damage;
    int turnsCount;
};

class TrapModel : public TileModel {
public:
    explicit TrapModel(const game::TileData* data) : TileModel(data) {}

    // Uniform in [evasionMinChance, evasionMaxChance], percent.
    float GetEvasionChance(RandomSource& random = GameRandom()) const;
};

class PileModel : public TileModel {
public:
    explicit PileModel(const game::TileData* data) : TileModel(data) {}

    // One search: at most one code-locked box and at most one code note, then the quest
    // entries of the quests whose saved Quest_Active_ key is there now.
    std::vector<PileItem> GetItemsInside(RandomSource& random = GameRandom()) const;
};

class NPCmodel : public TileModel {
public:
    explicit NPCmodel(const game::TileData* data) : TileModel(data) {}

    // The reward of the NPC's quest: every entry that passes its roll.
    std::vector<PileItem> GetItemsInside(RandomSource& random = GameRandom()) const;
};

class QuestMonsterModel : public TileModel {
public:
    QuestMonsterModel(const game::TileData* data, float health, float attack)
        : TileModel(data), health(health), attack(attack) {}

    float MosterHealth() const { return health; }
    float MosterAttack() const { return attack; }
    // The reward of the quest monster's quest, with at most one spell.
    std::vector<PileItem> GetItemsInside(RandomSource& random = GameRandom()) const;

    float health;
    float attack;
};

}  // namespace game
