// The names (and for piles and traps the descriptions) of the player's language for the cards
// on the board: piles, traps, monsters, bosses, chests, NPCs and quest monsters.
#pragma once

#include <string>

#include "engine/services/Json.h"

namespace game {

// Declares plain records that hold one language's card texts. Each kind of card has a small record
// for a single card and a group record with one named member per card, and LanguageHelper reads a
// whole group from one file per language. Every struct is followed by a field list that repeats
// its members, so a card added to a group belongs in both places. The single record and its list
// come before the group that uses them.
struct TR_Pile {
    std::string name;
    std::string desc;
};
TORCHDEEP_JSON_FIELDS(TR_Pile, name, desc)

struct TR_Piles {
    // These member names are what ties a text to its card, so renaming one means renaming it in
    // every language's file as well.
    TR_Pile bones_pile;
    TR_Pile briefcase;
    TR_Pile crack;
    TR_Pile dugout;
};
TORCHDEEP_JSON_FIELDS(TR_Piles, bones_pile, briefcase, crack, dugout)

struct TR_Trap {
    std::string name;
    // The placeholder has to survive translation, or the value has no place in the sentence.
    std::string desc;  // {0}: the value of the trap's first effect
};
TORCHDEEP_JSON_FIELDS(TR_Trap, name, desc)

struct TR_Traps {
    TR_Trap abyss;
    TR_Trap gunpowder_barrel;
    TR_Trap handful_of_gunpowder;
    TR_Trap lifting_loop;
    TR_Trap precipice;
    TR_Trap push_trap_boulder;
    TR_Trap push_trap_darts;
    TR_Trap push_trap_spears;
    TR_Trap slime;
    TR_Trap slime_puddle;
    TR_Trap trap;
    TR_Trap tnt;
};
TORCHDEEP_JSON_FIELDS(TR_Traps, abyss, gunpowder_barrel, handful_of_gunpowder, lifting_loop,
                      precipice, push_trap_boulder, push_trap_darts, push_trap_spears, slime,
                      slime_puddle, trap, tnt)

struct TR_Monster {
    std::string name;
};
TORCHDEEP_JSON_FIELDS(TR_Monster, name)

struct TR_Monsters {
    // Monsters carry a name only; their spoken lines come from separate speech files.
    TR_Monster skeleton_with_knife;
    TR_Monster skeleton_with_baton;
    TR_Monster skeleton_with_sword;
    TR_Monster skeleton_with_bow;
    TR_Monster skeleton_with_sword_and_shield;
    TR_Monster skeleton_with_bow_and_helmet;
    TR_Monster goblin_with_baton;
    TR_Monster goblin_with_knife;
    TR_Monster goblin_warrior;
    TR_Monster troll;
    TR_Monster lost_soul;
    TR_Monster ghost;
    TR_Monster bat;
    TR_Monster vampire;
    TR_Monster bone_worm;
    TR_Monster scavenger_worm;
};
TORCHDEEP_JSON_FIELDS(TR_Monsters, skeleton_with_knife, skeleton_with_baton, skeleton_with_sword,
                      skeleton_with_bow, skeleton_with_sword_and_shield,
                      skeleton_with_bow_and_helmet, goblin_with_baton, goblin_with_knife,
                      goblin_warrior, troll, lost_soul, ghost, bat, vampire, bone_worm,
                      scavenger_worm)

struct TR_Bosses {
    // Bosses reuse the monster record but are read from a folder of their own, so the two groups
    // load independently.
    TR_Monster dungeon_1_boss;
    TR_Monster dungeon_2_boss;
    TR_Monster dungeon_3_boss;
};
TORCHDEEP_JSON_FIELDS(TR_Bosses, dungeon_1_boss, dungeon_2_boss, dungeon_3_boss)

struct TR_Chest {
    std::string name;
};
TORCHDEEP_JSON_FIELDS(TR_Chest, name)

struct TR_Chests {
    TR_Chest small_chest;
    TR_Chest chest;
    TR_Chest big_chest;
};
TORCHDEEP_JSON_FIELDS(TR_Chests, small_chest, chest, big_chest)

struct TR_NPC {
    std::string name;
};
TORCHDEEP_JSON_FIELDS(TR_NPC, name)

struct TR_NPCs {
    TR_NPC dungeon_crystal_guardian;
    TR_NPC strange_cave_paintings;
    TR_NPC warrior_ghost;
    TR_NPC wounded_wolf_kid;
};
TORCHDEEP_JSON_FIELDS(TR_NPCs, dungeon_crystal_guardian, strange_cave_paintings, warrior_ghost,
                      wounded_wolf_kid)

struct TR_QuestMonster {
    std::string name;
};
TORCHDEEP_JSON_FIELDS(TR_QuestMonster, name)

struct TR_QuestMonsters {
    // Both names also occur in TR_NPCs. The groups come from different files, so a changed name
    // has to be changed in each.
    TR_QuestMonster dungeon_crystal_guardian;
    TR_QuestMonster warrior_ghost;
};
TORCHDEEP_JSON_FIELDS(TR_QuestMonsters, dungeon_crystal_guardian, warrior_ghost)

}  // namespace game
