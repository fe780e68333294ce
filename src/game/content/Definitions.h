// The catalogue of every authored definition of the game, read once at start and kept for the
// run. Definitions refer to each other through pointers into this catalogue; only the display
// texts are meant to change afterwards (the text catalogue writes them).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/board/CardData.h"
#include "game/board/TileModelsHolder.h"
#include "game/content/GameTuning.h"
#include "game/inventory/InventoryItemData.h"
#include "game/inventory/QuestData.h"
#include "game/level/Level.h"
#include "game/menus/DailyRewardItem.h"
#include "game/progression/Character.h"
#include "game/progression/Weapon.h"
#include "game/spells/SpellData.h"

namespace game {

class Definitions {
public:
    Definitions() = default;
    Definitions(const Definitions&) = delete;
    Definitions& operator=(const Definitions&) = delete;
    Definitions(Definitions&&) = default;
    Definitions& operator=(Definitions&&) = default;

    // Lookup by asset name; null when no definition (of that type) has the name.
    const DataAsset* Find(std::string_view assetName) const;
    template <class T>
    const T* Find(std::string_view assetName) const {
        return dynamic_cast<const T*>(Find(assetName));
    }
    // Writable lookup, for the text catalogue.
    template <class T>
    T* FindMutable(std::string_view assetName) {
        return const_cast<T*>(Find<T>(assetName));
    }

    // Card definitions by kind, in authored order.
    const std::vector<const MonsterData*>& Monsters() const { return holder.allMonsters; }
    const std::vector<const MonsterData*>& Bosses() const { return holder.allBosses; }
    const std::vector<const ChestData*>& Chests() const { return holder.allChests; }
    const std::vector<const TrapData*>& Traps() const { return holder.allTraps; }
    const std::vector<const PileData*>& Piles() const { return holder.allPiles; }
    const std::vector<const NPCdata*>& NPCs() const { return holder.allNPCs; }
    const std::vector<const QuestMonsterData*>& QuestMonsters() const {
        return holder.allQuestMonsters;
    }
    const std::vector<const CoinData*>& Coins() const { return coins; }
    const std::vector<const DrinkableObjectData*>& Drinkables() const { return drinkables; }
    const TileModelsHolder& ModelsHolder() const { return holder; }

    // The other definitions, in authored order: the first spell is the one every player owns,
    // the items are in inventory display order.
    const std::vector<const InventoryItemData*>& InventoryItems() const { return items; }
    const std::vector<const SpellData*>& Spells() const { return spells; }
    const std::vector<const Character*>& Characters() const { return characters; }
    // Swords, then bows, then staffs.
    std::vector<const Weapon*> AllWeapons() const;
    const std::vector<const QuestData*>& Quests() const { return quests; }
    const std::vector<const Level*>& Levels() const { return levels; }
    const std::vector<DailyRewardItem>& DailyRewards() const { return dailyRewards; }
    const GameTuning& Tuning() const { return tuning; }
    // 2 gives the third dungeon, 1 the second, anything else the first.
    const std::vector<const Level*>& DungeonLevels(int dungeon) const;

private:
    friend class DefinitionsBuilder;

    std::vector<std::unique_ptr<DataAsset>> owned;
    std::unordered_map<std::string, const DataAsset*> byName;

    TileModelsHolder holder;
    std::vector<const CoinData*> coins;
    std::vector<const DrinkableObjectData*> drinkables;
    std::vector<const InventoryItemData*> items;
    std::vector<const SpellData*> spells;
    std::vector<const Character*> characters;
    std::vector<const QuestData*> quests;
    std::vector<const Level*> levels;
    std::vector<DailyRewardItem> dailyRewards;
    GameTuning tuning;
};

}  // namespace game
