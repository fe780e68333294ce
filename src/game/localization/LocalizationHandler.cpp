/*
 * Copies catalogue texts into the spell, hero, weapon, quest and inventory definitions. Fixed
 * tables pair a definition's asset name, quest or item number with a member pointer, and each
 * method applies that pointer to a section fetched from LanguageHelper::Required(). The section
 * must therefore be read before its method runs, while LocalizeHeroes also loads the hero speech
 * itself. List entries are dereferenced without a check, so no list may hold a null pointer. A
 * definition is changed in place, and a repeated call writes the texts again from the untouched
 * section.
 */
#include "game/localization/LocalizationHandler.h"

#include <array>
#include <string_view>

#include "game/inventory/InventoryItemData.h"
#include "game/inventory/QuestData.h"
#include "game/localization/AssetRows.h"
#include "game/localization/LanguageHelper.h"
#include "game/localization/TextPattern.h"
#include "game/progression/Character.h"
#include "game/progression/Weapon.h"
#include "game/spells/SpellData.h"

namespace game {

namespace {

// Caption i names row i. Rows beyond the captions keep their own names rather than reading past
// the list.
void NameRows(std::vector<UpgradeDataStatsValues>& rows, const std::vector<std::string>& stats) {
    // Stops at the shorter list: with five rows and three captions, rows 0 to 2 are renamed and
    // rows 3 and 4 are left alone; with two rows and three captions, the third caption names
    // nothing.
    for (std::size_t i = 0; i < rows.size() && i < stats.size(); ++i) {
        rows[i].statName = stats[i];
    }
}

using localization::ByAsset;
using localization::FindByAsset;

// The rows hold member pointers rather than texts, so the table can be constant while the section
// is supplied at the call. The strings must follow the asset names, or a renamed spell keeps its
// authored texts.
constexpr std::array<ByAsset<TR_Spell, TR_Spells>, 3> kSpells = {{
    {"Fireball", &TR_Spells::fireball},
    {"WaterDome", &TR_Spells::water_dome},
    {"ShadowWalk", &TR_Spells::shadow_walk},
}};

// A hero's texts come from two records, the kept section and the speech read on each call, so one
// row points into both and a single match fills them together.
struct HeroRow {
    std::string_view asset;
    TR_Hero TR_Heroes::*entry;
    HeroSpeech TR_HeroSpeech::*speech;
};
// The key of the basic hero is "Base", unlike its member name in both records.
constexpr std::array<HeroRow, 4> kHeroes = {{
    {"Base", &TR_Heroes::basic, &TR_HeroSpeech::basic},
    {"Knight", &TR_Heroes::knight, &TR_HeroSpeech::knight},
    {"Archer", &TR_Heroes::archer, &TR_HeroSpeech::archer},
    {"Wizard", &TR_Heroes::wizard, &TR_HeroSpeech::wizard},
}};

constexpr std::array<ByAsset<TR_Weapon, TR_Weapons>, 3> kWeapons = {{
    {"Sword", &TR_Weapons::sword},
    {"Bow", &TR_Weapons::bow},
    {"Staff", &TR_Weapons::staff},
}};

struct QuestRow {
    QuestName id;
    TR_Quest TR_Quests::*entry;
};
// Searched by quest id, so the order of the rows is free.
constexpr std::array<QuestRow, 4> kQuests = {{
    {QuestName::WarriorGhost, &TR_Quests::ghost_of_mighty_warrior},
    {QuestName::WoundedWolfKid, &TR_Quests::wounded_wolf},
    {QuestName::DungeonCrystalGuardian, &TR_Quests::dungeon_crystal_guardian},
    {QuestName::StrangeCavePaintings, &TR_Quests::strange_cave_paintings},
}};

// Decides which fields LocalizeInventory writes: Plain sets the description, Quest adds the unlock
// text, and Note treats the description as a pattern to be filled with the item's code.
enum class ItemKind { Plain, Quest, Note };
// A row carries no key because its position is the key. Value 4, for example, picks heal_herbs as
// a Quest item, so an enumerator inserted in the middle needs its row at the same place or every
// later item takes its neighbour's texts.
struct ItemRow {
    TR_InventoryItem TR_InventoryItems::*entry;
    ItemKind kind;
};
// Indexed by InventoryItemName.
constexpr std::array<ItemRow, 19> kItems = {{
    {&TR_InventoryItems::rune, ItemKind::Plain},
    {&TR_InventoryItems::common_scroll, ItemKind::Plain},
    {&TR_InventoryItems::rare_scroll, ItemKind::Plain},
    {&TR_InventoryItems::epic_scroll, ItemKind::Plain},
    {&TR_InventoryItems::heal_herbs, ItemKind::Quest},
    {&TR_InventoryItems::crystal_shard, ItemKind::Quest},
    {&TR_InventoryItems::green_gem, ItemKind::Quest},
    {&TR_InventoryItems::box_with_key_lock, ItemKind::Quest},
    {&TR_InventoryItems::mini_chest_with_code_lock, ItemKind::Quest},
    {&TR_InventoryItems::mini_chest_with_code_lock_1, ItemKind::Quest},
    {&TR_InventoryItems::mini_chest_with_code_lock_2, ItemKind::Quest},
    {&TR_InventoryItems::small_golden_key, ItemKind::Quest},
    {&TR_InventoryItems::note_with_code, ItemKind::Note},
    {&TR_InventoryItems::note_with_code_1, ItemKind::Note},
    {&TR_InventoryItems::note_with_code_2, ItemKind::Note},
    {&TR_InventoryItems::small_heal_potion, ItemKind::Plain},
    {&TR_InventoryItems::heal_potion, ItemKind::Plain},
    {&TR_InventoryItems::big_heal_potion, ItemKind::Plain},
    {&TR_InventoryItems::coin, ItemKind::Plain},
}};

}  // namespace

void LocalizationHandler::LocalizeSpells(std::span<SpellData* const> list) const {
    const TR_Spells& section = LanguageHelper::Required().spells;
    for (SpellData* spell : list) {
        const TR_Spell* text = FindByAsset(kSpells, section, spell->AssetName());
        if (!text) {
            continue;
        }
        spell->spellName = text->name;
        spell->desc = text->desc;
        // The captions go to two places: the full list here, and one per upgrade row through
        // NameRows.
        spell->upgradeData.spellStatsNames = text->stats;
        NameRows(spell->upgradeData.upgradeData, text->stats);
    }
}

void LocalizationHandler::LocalizeHeroes(std::span<Character* const> list) const {
    const TR_HeroSpeech speeches = LanguageHelper::Required().LoadHeroSpeech();
    const TR_Heroes& section = LanguageHelper::Required().heroes;
    for (Character* hero : list) {
        for (const HeroRow& row : kHeroes) {
            // The whole name is compared, case included; a hero that fits no row leaves the inner
            // loop unchanged.
            if (row.asset != hero->AssetName()) {
                continue;
            }
            const TR_Hero& text = section.*row.entry;
            hero->characterName = text.name;
            hero->description = text.desc;
            hero->passiveSkillDesc = text.passive_skill;
            hero->upgradeData.characterStatsNames = text.stats;
            // The rune rows keep their authored captions.
            NameRows(hero->upgradeData.upgradeData, text.stats);
            hero->heroSpeech = speeches.*row.speech;
            break;
        }
    }
}

void LocalizationHandler::LocalizeWeapons(std::span<Weapon* const> list) const {
    const TR_Weapons& section = LanguageHelper::Required().weapons;
    for (Weapon* weapon : list) {
        const TR_Weapon* text = FindByAsset(kWeapons, section, weapon->AssetName());
        if (!text) {
            continue;
        }
        weapon->weaponName = text->name;
        weapon->upgradeData.weaponStatsNames = text->stats;
        NameRows(weapon->upgradeData.upgradeData, text->stats);
    }
}

// The quest manager later fills the item counts into these lines; it works on the definition's
// own copies, so the catalogue keeps the patterns.
void LocalizationHandler::LocalizeQuests(std::span<QuestData* const> list) const {
    const TR_Quests& section = LanguageHelper::Required().quests;
    for (QuestData* quest : list) {
        for (const QuestRow& row : kQuests) {
            // Matching uses the quest id, not the asset name, so renaming a quest's asset does not
            // affect its texts.
            if (row.id != quest->questID) {
                continue;
            }
            const TR_Quest& text = section.*row.entry;
            quest->QuestName = text.quest_name;
            quest->questItemText = text.item_text;
            quest->speech = text.speech;
            quest->repeatSpeech = text.repeat_speech;
            quest->completionSpeech = text.completion_speech;
            break;
        }
    }
}

void LocalizationHandler::LocalizeInventory(std::span<InventoryItemData* const> list) const {
    const TR_InventoryItems& section = LanguageHelper::Required().inventoryItems;
    for (InventoryItemData* item : list) {
        // A negative value would become a huge index here, so the single upper bound below rejects
        // both ends. The last accepted value is 18, the coin.
        const auto index = static_cast<std::size_t>(item->itemName);
        if (index >= kItems.size()) {
            continue;
        }
        const ItemRow& row = kItems[index];
        const TR_InventoryItem& text = section.*row.entry;
        item->ItemName = text.name;
        // Null when the item is not a QuestInventoryItem. A Quest row then still sets the name and
        // description, while a Note row sets only the name.
        auto* questItem = dynamic_cast<QuestInventoryItem*>(item);
        switch (row.kind) {
            case ItemKind::Plain:
                item->desc = text.desc;
                break;
            case ItemKind::Quest:
                item->desc = text.desc;
                if (questItem) {
                    questItem->unlockDesc = text.unlok_desc;
                }
                break;
            case ItemKind::Note:
                if (questItem) {
                    // The pattern is read from the catalogue, not from the item, so a second run
                    // fills it afresh. The code must be set beforehand, as a later change does not
                    // reach the finished text.
                    questItem->desc = FormatPattern(text.desc, questItem->code);
                    questItem->unlockDesc = text.unlok_desc;
                }
                break;
        }
    }
}

}  // namespace game
