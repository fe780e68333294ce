// The five speech files of the player's language. They are read whenever their cards are
// localised and handed straight to the definitions, so they are never kept in the catalogue.
#pragma once

#include "engine/services/Json.h"
#include "game/level/Speech.h"

namespace game {

// How the speech lines of heroes and cards are read: declared here rather than beside the
// records, because the speech files are the only place those records come from.
TORCHDEEP_JSON_FIELDS(SpellAplySpeeches, fireball_speeches, waterDome_speeches, shadowWalk_speeches)
TORCHDEEP_JSON_FIELDS(CardOpenSpeeches, monsters_speeches, traps_speeches, chests_speeches,
                      piles_speeches, quests_speeches)
TORCHDEEP_JSON_FIELDS(HeroSpeech, take_damage, spell_apply, card_open, kill)
TORCHDEEP_JSON_FIELDS(MonsterSpeech, take_damage, spell_apply, card_open)

struct TR_HeroSpeech {
    HeroSpeech basic;
    HeroSpeech knight;
    HeroSpeech archer;
    HeroSpeech wizard;
};
TORCHDEEP_JSON_FIELDS(TR_HeroSpeech, basic, knight, archer, wizard)

struct TR_MonsterSpeech {
    MonsterSpeech skeleton_with_knife;
    MonsterSpeech skeleton_with_baton;
    MonsterSpeech skeleton_with_sword;
    MonsterSpeech skeleton_with_bow;
    MonsterSpeech skeleton_with_sword_and_shield;
    MonsterSpeech skeleton_with_bow_and_helmet;
    MonsterSpeech goblin_with_baton;
    MonsterSpeech goblin_with_knife;
    MonsterSpeech goblin_warrior;
    MonsterSpeech troll;
    MonsterSpeech lost_soul;
    MonsterSpeech ghost;
    MonsterSpeech bat;
    MonsterSpeech vampire;
    MonsterSpeech bone_worm;
    MonsterSpeech scavenger_worm;
};
TORCHDEEP_JSON_FIELDS(TR_MonsterSpeech, skeleton_with_knife, skeleton_with_baton,
                      skeleton_with_sword, skeleton_with_bow, skeleton_with_sword_and_shield,
                      skeleton_with_bow_and_helmet, goblin_with_baton, goblin_with_knife,
                      goblin_warrior, troll, lost_soul, ghost, bat, vampire, bone_worm,
                      scavenger_worm)

struct TR_BossSpeech {
    MonsterSpeech dungeon_1_boss;
    MonsterSpeech dungeon_2_boss;
    MonsterSpeech dungeon_3_boss;
};
TORCHDEEP_JSON_FIELDS(TR_BossSpeech, dungeon_1_boss, dungeon_2_boss, dungeon_3_boss)

struct TR_NPCSpeech {
    MonsterSpeech dungeon_crystal_guardian;
    MonsterSpeech warrior_ghost;
    MonsterSpeech strange_cave_paintings;
    MonsterSpeech wounded_wolf_kid;
};
TORCHDEEP_JSON_FIELDS(TR_NPCSpeech, dungeon_crystal_guardian, warrior_ghost, strange_cave_paintings,
                      wounded_wolf_kid)

struct TR_QuestMonsterSpeech {
    MonsterSpeech dungeon_crystal_guardian;
    MonsterSpeech warrior_ghost;
};
TORCHDEEP_JSON_FIELDS(TR_QuestMonsterSpeech, dungeon_crystal_guardian, warrior_ghost)

}  // namespace game
