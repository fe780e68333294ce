// Internal to the definitions loader: the readers that fill each kind of definition from its
// asset object, once every asset of every file has been registered (so references resolve).
#pragma once

#include "game/content/DefinitionsBuilder.h"
#include "game/content/FieldReader.h"

namespace game {

void ReadTileData(DefinitionsBuilder& builder, FieldReader& reader, TileData& tile);
void ReadMonster(DefinitionsBuilder& builder, FieldReader& reader, MonsterData& monster);
void ReadChest(DefinitionsBuilder& builder, FieldReader& reader, ChestData& chest);
void ReadTrap(DefinitionsBuilder& builder, FieldReader& reader, TrapData& trap);
void ReadPile(DefinitionsBuilder& builder, FieldReader& reader, PileData& pile);
void ReadNpc(DefinitionsBuilder& builder, FieldReader& reader, NPCdata& npc);
void ReadQuestMonster(DefinitionsBuilder& builder, FieldReader& reader, QuestMonsterData& monster);
void ReadCoin(DefinitionsBuilder& builder, FieldReader& reader, CoinData& coin);
void ReadDrinkable(DefinitionsBuilder& builder, FieldReader& reader, DrinkableObjectData& potion);

void ReadInventoryItem(DefinitionsBuilder& builder, FieldReader& reader, InventoryItemData& item);
void ReadSpell(DefinitionsBuilder& builder, FieldReader& reader, SpellData& spell);
void ReadQuest(DefinitionsBuilder& builder, FieldReader& reader, QuestData& quest);

void ReadCharacter(DefinitionsBuilder& builder, FieldReader& reader, Character& hero);
void ReadWeapon(DefinitionsBuilder& builder, FieldReader& reader, Weapon& weapon);

void ReadLevel(DefinitionsBuilder& builder, FieldReader& reader, Level& level);
void ReadTuning(DefinitionsBuilder& builder, FieldReader& reader, GameTuning& tuning);
DailyRewardItem ReadDailyReward(DefinitionsBuilder& builder, FieldReader& reader);

// Loot entries. `inventoryOnly` refuses entries that do not name an inventory item (piles).
PileItem ReadPileItem(DefinitionsBuilder& builder, FieldReader& reader, bool inventoryOnly);
std::vector<PileItem> ReadPileItems(DefinitionsBuilder& builder, FieldReader& reader,
                                    const std::string& field, bool inventoryOnly = false);
MonsterSpeech ReadMonsterSpeech(FieldReader& reader, const std::string& field);

}  // namespace game
