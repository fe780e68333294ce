// The card half of LocalizationHandler: piles, traps, monsters, bosses, chests, NPCs and quest
// monsters.
#include "game/localization/LocalizationHandler.h"

#include <array>
#include <string_view>

#include "game/board/CardData.h"
#include "game/inventory/QuestData.h"
#include "game/localization/AssetRows.h"
#include "game/localization/LanguageHelper.h"

namespace game {

namespace {

using localization::ByAsset;
using localization::FindByAsset;

constexpr std::array<ByAsset<TR_Pile, TR_Piles>, 4> kPiles = {{
    {"BonesPile", &TR_Piles::bones_pile},
    {"Briefcase", &TR_Piles::briefcase},
    {"Crack", &TR_Piles::crack},
    {"Dugout", &TR_Piles::dugout},
}};

// The section's plain "chest" member belongs to the asset "ChestNormal".
constexpr std::array<ByAsset<TR_Chest, TR_Chests>, 3> kChests = {{
    {"ChestSmall", &TR_Chests::small_chest},
    {"ChestNormal", &TR_Chests::chest},
    {"ChestBig", &TR_Chests::big_chest},
}};

// The pressure traps share one trap name and are told apart by their asset name; every other
// row matches on the trap name alone.
struct TrapRow {
    TrapName trapName;
    // Empty means that any asset name will do.
    std::string_view asset;
    TR_Trap TR_Traps::*entry;
};
// The first fitting row wins, so a PressureTrap row with an empty asset would hide any pressure
// rows placed after it. A pressure trap whose asset name is none of the three listed finds no row
// and keeps its texts.
constexpr std::array<TrapRow, 12> kTraps = {{
    {TrapName::Slime, {}, &TR_Traps::slime},
    {TrapName::SlimePuddle, {}, &TR_Traps::slime_puddle},
    {TrapName::PressureTrap, "PressureTrap_Boulder", &TR_Traps::push_trap_boulder},
    {TrapName::PressureTrap, "PressureTrap_Darts", &TR_Traps::push_trap_darts},
    {TrapName::PressureTrap, "PressureTrap_Spears", &TR_Traps::push_trap_spears},
    {TrapName::LiftingLoop, {}, &TR_Traps::lifting_loop},
    {TrapName::Snare, {}, &TR_Traps::trap},
    {TrapName::Precipice, {}, &TR_Traps::precipice},
    {TrapName::Abyss, {}, &TR_Traps::abyss},
    {TrapName::HandfulOfGunpowder, {}, &TR_Traps::handful_of_gunpowder},
    {TrapName::GunpowderBarrel, {}, &TR_Traps::gunpowder_barrel},
    {TrapName::TNT, {}, &TR_Traps::tnt},
}};

// Monsters and bosses share the entry and speech types but keep them in different records. With
// the records as template parameters, the compiler rejects a boss table used with the monster
// section or speech.
template <class Section, class Speeches>
struct CreatureRow {
    std::string_view asset;
    TR_Monster Section::*entry;
    MonsterSpeech Speeches::*speech;
};

// Names are compared whole, so "SkeletonWithSword" does not catch "SkeletonWithSwordAndShield" and
// the rows can stand in any order.
constexpr std::array<CreatureRow<TR_Monsters, TR_MonsterSpeech>, 16> kMonsters = {{
    {"SkeletonWithKnife", &TR_Monsters::skeleton_with_knife,
     &TR_MonsterSpeech::skeleton_with_knife},
    {"SkeletonWithBaton", &TR_Monsters::skeleton_with_baton,
     &TR_MonsterSpeech::skeleton_with_baton},
    {"SkeletonWithSword", &TR_Monsters::skeleton_with_sword,
     &TR_MonsterSpeech::skeleton_with_sword},
    {"SkeletonWithBow", &TR_Monsters::skeleton_with_bow, &TR_MonsterSpeech::skeleton_with_bow},
    {"SkeletonWithSwordAndShield", &TR_Monsters::skeleton_with_sword_and_shield,
     &TR_MonsterSpeech::skeleton_with_sword_and_shield},
    {"SkeletonWithBowAndHelmet", &TR_Monsters::skeleton_with_bow_and_helmet,
     &TR_MonsterSpeech::skeleton_with_bow_and_helmet},
    {"GoblinWithBaton", &TR_Monsters::goblin_with_baton, &TR_MonsterSpeech::goblin_with_baton},
    {"GoblinWithKnife", &TR_Monsters::goblin_with_knife, &TR_MonsterSpeech::goblin_with_knife},
    {"GoblinWarrior", &TR_Monsters::goblin_warrior, &TR_MonsterSpeech::goblin_warrior},
    {"Troll", &TR_Monsters::troll, &TR_MonsterSpeech::troll},
    {"LostSoul", &TR_Monsters::lost_soul, &TR_MonsterSpeech::lost_soul},
    {"Ghost", &TR_Monsters::ghost, &TR_MonsterSpeech::ghost},
    {"Bat", &TR_Monsters::bat, &TR_MonsterSpeech::bat},
    {"Vampire", &TR_Monsters::vampire, &TR_MonsterSpeech::vampire},
    {"BoneWorm", &TR_Monsters::bone_worm, &TR_MonsterSpeech::bone_worm},
    {"ScavengerWorm", &TR_Monsters::scavenger_worm, &TR_MonsterSpeech::scavenger_worm},
}};

// Bosses are absent from kMonsters, so a boss passed to LocalizeMonsters keeps its texts; it has
// to go through LocalizeBosses.
constexpr std::array<CreatureRow<TR_Bosses, TR_BossSpeech>, 3> kBosses = {{
    {"Dungeon1Boss", &TR_Bosses::dungeon_1_boss, &TR_BossSpeech::dungeon_1_boss},
    {"Dungeon2Boss", &TR_Bosses::dungeon_2_boss, &TR_BossSpeech::dungeon_2_boss},
    {"Dungeon3Boss", &TR_Bosses::dungeon_3_boss, &TR_BossSpeech::dungeon_3_boss},
}};

// Unlike CreatureRow, the entry type is a parameter too, because NPCs and quest monsters have
// different text records. Their speech type is the same.
template <class Entry, class Section, class Speeches>
struct ByQuest {
    QuestName quest;
    Entry Section::*entry;
    MonsterSpeech Speeches::*speech;
};

// WarriorGhost and DungeonCrystalGuardian also appear in kQuestMonsters, so a quest alone does not
// tell which text applies; the method called decides that.
constexpr std::array<ByQuest<TR_NPC, TR_NPCs, TR_NPCSpeech>, 4> kNPCs = {{
    {QuestName::DungeonCrystalGuardian, &TR_NPCs::dungeon_crystal_guardian,
     &TR_NPCSpeech::dungeon_crystal_guardian},
    {QuestName::StrangeCavePaintings, &TR_NPCs::strange_cave_paintings,
     &TR_NPCSpeech::strange_cave_paintings},
    {QuestName::WarriorGhost, &TR_NPCs::warrior_ghost, &TR_NPCSpeech::warrior_ghost},
    {QuestName::WoundedWolfKid, &TR_NPCs::wounded_wolf_kid, &TR_NPCSpeech::wounded_wolf_kid},
}};

// Only these two quests have a row; a quest monster tied to another quest keeps its authored name
// and speech.
constexpr std::array<ByQuest<TR_QuestMonster, TR_QuestMonsters, TR_QuestMonsterSpeech>, 2>
    kQuestMonsters = {{
        {QuestName::DungeonCrystalGuardian, &TR_QuestMonsters::dungeon_crystal_guardian,
         &TR_QuestMonsterSpeech::dungeon_crystal_guardian},
        {QuestName::WarriorGhost, &TR_QuestMonsters::warrior_ghost,
         &TR_QuestMonsterSpeech::warrior_ghost},
    }};

// The card type, both records and the table size are deduced from the arguments, so a new row
// needs no change here beyond the array size in the table's declaration.
template <class Card, class Section, class Speeches, std::size_t N>
void NameCreatures(std::span<Card* const> cards,
                   const std::array<CreatureRow<Section, Speeches>, N>& table,
                   const Section& section, const Speeches& speeches) {
    for (Card* card : cards) {
        for (const auto& row : table) {
            if (row.asset == card->AssetName()) {
                // Name and speech are taken from the same row, so they cannot come from two
                // different creatures. No other field of the card is written.
                card->Name = (section.*row.entry).name;
                card->monsterSpeech = speeches.*row.speech;
                break;
            }
        }
    }
}

// NPCs and quest monsters are known by the quest they belong to; one without a quest is skipped.
template <class Card, class Entry, class Section, class Speeches, std::size_t N>
void NameByQuest(std::span<Card* const> cards,
                 const std::array<ByQuest<Entry, Section, Speeches>, N>& table,
                 const Section& section, const Speeches& speeches) {
    for (Card* card : cards) {
        // The quest is dereferenced in the search below, so this test has to come first.
        if (!card->questData) {
            continue;
        }
        for (const auto& row : table) {
            // Two cards of the same quest in one list both receive the same name and speech, since
            // the search starts again for each card.
            if (row.quest == card->questData->questID) {
                card->Name = (section.*row.entry).name;
                card->monsterSpeech = speeches.*row.speech;
                break;
            }
        }
    }
}

}  // namespace

void LocalizationHandler::LocalizePiles(std::span<PileData* const> list) const {
    const TR_Piles& section = LanguageHelper::Required().piles;
    for (PileData* pile : list) {
        // The pointer exists only inside the condition, so a pile without a row is passed over
        // with both its fields untouched.
        if (const TR_Pile* text = FindByAsset(kPiles, section, pile->AssetName())) {
            pile->Name = text->name;
            pile->description = text->desc;
        }
    }
}

void LocalizationHandler::LocalizeTraps(std::span<TrapData* const> list) const {
    const TR_Traps& section = LanguageHelper::Required().traps;
    for (TrapData* trap : list) {
        for (const TrapRow& row : kTraps) {
            // A Slime trap matches at once because its row has no asset to compare. A pressure
            // trap named "PressureTrap_Darts" passes the trap name test on the boulder row, fails
            // its asset test, and matches on the next row.
            if (row.trapName == trap->trapName &&
                (row.asset.empty() || row.asset == trap->AssetName())) {
                const TR_Trap& text = section.*row.entry;
                trap->Name = text.name;
                trap->description = text.desc;
                // Ends the search for this trap only; the outer loop goes on with the next one.
                break;
            }
        }
    }
}

void LocalizationHandler::LocalizeMonsters(std::span<MonsterData* const> list) const {
    LanguageHelper& catalogue = LanguageHelper::Required();
    // The speech file is read even when the list is empty, and again on every call, which counts
    // when this runs for each floor's list. The record is local and lasts until NameCreatures
    // returns.
    const TR_MonsterSpeech speeches = catalogue.LoadMonsterSpeech();
    NameCreatures(list, kMonsters, catalogue.monsters, speeches);
}

// Takes the same card type as LocalizeMonsters, but pairs the boss table with the boss section and
// the boss speech file.
void LocalizationHandler::LocalizeBosses(std::span<MonsterData* const> list) const {
    LanguageHelper& catalogue = LanguageHelper::Required();
    const TR_BossSpeech speeches = catalogue.LoadBossSpeech();
    NameCreatures(list, kBosses, catalogue.bosses, speeches);
}

void LocalizationHandler::LocalizeChests(std::span<ChestData* const> list) const {
    const TR_Chests& section = LanguageHelper::Required().chests;
    for (ChestData* chest : list) {
        if (const TR_Chest* text = FindByAsset(kChests, section, chest->AssetName())) {
            // Only the name is written for a chest; unlike piles and traps, no description is set.
            chest->Name = text->name;
        }
    }
}

// Each NPC's questData should be in place before this call, because the quest is the sole key; an
// NPC that gets its quest later stays unnamed until the method runs again.
void LocalizationHandler::LocalizeNPC(std::span<NPCdata* const> list) const {
    LanguageHelper& catalogue = LanguageHelper::Required();
    const TR_NPCSpeech speeches = catalogue.LoadNPCSpeech();
    NameByQuest(list, kNPCs, catalogue.NPCs, speeches);
}

// Works as LocalizeNPC does, with its own table, section and speech file, so the ghost met as an
// NPC and the one met as a quest monster can have different names and lines.
void LocalizationHandler::LocalizeQuesMonsters(std::span<QuestMonsterData* const> list) const {
    LanguageHelper& catalogue = LanguageHelper::Required();
    const TR_QuestMonsterSpeech speeches = catalogue.LoadQuestMonsterSpeech();
    NameByQuest(list, kQuestMonsters, catalogue.questMonsters, speeches);
}

}  // namespace game
