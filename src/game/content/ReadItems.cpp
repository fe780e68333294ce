// Readers of inventory items, spells and quests.
#include <string>

#include "game/content/DefinitionReaders.h"

namespace game {

namespace {

// Each row is closed on its own, and rows keep the order of the list. The braced initialiser
// evaluates left to right, so statName is read before statValue.
std::vector<UpgradeDataStatsValues> ReadStatRows(FieldReader& reader, const std::string& field) {
    std::vector<UpgradeDataStatsValues> rows;
    for (FieldReader& row : reader.Objects(field)) {
        rows.push_back({row.String("statName"), row.IntArray("statValue", true, kCount)});
        row.Finish();
    }
    return rows;
}

}  // namespace

// The concrete class is already fixed when the item arrives, so the common fields are filled first
// and dynamic_cast then finds which extra ones to read. An item of none of the three classes gets
// only the common fields. Finish is not called here, so the reader is still open on return.
void ReadInventoryItem(DefinitionsBuilder& builder, FieldReader& reader, InventoryItemData& item) {
    item.itemName = reader.Enum<InventoryItemName>("itemName");
    item.objectSprite = reader.String("objectSprite");
    // Differs from itemName above only in case: that one is the enum identity, this one the text
    // that the description window shows as its heading.
    item.ItemName = reader.String("ItemName");
    item.desc = reader.String("desc");
    item.itemType = reader.Enum<InventoryItemType>("itemType");
    item.stackable = reader.Bool("stackable", true);
    if (auto* potion = dynamic_cast<DrinkableInventoryItem*>(&item)) {
        potion->healHealth = reader.Int("healHealth");
        if (potion->healHealth <= 0) {
            reader.Fail("healHealth", "a potion must heal more than 0");
        }
    } else if (auto* quest = dynamic_cast<QuestInventoryItem*>(&item)) {
        quest->type = reader.Enum<ActionType>("type");
        // A missing key item becomes Rune, and a missing code or unlockDesc becomes an empty text.
        quest->keyItemName = reader.Enum<InventoryItemName>("keyItemName", InventoryItemName::Rune);
        quest->code = reader.String("code", "");
        quest->symbols = reader.StringArray("symbols", false);
        quest->unlockDesc = reader.String("unlockDesc", "");
        quest->datas = ReadPileItems(builder, reader, "datas");
    } else if (auto* scroll = dynamic_cast<ScrollInventoryItem*>(&item)) {
        scroll->scrollRarity = reader.Enum<ScrollRarity>("scrollRarity");
    }
}

// A spell names no other asset, so the builder goes unused; the parameter keeps the signature
// equal to that of the other readers.
void ReadSpell(DefinitionsBuilder& /*builder*/, FieldReader& reader, SpellData& spell) {
    spell.sprite = reader.String("sprite");
    spell.spellName = reader.String("spellName");
    spell.desc = reader.String("desc");
    spell.uses = reader.Int("uses");
    spell.type = reader.Enum<SpellType>("type");
    spell.rarity = reader.Enum<ScrollRarity>("rarity");
    if (spell.uses < 1) {
        reader.Fail("uses", "a spell needs at least one use");
    }
    // Two levels share a name: the object upgradeData holds a list that is also called
    // upgradeData. Reads through table see only the inner fields, and spellName likewise exists
    // once on each level.
    FieldReader table = reader.Object("upgradeData");
    SpellUpgradeData& upgrade = spell.upgradeData;
    upgrade.spellName = table.String("spellName");
    upgrade.maxUpgradeLevels = table.Int("maxUpgradeLevels", 3);
    upgrade.spellStatsNames = table.StringArray("spellStatsNames");
    upgrade.spellStatsIcons = table.StringArray("spellStatsIcons");
    upgrade.scrollsUpgradeData = table.IntArray("scrollsUpgradeData", true, kCount);
    upgrade.coinsUpgradeData = table.IntArray("coinsUpgradeData", true, kCount);
    upgrade.upgradeData = ReadStatRows(table, "upgradeData");
    // Has to follow the last read from table; the fields below belong to the spell itself and go
    // through reader again.
    table.Finish();
    // The three classes add one field each; a spell of another class ends with the common fields.
    if (auto* damage = dynamic_cast<DamageSpellData*>(&spell)) {
        damage->damage = reader.Float("damage");
    } else if (auto* heal = dynamic_cast<HillSpellData*>(&spell)) {
        heal->health = reader.Float("health");
    } else if (auto* card = dynamic_cast<CardSpellData*>(&spell)) {
        card->action = reader.Enum<CardSpellAction>("action");
    }
}

void ReadQuest(DefinitionsBuilder& builder, FieldReader& reader, QuestData& quest) {
    reader.String("kind");  // chose the class when the asset was registered
    quest.questID = reader.Enum<QuestName>("questID");
    if (quest.questID == QuestName::None) {
        reader.Fail("questID", "a quest needs an identity other than None");
    }
    quest.QuestName = reader.String("QuestName");
    quest.questImg = reader.String("questImg");
    quest.questItemText = reader.String("questItemText");
    quest.npcData = builder.Ref<NPCdata>(reader, "npcData", "an NPC", true);
    quest.speech = reader.StringArray("speech");
    quest.repeatSpeech = reader.StringArray("repeatSpeech");
    quest.completionSpeech = reader.StringArray("completionSpeech");
    quest.itemsToGive = ReadPileItems(builder, reader, "itemsToGive");
    // Two quest classes each have their own count and item fields, so the lambda takes references
    // and writes in place. The pointer itself is passed by reference, or the resolved item would
    // be lost on return. The lambda is used only inside this call, which keeps its captures by
    // reference valid.
    const auto readNeeded = [&](int& count, const InventoryItemData*& type) {
        count = reader.Int("neededItemsCount");
        if (count < 1) {
            reader.Fail("neededItemsCount", "a quest must ask for at least one item");
        }
        type = builder.Ref<InventoryItemData>(reader, "neededItemsType", "an inventory item", true);
    };
    if (auto* collect = dynamic_cast<QuestCollectItems*>(&quest)) {
        readNeeded(collect->neededItemsCount, collect->neededItemsType);
    } else if (auto* kill = dynamic_cast<QuestKillMonster*>(&quest)) {
        kill->spawnLevels = reader.IntArray("spawnLevels");
        if (kill->spawnLevels.empty()) {
            reader.Fail("spawnLevels", "a kill quest needs at least one floor");
        }
        // Each floor is tested with its index, counted from 0, so a bad one can be found in the
        // data: for [3, 0] the failing field is spawnLevels[1].
        for (std::size_t i = 0; i < kill->spawnLevels.size(); ++i) {
            if (kill->spawnLevels[i] < 1) {
                reader.Fail("spawnLevels[" + std::to_string(i) + "]", "floors count from 1");
            }
        }
        // A quest monster points back to a quest (see ReadQuestMonster), so this can be a cycle as
        // well; only the pointer is kept.
        kill->monsterData =
            builder.Ref<QuestMonsterData>(reader, "monsterData", "a quest monster", true);
    } else if (auto* transform = dynamic_cast<QuestMonsterTransform*>(&quest)) {
        transform->monsterData =
            builder.Ref<QuestMonsterData>(reader, "monsterData", "a quest monster", true);
        readNeeded(transform->neededItemsCount, transform->neededItemsType);
        transform->questPhase = reader.Enum<QuestPhase>("questPhase", QuestPhase::Start);
    }
}

void ReadCharacter(DefinitionsBuilder& /*builder*/, FieldReader& reader, Character& hero) {
    hero.characterName = reader.String("characterName");
    hero.sprite = reader.String("sprite");
    hero.health = reader.Float("health");
    hero.damage = reader.Float("damage");
    hero.spellSlotCount = reader.Int("spellSlotCount");
    hero.price = reader.Int("price", std::nullopt, kCount);
    hero.unlockLevel = reader.Int("unlockLevel");
    hero.description = reader.String("description");
    hero.passiveSkillDesc = reader.String("passiveSkillDesc");
    if (hero.health <= 0) {
        reader.Fail("health", "a hero needs health above 0");
    }
    if (hero.spellSlotCount < 1) {
        reader.Fail("spellSlotCount", "a hero needs at least one spell slot");
    }
    // Both price lists, runes and coins, and both stat tables sit in this nested object, which is
    // finished on its own while reader stays open.
    FieldReader table = reader.Object("upgradeData");
    HeroUpgradeData& upgrade = hero.upgradeData;
    upgrade.maxUpgradeLevel = table.Int("maxUpgradeLevel", 3);
    upgrade.characterStatsNames = table.StringArray("characterStatsNames");
    upgrade.characterStatsIcons = table.StringArray("characterStatsIcons");
    upgrade.runesUpgradePrice = table.IntArray("runesUpgradePrice", true, kCount);
    upgrade.coinsUpgradePrice = table.IntArray("coinsUpgradePrice", true, kCount);
    upgrade.upgradeData = ReadStatRows(table, "upgradeData");
    upgrade.runesUpgradeData = ReadStatRows(table, "runesUpgradeData");
    table.Finish();
}

// A weapon points at heroes, while a hero names no other asset, so these two kinds cannot form a
// cycle.
void ReadWeapon(DefinitionsBuilder& builder, FieldReader& reader, Weapon& weapon) {
    weapon.weaponName = reader.String("weaponName");
    weapon.sprite = reader.String("sprite");
    weapon.damage = reader.Float("damage");
    weapon.price = reader.Int("price", std::nullopt, kCount);
    weapon.bonusDamage = reader.Int("bonusDamage");
    // The names are read as plain strings and then resolved one at a time, so a wrong name is
    // reported by its place: the second entry is bonusAppliedCharacters[1]. The order of the list
    // is kept.
    const std::vector<std::string> classes = reader.StringArray("bonusAppliedCharacters");
    for (std::size_t i = 0; i < classes.size(); ++i) {
        weapon.bonusAppliedCharacters.push_back(builder.Resolve<Character>(
            reader, "bonusAppliedCharacters[" + std::to_string(i) + "]", classes[i], "a hero"));
    }
    FieldReader table = reader.Object("upgradeData");
    WeaponUpgradeData& upgrade = weapon.upgradeData;
    upgrade.maxUpgradeLevel = table.Int("maxUpgradeLevel", 3);
    upgrade.weaponStatsNames = table.StringArray("weaponStatsNames");
    upgrade.weaponStatsIcons = table.StringArray("weaponStatsIcons");
    upgrade.coinsUpgradePrice = table.IntArray("coinsUpgradePrice", true, kCount);
    upgrade.upgradeData = ReadStatRows(table, "upgradeData");
    table.Finish();
}

}  // namespace game
