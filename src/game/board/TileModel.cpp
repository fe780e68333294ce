/*
 * Works out what a card yields when it is opened or beaten. A model reads the entries of its
 * definition, rolls them with the given random source and returns copies of those that passed; the
 * model itself is not changed, so a second call rolls afresh. Monsters, chests, NPCs and quest
 * monsters share one rolling loop and differ in where the entries come from and in whether a
 * second spell may be kept. Piles have their own loop with limits on boxes and notes, and a trap
 * draws a number instead of items.
 */
#include "game/board/TileModel.h"

#include <stdexcept>
#include <string>

#include "engine/services/Prefs.h"
#include "engine/services/Services.h"
#include "game/board/CardData.h"
#include "game/board/ChanceRoll.h"
#include "game/board/EnumNames.h"
#include "game/board/RandomSource.h"
#include "game/inventory/InventoryItemData.h"
#include "game/inventory/QuestData.h"
#include "game/progression/PrefsNames.h"

namespace game {

namespace {

// Every entry that passes its roll, in order. With `oneSpell`, once a spell has passed every
// later spell entry is skipped without being rolled, so the number of draws stays as authored.
std::vector<PileItem> RollEntries(const std::vector<PileItem>& entries, RandomSource& random,
                                  bool oneSpell) {
    std::vector<PileItem> kept;
    bool spellKept = false;
    for (const PileItem& entry : entries) {
        const bool isSpell = entry.type == PileItemType::SpellItem;
        // For the entries spell, coin, spell: if the first spell passes, the last is skipped; if
        // it fails, the last still gets its roll.
        if (oneSpell && isSpell && spellKept) {
            continue;
        }
        if (PassesChanceRoll(entry.chanceMinMax, random)) {
            kept.push_back(entry);
            spellKept = spellKept || isSpell;
        }
    }
    return kept;
}

// A null definition fails the cast too, so it throws just like one of the wrong kind.
template <class T>
const T& DefinitionAs(const TileData* data, const char* model) {
    const auto* typed = dynamic_cast<const T*>(data);
    if (typed == nullptr) {
        throw std::logic_error(std::string(model) + " on a definition of another kind");
    }
    return *typed;
}

// A card without a quest yields nothing through the shared empty list, which is static because a
// reference to it is returned.
const std::vector<PileItem>& QuestRewards(const QuestData* quest) {
    static const std::vector<PileItem> none;
    return quest == nullptr ? none : quest->ItemsToGive();
}

}  // namespace

std::vector<PileItem> MonsterModel::GetItemsInside(RandomSource& random) const {
    return RollEntries(DefinitionAs<MonsterData>(tileData, "MonsterModel").ItemsInside(), random,
                       true);
}

std::vector<PileItem> ChestModel::GetItemsInside(RandomSource& random) const {
    return RollEntries(DefinitionAs<ChestData>(tileData, "ChestModel").ItemsInside(), random,
                       false);
}

float TrapModel::GetEvasionChance(RandomSource& random) const {
    const auto& trap = DefinitionAs<TrapData>(tileData, "TrapModel");
    return random.Range(trap.EvasionMinChance(), trap.EvasionMaxChance());
}

std::vector<PileItem> PileModel::GetItemsInside(RandomSource& random) const {
    const auto& pile = DefinitionAs<PileData>(tileData, "PileModel");
    std::vector<PileItem> found;
    bool boxFound = false;
    bool noteFound = false;
    for (const PileItem& entry : pile.ItemsInside()) {
        // The roll comes before the box and note limits, so a surplus box still costs a draw,
        // unlike a surplus spell in RollEntries.
        if (!PassesChanceRoll(entry.chanceMinMax, random)) {
            continue;
        }
        // Reached only by entries that passed their roll, so a wrongly filled pile throws just on
        // the searches where that entry turns up.
        const auto* item = dynamic_cast<const InventoryItemData*>(entry.itemData);
        if (item == nullptr) {
            throw std::logic_error("pile \"" + pile.AssetName() +
                                   "\" holds an entry that is not an inventory item");
        }
        if (IsCodeLockBox(item->ItemID())) {
            if (boxFound) {
                continue;
            }
            boxFound = true;
        } else if (IsCodeNote(item->ItemID())) {
            if (noteFound) {
                continue;
            }
            noteFound = true;
        }
        found.push_back(entry);
    }
    for (const PileQuestItem& entry : pile.QuestItemsInside()) {
        // The store, not a caller, says which quests are active: a quest item can only turn up
        // while its quest has been given and not yet passed.
        if (!engine::Services::Prefs().HasKey(
                PrefsNames::Key(PrefsNames::QUEST_ACTIVE, EnumName(entry.questName)))) {
            continue;
        }
        if (PassesChanceRoll(entry.chanceMinMax, random)) {
            // The quest name has served its purpose in the key test, so only the four fields of a
            // plain entry are carried over.
            found.emplace_back(entry.type, entry.chanceMinMax, entry.countMinMax, entry.itemData);
        }
    }
    return found;
}

std::vector<PileItem> NPCmodel::GetItemsInside(RandomSource& random) const {
    return RollEntries(QuestRewards(DefinitionAs<NPCdata>(tileData, "NPCmodel").QuestData()),
                       random, false);
}

std::vector<PileItem> QuestMonsterModel::GetItemsInside(RandomSource& random) const {
    return RollEntries(
        QuestRewards(DefinitionAs<QuestMonsterData>(tileData, "QuestMonsterModel").QuestData()),
        random, true);
}

}  // namespace game
