// The names, descriptions and stat captions of the player's language for spells, heroes,
// weapons, quests and inventory items; LocalizationHandler copies them into the definitions.
#pragma once

#include <string>
#include <vector>

#include "engine/services/Json.h"

namespace game {

// Declares the records that hold one language's texts for things the player owns, uses or is asked
// to do. As with the cards, a single record describes one entry and a group record names every
// entry of its kind, and each group is filled from one file per language. The field list after
// each struct repeats its members and must be kept in step with them. Lists such as stats and
// speeches have no length fixed here, so their order and count come from the file.
struct TR_Spell {
    std::string name;
    std::string desc;
    std::vector<std::string> stats;  // caption i names upgrade row i
};
TORCHDEEP_JSON_FIELDS(TR_Spell, name, desc, stats)

struct TR_Spells {
    TR_Spell fireball;
    TR_Spell water_dome;
    TR_Spell shadow_walk;
};
TORCHDEEP_JSON_FIELDS(TR_Spells, fireball, water_dome, shadow_walk)

struct TR_Hero {
    std::string name;
    std::string desc;
    // A hero has this text besides the general description, which spells and weapons do not.
    std::string passive_skill;
    std::vector<std::string> stats;
};
TORCHDEEP_JSON_FIELDS(TR_Hero, name, desc, passive_skill, stats)

struct TR_Heroes {
    TR_Hero basic;
    TR_Hero knight;
    TR_Hero archer;
    TR_Hero wizard;
};
TORCHDEEP_JSON_FIELDS(TR_Heroes, basic, knight, archer, wizard)

struct TR_Weapon {
    std::string name;
    // Weapons have no description, only a name and captions.
    std::vector<std::string> stats;
};
TORCHDEEP_JSON_FIELDS(TR_Weapon, name, stats)

struct TR_Weapons {
    TR_Weapon sword;
    TR_Weapon bow;
    TR_Weapon staff;
};
TORCHDEEP_JSON_FIELDS(TR_Weapons, sword, bow, staff)

struct TR_Quest {
    std::string quest_name;
    std::string item_text;
    // The three speeches are separate lists, so each can have its own number of lines.
    std::vector<std::string> speech;
    std::vector<std::string> repeat_speech;
    std::vector<std::string> completion_speech;
};
TORCHDEEP_JSON_FIELDS(TR_Quest, quest_name, item_text, speech, repeat_speech, completion_speech)

struct TR_Quests {
    TR_Quest dungeon_crystal_guardian;
    // Quest keys are not the NPC keys: this one is warrior_ghost in TR_NPCs, and wounded_wolf is
    // wounded_wolf_kid there.
    TR_Quest ghost_of_mighty_warrior;
    TR_Quest strange_cave_paintings;
    TR_Quest wounded_wolf;
};
TORCHDEEP_JSON_FIELDS(TR_Quests, dungeon_crystal_guardian, ghost_of_mighty_warrior,
                      strange_cave_paintings, wounded_wolf)

struct TR_InventoryItem {
    std::string name;
    std::string desc;
    std::string unlok_desc;  // shown once a locked item has been opened
};
TORCHDEEP_JSON_FIELDS(TR_InventoryItem, name, desc, unlok_desc)

struct TR_InventoryItems {
    TR_InventoryItem box_with_key_lock;
    TR_InventoryItem crystal_shard;
    TR_InventoryItem green_gem;
    TR_InventoryItem heal_herbs;
    TR_InventoryItem mini_chest_with_code_lock;
    // The numbered variants are full entries with their own texts; nothing here falls back to the
    // unnumbered one.
    TR_InventoryItem mini_chest_with_code_lock_1;
    TR_InventoryItem mini_chest_with_code_lock_2;
    TR_InventoryItem small_golden_key;
    TR_InventoryItem note_with_code;
    TR_InventoryItem note_with_code_1;
    TR_InventoryItem note_with_code_2;
    TR_InventoryItem common_scroll;
    TR_InventoryItem epic_scroll;
    TR_InventoryItem rare_scroll;
    TR_InventoryItem rune;
    TR_InventoryItem small_heal_potion;
    TR_InventoryItem heal_potion;
    TR_InventoryItem big_heal_potion;
    TR_InventoryItem coin;
};
TORCHDEEP_JSON_FIELDS(TR_InventoryItems, box_with_key_lock, crystal_shard, green_gem, heal_herbs,
                      mini_chest_with_code_lock, mini_chest_with_code_lock_1,
                      mini_chest_with_code_lock_2, small_golden_key, note_with_code,
                      note_with_code_1, note_with_code_2, common_scroll, epic_scroll, rare_scroll,
                      rune, small_heal_potion, heal_potion, big_heal_potion, coin)

}  // namespace game
