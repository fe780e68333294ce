// Writes the catalogue's texts into the display fields of the definitions, so that the rest of
// the game reads names, descriptions, captions and speech straight from them. Each definition is
// matched by its asset name, an enumeration value it holds, or its quest; a definition that
// matches nothing keeps its authored texts.
#pragma once

#include <span>

#include "engine/core/Component.h"

namespace game {

class Character;
class ChestData;
class InventoryItemData;
class MonsterData;
class NPCdata;
class PileData;
class QuestData;
class QuestMonsterData;
class SpellData;
class TrapData;
class Weapon;

// Texts are read from LanguageHelper::Instance(); the operations that carry speech read their
// speech file once per call, before walking the list.
class LocalizationHandler : public engine::Component {
public:
    // Definitions kept for the whole run.
    void LocalizeSpells(std::span<SpellData* const> spells) const;
    void LocalizeHeroes(std::span<Character* const> heroes) const;
    void LocalizeWeapons(std::span<Weapon* const> weapons) const;
    void LocalizeQuests(std::span<QuestData* const> quests) const;
    void LocalizeInventory(std::span<InventoryItemData* const> items) const;

    // Cards; the level manager also runs the first four on its floor's lists.
    void LocalizeMonsters(std::span<MonsterData* const> monsters) const;
    void LocalizeChests(std::span<ChestData* const> chests) const;
    void LocalizeTraps(std::span<TrapData* const> traps) const;
    void LocalizePiles(std::span<PileData* const> piles) const;
    void LocalizeBosses(std::span<MonsterData* const> bosses) const;
    void LocalizeNPC(std::span<NPCdata* const> npcs) const;
    void LocalizeQuesMonsters(std::span<QuestMonsterData* const> questMonsters) const;
};

}  // namespace game
