// Which definitions take which catalogue texts: matches by asset name, by enumeration value and
// by quest, and the definitions that match nothing keeping what was authored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/CardData.h"
#include "game/inventory/InventoryItemData.h"
#include "game/inventory/QuestData.h"
#include "game/localization/CatalogueFixture.h"
#include "game/localization/TextPattern.h"
#include "game/progression/Character.h"
#include "game/progression/Weapon.h"
#include "game/spells/SpellData.h"

namespace game {
namespace {

// Marks a field as untouched: each test fills definitions with this text, hands pointers to them
// to one of the handler's Localize methods, and compares the outcome with the helper's own
// sections. A field that still reads this way was not written by the tables. The fixture loads the
// sections first, since the tests take references into them. Speeches are not part of those
// sections and are loaded separately where a test compares them.
constexpr const char* kAuthored = "authored";

// Builds rows that are identical copies. The tests look at the caption, and the two numbers are
// filler.
std::vector<UpgradeDataStatsValues> AuthoredRows(int count) {
    return std::vector<UpgradeDataStatsValues>(count, UpgradeDataStatsValues{kAuthored, {1, 2}});
}

class LocalizationTables : public testing::CatalogueTest {
protected:
    LocalizationTables() {
        // The language is set before the loads so that the sections are filled from the English
        // catalogue.
        UseLanguage("en_US");
        // The definition lists are empty, so these only fill the sections.
        Helper().LoadSpells();
        Helper().LoadHeroes();
        Helper().LoadWeapons();
        Helper().LoadQuests();
        Helper().LoadInventory();
        Helper().LoadTraps();
        Helper().LoadMonsters();
        Helper().LoadBosses();
        Helper().LoadNPCs();
        Helper().LoadQuestMonsters();
    }
};

TEST_F(LocalizationTables, OnlyTheThreeWeaponAssetNamesAreMatched) {
    const TR_Weapons& texts = Helper().weapons;
    struct Case {
        const char* asset;
        const TR_Weapon* entry;  // null: keeps its authored texts
    };
    // The entries point into the helper's loaded section, so the expected texts come from the
    // catalogue and are not typed in here. "sword" shows that case matters and "Sword2" that a
    // matching beginning is not enough.
    const Case cases[] = {{"Sword", &texts.sword}, {"Bow", &texts.bow}, {"Staff", &texts.staff},
                          {"sword", nullptr},      {"Sword2", nullptr}, {"", nullptr}};
    for (const Case& c : cases) {
        Weapon weapon;
        weapon.assetName = c.asset;
        weapon.weaponName = kAuthored;
        weapon.upgradeData.weaponStatsNames = {kAuthored};
        // With one row, the first caption is the one that applies, which is why the expected
        // caption below is taken from index 0.
        weapon.upgradeData.upgradeData = AuthoredRows(1);
        Handler().LocalizeWeapons(std::vector<Weapon*>{&weapon});

        const std::string name = c.entry ? c.entry->name : kAuthored;
        // The checked access throws if the catalogue entry has no captions, which fails the test
        // instead of reading past the end.
        const std::string caption = c.entry ? c.entry->stats.at(0) : kAuthored;
        EXPECT_EQ(weapon.weaponName, name) << "asset '" << c.asset << "'";
        EXPECT_EQ(weapon.upgradeData.upgradeData[0].statName, caption) << c.asset;
        if (c.entry) {
            EXPECT_EQ(weapon.upgradeData.weaponStatsNames, c.entry->stats);
        }
    }
}

TEST_F(LocalizationTables, PressureTrapsGoByAssetNameOtherTrapsByTrapName) {
    const TR_Traps& texts = Helper().traps;
    struct Case {
        TrapName trapName;
        const char* asset;
        const TR_Trap* entry;
    };
    // One trap name covers three different texts, so the asset name has to tell pressure traps
    // apart. An unknown ending such as "_Saw", or no ending, finds no entry. In the last row the
    // trap name TNT wins over an asset name that would otherwise select the boulder text.
    const Case cases[] = {
        {TrapName::PressureTrap, "PressureTrap_Boulder", &texts.push_trap_boulder},
        {TrapName::PressureTrap, "PressureTrap_Darts", &texts.push_trap_darts},
        {TrapName::PressureTrap, "PressureTrap_Spears", &texts.push_trap_spears},
        {TrapName::PressureTrap, "PressureTrap_Saw", nullptr},
        {TrapName::PressureTrap, "PressureTrap", nullptr},
        // Not a pressure trap: the asset name plays no part.
        {TrapName::Snare, "AnyOldSnare", &texts.trap},
        {TrapName::TNT, "PressureTrap_Boulder", &texts.tnt},
    };
    for (const Case& c : cases) {
        TrapData trap;
        trap.assetName = c.asset;
        trap.trapName = c.trapName;
        trap.Name = kAuthored;
        trap.description = kAuthored;
        Handler().LocalizeTraps(std::vector<TrapData*>{&trap});
        EXPECT_EQ(trap.Name, c.entry ? c.entry->name : kAuthored) << c.asset;
        EXPECT_EQ(trap.description, c.entry ? c.entry->desc : kAuthored) << c.asset;
    }
}

TEST_F(LocalizationTables, EachNoteShowsItsOwnNameAndCode) {
    const TR_InventoryItems& texts = Helper().inventoryItems;
    const TR_InventoryItem* entries[] = {&texts.note_with_code, &texts.note_with_code_1,
                                         &texts.note_with_code_2};
    // The vector gets its full size at once because the list below stores pointers to its
    // elements, and growing it later could move them.
    std::vector<QuestInventoryItem> notes(3);
    const InventoryItemName names[] = {InventoryItemName::NoteWithCode,
                                       InventoryItemName::NoteWithCode1,
                                       InventoryItemName::NoteWithCode2};
    // The codes are text, not numbers: "0093" has to keep its leading zeros, or the player would
    // read 93.
    const char* codes[] = {"2417", "0093", "8650"};
    std::vector<InventoryItemData*> list;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        notes[i].itemName = names[i];
        notes[i].code = codes[i];
        list.push_back(&notes[i]);
    }
    Handler().LocalizeInventory(list);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const TR_InventoryItem& note = *entries[i];
        // Without the placeholder in the catalogue text, the comparison with the formatted text
        // could succeed while no code is shown, so the test stops here in that case.
        ASSERT_NE(note.desc.find("{0}"), std::string::npos);
        // For the second note, {0} in that note's own text is replaced by 0093. Mixing up the rows
        // would show another note's code, which the search on the next line would catch.
        EXPECT_EQ(notes[i].desc, FormatPattern(note.desc, codes[i]));
        EXPECT_NE(notes[i].desc.find(codes[i]), std::string::npos);
        EXPECT_EQ(notes[i].desc.find("{0}"), std::string::npos);
        EXPECT_EQ(notes[i].ItemName, note.name);
        EXPECT_EQ(notes[i].unlockDesc, note.unlok_desc);
    }
}

TEST_F(LocalizationTables, InventoryKindsDecideWhichTextsAreWritten) {
    const TR_InventoryItems& texts = Helper().inventoryItems;
    QuestInventoryItem box;  // a quest row: name, description and the opened text
    box.itemName = InventoryItemName::PocketMiniChestWithCodeLock2;
    QuestInventoryItem herbs;
    herbs.itemName = InventoryItemName::HealHerbs;
    QuestInventoryItem plainRowOnQuestItem;  // a plain row never writes the opened text
    plainRowOnQuestItem.itemName = InventoryItemName::Rune;
    QuestInventoryItem outOfRange;
    // The value 19 has no row in the table. The handler has to pass over it and leave the item as
    // it was, even though it stands in the same list as items that do match.
    outOfRange.itemName = static_cast<InventoryItemName>(19);
    // The four items get the same starting text in the three fields, so a later difference can
    // only come from the localization call.
    for (QuestInventoryItem* item : {&box, &herbs, &plainRowOnQuestItem, &outOfRange}) {
        item->ItemName = kAuthored;
        item->desc = kAuthored;
        item->unlockDesc = kAuthored;
    }
    Handler().LocalizeInventory(
        std::vector<InventoryItemData*>{&box, &herbs, &plainRowOnQuestItem, &outOfRange});

    EXPECT_EQ(box.ItemName, texts.mini_chest_with_code_lock_2.name);
    EXPECT_EQ(box.desc, texts.mini_chest_with_code_lock_2.desc);
    EXPECT_EQ(box.unlockDesc, texts.mini_chest_with_code_lock_2.unlok_desc);
    // The herbs have a quest row as well, so their opened text is replaced just like the box's.
    EXPECT_EQ(herbs.unlockDesc, texts.heal_herbs.unlok_desc);
    EXPECT_EQ(plainRowOnQuestItem.ItemName, texts.rune.name);
    EXPECT_EQ(plainRowOnQuestItem.desc, texts.rune.desc);
    // The item has a field for the opened text, but the kind of row decides, not the type of the
    // item: the rune's name and description are written and this field is left alone.
    EXPECT_EQ(plainRowOnQuestItem.unlockDesc, kAuthored);
    EXPECT_EQ(outOfRange.ItemName, kAuthored);
    EXPECT_EQ(outOfRange.desc, kAuthored);
}

TEST_F(LocalizationTables, HeroUpgradeRowsAreNamedButRuneRowsKeepTheirCaptions) {
    const TR_Hero& knightText = Helper().heroes.knight;
    // The loop below reads captions 0 and 1 without a bounds check, so the catalogue must supply
    // at least two.
    ASSERT_GE(knightText.stats.size(), 2u);
    const TR_HeroSpeech speeches = Helper().LoadHeroSpeech();
    // Two empty lists would compare equal, so the speech check further down means something only
    // if the catalogue has lines here.
    ASSERT_FALSE(speeches.knight.take_damage.empty());

    Character knight;
    knight.assetName = "Knight";
    knight.upgradeData.upgradeData = AuthoredRows(2);
    knight.upgradeData.runesUpgradeData = AuthoredRows(2);
    Character stranger;
    // An asset name outside the table, placed in the same call as the knight, shows that a match
    // for one hero does not spill over to the next.
    stranger.assetName = "Paladin";
    stranger.characterName = kAuthored;
    stranger.upgradeData.upgradeData = AuthoredRows(2);
    Handler().LocalizeHeroes(std::vector<Character*>{&knight, &stranger});

    EXPECT_EQ(knight.characterName, knightText.name);
    EXPECT_EQ(knight.description, knightText.desc);
    EXPECT_EQ(knight.passiveSkillDesc, knightText.passive_skill);
    EXPECT_EQ(knight.upgradeData.characterStatsNames, knightText.stats);
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(knight.upgradeData.upgradeData[row].statName, knightText.stats[row]);
        // Both lists start with the same captions, so this separates them: row 0 of the upgrades
        // takes the knight's first stat name while row 0 of the runes stays as authored.
        EXPECT_EQ(knight.upgradeData.runesUpgradeData[row].statName, kAuthored);
    }
    EXPECT_EQ(knight.heroSpeech.take_damage, speeches.knight.take_damage);
    EXPECT_EQ(knight.heroSpeech.spell_apply.fireball_speeches,
              speeches.knight.spell_apply.fireball_speeches);
    EXPECT_EQ(stranger.characterName, kAuthored);
    EXPECT_EQ(stranger.upgradeData.upgradeData[0].statName, kAuthored);
}

TEST_F(LocalizationTables, RowsBeyondTheCaptionsKeepTheirNames) {
    const TR_Spell& fireball = Helper().spells.fireball;
    SpellData spell;
    spell.assetName = "Fireball";
    // There is one row more than there are captions. With three captions this makes four rows:
    // rows 0 to 2 are named and row 3 keeps its text, so the handler must stop at the shorter list
    // and not read a caption that does not exist.
    spell.upgradeData.upgradeData = AuthoredRows(static_cast<int>(fireball.stats.size()) + 1);
    Handler().LocalizeSpells(std::vector<SpellData*>{&spell});
    EXPECT_EQ(spell.spellName, fireball.name);
    EXPECT_EQ(spell.desc, fireball.desc);
    EXPECT_EQ(spell.upgradeData.spellStatsNames, fireball.stats);
    EXPECT_EQ(spell.upgradeData.upgradeData.front().statName, fireball.stats.front());
    EXPECT_EQ(spell.upgradeData.upgradeData.back().statName, kAuthored);
}

TEST_F(LocalizationTables, QuestsAndTheirCardsGoByQuestId) {
    const LanguageHelper& c = Helper();
    QuestData ghostQuest;
    ghostQuest.questID = QuestName::WarriorGhost;
    QuestData paintings;
    paintings.questID = QuestName::StrangeCavePaintings;
    QuestData none;
    // A quest with the None id matches no row, so its name and speech must survive a call that
    // rewrites the other quests in the list.
    none.questID = QuestName::None;
    none.QuestName = kAuthored;
    none.speech = {kAuthored};
    Handler().LocalizeQuests(std::vector<QuestData*>{&ghostQuest, &paintings, &none});
    EXPECT_EQ(ghostQuest.QuestName, c.quests.ghost_of_mighty_warrior.quest_name);
    EXPECT_EQ(ghostQuest.questItemText, c.quests.ghost_of_mighty_warrior.item_text);
    EXPECT_EQ(ghostQuest.speech, c.quests.ghost_of_mighty_warrior.speech);
    EXPECT_EQ(ghostQuest.repeatSpeech, c.quests.ghost_of_mighty_warrior.repeat_speech);
    EXPECT_EQ(ghostQuest.completionSpeech, c.quests.ghost_of_mighty_warrior.completion_speech);
    EXPECT_EQ(none.QuestName, kAuthored);
    EXPECT_EQ(none.speech, std::vector<std::string>{kAuthored});

    // The asset names of NPCs and quest monsters play no part; only their quest does.
    NPCdata ghostNpc;
    ghostNpc.assetName = "Whoever";
    // The row is found through the attached quest's id, so an NPC takes the warrior ghost's texts
    // under whatever asset name it has.
    ghostNpc.questData = &ghostQuest;
    // No quest is attached here, so there is no id to look up. The handler has to skip such an
    // NPC, not fail on it.
    NPCdata questless;
    questless.Name = kAuthored;
    Handler().LocalizeNPC(std::vector<NPCdata*>{&ghostNpc, &questless});
    // The expected speech is loaded again on its own, because the helper's NPC section is used
    // here just for the name.
    const TR_NPCSpeech npcSpeech = Helper().LoadNPCSpeech();
    EXPECT_EQ(ghostNpc.Name, c.NPCs.warrior_ghost.name);
    EXPECT_EQ(ghostNpc.monsterSpeech.card_open, npcSpeech.warrior_ghost.card_open);
    EXPECT_EQ(questless.Name, kAuthored);

    QuestMonsterData ghostMonster;
    ghostMonster.questData = &ghostQuest;
    QuestMonsterData paintingsMonster;  // that quest has no quest monster row
    // The quest is a real one and was localized above, but having quest texts does not give its
    // monster any, so the name stays.
    paintingsMonster.questData = &paintings;
    paintingsMonster.Name = kAuthored;
    Handler().LocalizeQuesMonsters(
        std::vector<QuestMonsterData*>{&ghostMonster, &paintingsMonster});
    EXPECT_EQ(ghostMonster.Name, c.questMonsters.warrior_ghost.name);
    EXPECT_EQ(ghostMonster.monsterSpeech.take_damage,
              Helper().LoadQuestMonsterSpeech().warrior_ghost.take_damage);
    EXPECT_EQ(paintingsMonster.Name, kAuthored);
}

TEST_F(LocalizationTables, MonstersAndBossesTakeNameAndSpeechOfTheirKey) {
    MonsterData troll;
    troll.assetName = "Troll";
    MonsterData boss;
    boss.assetName = "Dungeon2Boss";
    MonsterData bossAsMonster;  // a boss is not in the monsters' table
    // Monsters and bosses share one type and differ in which call they are passed to. A boss's
    // asset name given to the monsters' call must find nothing there.
    bossAsMonster.assetName = "Dungeon1Boss";
    bossAsMonster.Name = kAuthored;
    Handler().LocalizeMonsters(std::vector<MonsterData*>{&troll, &bossAsMonster});
    Handler().LocalizeBosses(std::vector<MonsterData*>{&boss});

    EXPECT_EQ(troll.Name, Helper().monsters.troll.name);
    EXPECT_EQ(troll.monsterSpeech.take_damage, Helper().LoadMonsterSpeech().troll.take_damage);
    // The asset name "Dungeon2Boss" leads to the entry dungeon_2_boss, and both the name and the
    // speech must come from that same key.
    EXPECT_EQ(boss.Name, Helper().bosses.dungeon_2_boss.name);
    EXPECT_EQ(boss.monsterSpeech.card_open, Helper().LoadBossSpeech().dungeon_2_boss.card_open);
    EXPECT_EQ(bossAsMonster.Name, kAuthored);
}

}  // namespace
}  // namespace game
