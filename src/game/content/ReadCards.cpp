// Readers of the card definitions and of the loot entries they carry.
#include <string>

#include "game/content/DefinitionReaders.h"

namespace game {

namespace {

// An absent colour is allowed and gives the default Color32; a present one must be exactly four
// numbers.
Color32 ReadColor(FieldReader& reader, const std::string& field) {
    if (!reader.Has(field)) {
        reader.Name(field, false);  // marks the field as known
        return Color32{};
    }
    const std::vector<int> rgba = reader.IntArray(field);
    // The size has to be settled first, because the return below indexes rgba[0] to rgba[3]
    // without another test and so relies on Fail not coming back.
    if (rgba.size() != 4) {
        reader.Fail(field, "expected four numbers [r, g, b, a]");
    }
    // The range test keeps the casts to eight bits exact: 255 fits, while 256 would wrap to 0.
    for (const int channel : rgba) {
        if (channel < 0 || channel > 255) {
            reader.Fail(field, "colour channels run from 0 to 255");
        }
    }
    return Color32{static_cast<std::uint8_t>(rgba[0]), static_cast<std::uint8_t>(rgba[1]),
                   static_cast<std::uint8_t>(rgba[2]), static_cast<std::uint8_t>(rgba[3])};
}

// Tests the low end only against 0 and the high end only against 100, which is enough for a pair
// in rising order: 20..80 passes, -5..50 and 50..120 fail.
void CheckPercentRange(FieldReader& reader, const std::string& field,
                       const std::array<int, 2>& range) {
    if (range[0] < 0 || range[1] > 100) {
        reader.Fail(field, "chance out of range 0..100");
    }
}

void CheckCountRange(FieldReader& reader, const std::string& field,
                     const std::array<int, 2>& range) {
    if (range[0] < 0) {
        reader.Fail(field, "count below 0");
    }
}

// Looks itemData up as the class that the entry's type calls for, so type must be known before the
// call. Coins are inventory items too, hence the same Ref call in both remaining cases.
const DataAsset* ReadLootTarget(DefinitionsBuilder& builder, FieldReader& reader, PileItemType type,
                                bool inventoryOnly) {
    if (inventoryOnly && (type == PileItemType::SpellItem || type == PileItemType::TileItem)) {
        reader.Fail("type", "this list holds only inventory items and coins");
    }
    switch (type) {
        case PileItemType::SpellItem:
            return builder.Ref<SpellData>(reader, "itemData", "a spell", true);
        case PileItemType::TileItem:
            return builder.Ref<TileData>(reader, "itemData", "a card definition", true);
        case PileItemType::Coin: {
            const auto* coin =
                builder.Ref<InventoryItemData>(reader, "itemData", "an inventory item", true);
            // The class check alone would let a coin entry name a potion, so the item's own type
            // is compared too. This looks inside the referenced item and relies on its itemType
            // having been read.
            if (coin->ItemType() != InventoryItemType::Coin) {
                reader.Fail("itemData", "a coin entry must name the coin item");
            }
            return coin;
        }
        case PileItemType::InventoryItem:
            break;
    }
    return builder.Ref<InventoryItemData>(reader, "itemData", "an inventory item", true);
}

}  // namespace

// Reads a whole loot entry and closes it with Finish, so a caller whose entries carry further
// fields has to read those first. Within the entry, type comes before itemData because it picks
// the asset class to look up.
PileItem ReadPileItem(DefinitionsBuilder& builder, FieldReader& reader, bool inventoryOnly) {
    PileItem item;
    item.type = reader.Enum<PileItemType>("type");
    item.chanceMinMax = reader.IntPair("chanceMinMax");
    CheckPercentRange(reader, "chanceMinMax", item.chanceMinMax);
    item.countMinMax = reader.IntPair("countMinMax");
    CheckCountRange(reader, "countMinMax", item.countMinMax);
    item.itemData = ReadLootTarget(builder, reader, item.type, inventoryOnly);
    reader.Finish();
    return item;
}

std::vector<PileItem> ReadPileItems(DefinitionsBuilder& builder, FieldReader& reader,
                                    const std::string& field, bool inventoryOnly) {
    std::vector<PileItem> items;
    for (FieldReader& entry : reader.Objects(field, false)) {
        items.push_back(ReadPileItem(builder, entry, inventoryOnly));
    }
    return items;
}

// A missing block leaves all three line lists empty. A present one gets a nested reader, which
// needs its own Finish apart from the card's.
MonsterSpeech ReadMonsterSpeech(FieldReader& reader, const std::string& field) {
    MonsterSpeech speech;
    if (!reader.Has(field)) {
        reader.Name(field, false);
        return speech;
    }
    FieldReader lines = reader.Object(field);
    speech.take_damage = lines.StringArray("take_damage", false);
    speech.spell_apply = lines.StringArray("spell_apply", false);
    speech.card_open = lines.StringArray("card_open", false);
    lines.Finish();
    return speech;
}

// Fills the part common to all cards; each card reader in this file calls it first and goes on
// with the same reader. That is why it does not call Finish: the fields of the concrete card are
// still to be read.
void ReadTileData(DefinitionsBuilder& builder, FieldReader& reader, TileData& tile) {
    tile.objectSprite = reader.String("objectSprite");
    tile.tileType = reader.Enum<TileType>("tileType");
    tile.mergeData = builder.Ref<TileData>(reader, "mergeData", "a card definition", false);
    tile.Name = reader.String("Name");
    // A card without the field gets 100; both ends, 0 and 100, are accepted.
    tile.spawnChance = reader.Int("spawnChance", 100);
    if (tile.spawnChance < 0 || tile.spawnChance > 100) {
        reader.Fail("spawnChance", "chance out of range 0..100");
    }
    tile.foreground = reader.String("foreground", "");
    tile.outlineColor = ReadColor(reader, "outlineColor");
}

void ReadMonster(DefinitionsBuilder& builder, FieldReader& reader, MonsterData& monster) {
    ReadTileData(builder, reader, monster);
    monster.health = reader.Float("health");
    monster.attack = reader.Float("attack");
    monster.boss = reader.Bool("boss", false);
    monster.datas = ReadPileItems(builder, reader, "datas");
    monster.monsterSpeech = ReadMonsterSpeech(reader, "monsterSpeech");
    if (monster.health <= 0) {
        reader.Fail("health", "a monster needs health above 0");
    }
    if (monster.attack < 0) {
        reader.Fail("attack", "attack below 0");
    }
}

void ReadChest(DefinitionsBuilder& builder, FieldReader& reader, ChestData& chest) {
    ReadTileData(builder, reader, chest);
    chest.datas = ReadPileItems(builder, reader, "datas");
}

void ReadTrap(DefinitionsBuilder& builder, FieldReader& reader, TrapData& trap) {
    ReadTileData(builder, reader, trap);
    trap.description = reader.String("description");
    trap.trapName = reader.Enum<TrapName>("trapName");
    for (FieldReader& entry : reader.Objects("affectDatas", false)) {
        trap.affectDatas.push_back({entry.String("affectName"), entry.Int("affectValue")});
        entry.Finish();
    }
    trap.evasionMinChance = reader.Float("evasionMinChance", std::nullopt, kPercent);
    trap.evasionMaxChance = reader.Float("evasionMaxChance", std::nullopt, kPercent);
    // The minimum is tested first, so the maximum needs no test of its own against 0: 30..60 and
    // 40..40 pass, 30..20 fails on evasionMaxChance.
    if (trap.evasionMinChance < 0 || trap.evasionMinChance > 100) {
        reader.Fail("evasionMinChance", "chance out of range 0..100");
    }
    if (trap.evasionMaxChance < trap.evasionMinChance || trap.evasionMaxChance > 100) {
        reader.Fail("evasionMaxChance", "chance out of range evasionMinChance..100");
    }
}

void ReadPile(DefinitionsBuilder& builder, FieldReader& reader, PileData& pile) {
    ReadTileData(builder, reader, pile);
    pile.description = reader.String("description");
    pile.datas = ReadPileItems(builder, reader, "datas", true);
    for (FieldReader& entry : reader.Objects("questDatas", false)) {
        PileQuestItem quest;
        // Read ahead of ReadPileItem, which finishes the entry. None is a name of the enum like
        // the others, so it has to be refused separately.
        quest.questName = entry.Enum<QuestName>("questName");
        if (quest.questName == QuestName::None) {
            entry.Fail("questName", "a quest entry must name a quest");
        }
        // A quest entry is a loot entry with a quest name on top, so the common fields come from
        // ReadPileItem and are copied over. Passing true keeps spells and cards out, as for datas
        // above.
        const PileItem plain = ReadPileItem(builder, entry, true);
        quest.type = plain.type;
        quest.chanceMinMax = plain.chanceMinMax;
        quest.countMinMax = plain.countMinMax;
        quest.itemData = plain.itemData;
        pile.questDatas.push_back(quest);
    }
}

void ReadNpc(DefinitionsBuilder& builder, FieldReader& reader, NPCdata& npc) {
    ReadTileData(builder, reader, npc);
    // The quest names an NPC in turn (see ReadQuest), so the two can form a cycle; only the
    // pointer is stored, and nothing is read through it here.
    npc.questData = builder.Ref<QuestData>(reader, "questData", "a quest", true);
    npc.monsterSpeech = ReadMonsterSpeech(reader, "monsterSpeech");
}

void ReadQuestMonster(DefinitionsBuilder& builder, FieldReader& reader, QuestMonsterData& monster) {
    ReadTileData(builder, reader, monster);
    monster.health = reader.Float("health");
    monster.attack = reader.Float("attack");
    monster.questData = builder.Ref<QuestData>(reader, "questData", "a quest", true);
    monster.monsterSpeech = ReadMonsterSpeech(reader, "monsterSpeech");
    if (monster.health <= 0) {
        reader.Fail("health", "a monster needs health above 0");
    }
}

void ReadCoin(DefinitionsBuilder& builder, FieldReader& reader, CoinData& coin) {
    ReadTileData(builder, reader, coin);
    coin.minAmount = reader.Int("minAmount");
    coin.maxAmount = reader.Int("maxAmount");
    // With minAmount 5, a maxAmount of 5 passes and 3 fails. A negative minimum is also reported
    // on maxAmount, so the message names both fields.
    if (coin.minAmount < 0 || coin.maxAmount < coin.minAmount) {
        reader.Fail("maxAmount", "expected 0 <= minAmount <= maxAmount");
    }
}

void ReadDrinkable(DefinitionsBuilder& builder, FieldReader& reader, DrinkableObjectData& potion) {
    ReadTileData(builder, reader, potion);
    potion.health = reader.Float("health");
    potion.damage = reader.Float("damage");
    potion.turnsCount = reader.Int("turnsCount");
}

}  // namespace game
