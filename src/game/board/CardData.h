// The kinds of card definitions: what each kind of card adds to TileData.
#pragma once

#include <string>
#include <vector>

#include "game/board/PileItem.h"
#include "game/board/TileData.h"
#include "game/level/Speech.h"

namespace game {

// A forward declaration is enough, as the cards below hold only pointers to it.
class QuestData;

// A monster or, with `boss` set, a floor boss.
class MonsterData : public TileData {
public:
    float Health() const { return health; }
    float Attack() const { return attack; }
    bool IsBoss() const { return boss; }
    // Returns a reference into this definition, so it is valid only as long as the definition
    // lives.
    const std::vector<PileItem>& ItemsInside() const { return datas; }
    // The type is written with game:: because the method of the same name hides it inside the
    // class; the same holds for TrapName and QuestData below.
    const game::MonsterSpeech& MonsterSpeech() const { return monsterSpeech; }

    float health = 0;
    float attack = 0;
    bool boss = false;
    std::vector<PileItem> datas;
    game::MonsterSpeech monsterSpeech;
};

// Adds nothing but its contents; an empty list is the default.
class ChestData : public TileData {
public:
    const std::vector<PileItem>& ItemsInside() const { return datas; }

    std::vector<PileItem> datas;
};

// Coin heap bounds are carried as authored; no rule of the game reads them.
class CoinData : public TileData {
public:
    // The two bounds are independent fields, and nothing here keeps the minimum at or below the
    // maximum.
    int CoinsMin() const { return minAmount; }
    int CoinsMax() const { return maxAmount; }

    int minAmount = 0;
    int maxAmount = 0;
};

// Heal (Hill) and poison potions.
class DrinkableObjectData : public TileData {
public:
    float InvolvedHealth() const { return health; }
    float DamagePerTurn() const { return damage; }
    int TurnsCount() const { return turnsCount; }

    // Heal and poison share these fields, and each starts at 0, so a value left unset adds no
    // health, damage or turns.
    float health = 0;
    float damage = 0;
    int turnsCount = 0;
};

// The evasion bounds and the affects are plain stored values; drawing a chance and applying the
// affects are left to the code that reads them.
class TrapData : public TileData {
public:
    const std::string& Description() const { return description; }
    game::TrapName TrapName() const { return trapName; }
    const std::vector<TrapAffectData>& AffectDatas() const { return affectDatas; }
    float EvasionMinChance() const { return evasionMinChance; }
    float EvasionMaxChance() const { return evasionMaxChance; }

    std::string description;  // may hold {0}: the first affect value
    // Starts as the enumeration's first value, so a trap whose name is never set reads as Slime.
    game::TrapName trapName = game::TrapName::Slime;
    std::vector<TrapAffectData> affectDatas;
    float evasionMinChance = 0;
    float evasionMaxChance = 0;
};

// Keeps ordinary and quest contents in separate lists because their entries have different types;
// a reader that wants everything must go through both.
class PileData : public TileData {
public:
    const std::string& Description() const { return description; }
    const std::vector<PileItem>& ItemsInside() const { return datas; }
    const std::vector<PileQuestItem>& QuestItemsInside() const { return questDatas; }

    std::string description;
    std::vector<PileItem> datas;
    std::vector<PileQuestItem> questDatas;
};

class NPCdata : public TileData {
public:
    const game::QuestData* QuestData() const { return questData; }
    const game::MonsterSpeech& MonsterSpeech() const { return monsterSpeech; }

    // Null until set. The class neither creates nor deletes the quest, so the quest must outlive
    // this definition.
    const game::QuestData* questData = nullptr;
    game::MonsterSpeech monsterSpeech;
};

// Repeats the health and attack of MonsterData instead of deriving from it, so code that handles a
// MonsterData does not accept this card.
class QuestMonsterData : public TileData {
public:
    float Health() const { return health; }
    float Attack() const { return attack; }
    const game::QuestData* QuestData() const { return questData; }
    const game::MonsterSpeech& MonsterSpeech() const { return monsterSpeech; }

    float health = 0;
    float attack = 0;
    const game::QuestData* questData = nullptr;
    game::MonsterSpeech monsterSpeech;
};

}  // namespace game
