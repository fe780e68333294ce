/*
 * Turns the fixed list of definition files into one catalogue, in passes whose order matters. All
 * files are parsed first; then each asset is created empty and registered by name, and only then
 * are the fields filled, so a reference can name an asset of a later file. Daily rewards and
 * tuning are not registered as assets and are read after the rest, and the rules that span
 * definitions are checked last. The first fault in any pass throws and ends the load, so no partly
 * filled catalogue is returned.
 */
#include "game/content/DefinitionsLoader.h"

#include <array>
#include <optional>
#include <set>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/services/Assets.h"
#include "engine/services/Errors.h"
#include "engine/services/Json.h"
#include "game/content/ContentChecks.h"
#include "game/content/DefinitionReaders.h"
#include "game/content/DefinitionsBuilder.h"

namespace game {

namespace {

using nlohmann::json;

// Decides which class Create makes for an element. Items, spells, cards and quests also need a
// field of the element itself, because their files mix several classes.
enum class FileKind {
    Items,
    Spells,
    Heroes,
    Weapons,
    Monsters,
    Chests,
    Traps,
    Piles,
    NPCs,
    QuestMonsters,
    Cards,
    Quests,
    Levels,
    DailyRewards,
    Tuning
};

// The name is relative to the definitions folder, which is put in front when the file is read.
struct KnownFile {
    std::string_view name;
    FileKind kind;
};

constexpr std::string_view kFolder = "Definitions";

// Every file is required; the order is the order of display lists (items, spells, heroes).
constexpr std::array<KnownFile, 15> kFiles = {{
    {"Items.json", FileKind::Items},
    {"Spells.json", FileKind::Spells},
    {"Heroes.json", FileKind::Heroes},
    {"Weapons.json", FileKind::Weapons},
    {"Monsters.json", FileKind::Monsters},
    {"Chests.json", FileKind::Chests},
    {"Traps.json", FileKind::Traps},
    {"Piles.json", FileKind::Piles},
    {"NPCs.json", FileKind::NPCs},
    {"QuestMonsters.json", FileKind::QuestMonsters},
    {"Cards.json", FileKind::Cards},
    {"Quests.json", FileKind::Quests},
    {"Levels.json", FileKind::Levels},
    {"DailyRewards.json", FileKind::DailyRewards},
    {"Tuning.json", FileKind::Tuning},
}};

// An asset that is registered but not yet filled. It owns nothing: the pointers lead into the
// loader's lists of file names and parsed documents and to an asset held by the catalogue, so
// those lists must stay unchanged until the fill pass is over.
struct Pending {
    const std::string* file;
    const json* object;
    DataAsset* asset;
    FileKind kind;
};

// Gives back a parsed document that is certain to be a list, though its elements are still
// unchecked. Read and parse errors of the engine are turned into a ContentError here, so callers
// deal with one kind of error for bad data.
json ReadFile(const engine::Assets& assets, const std::string& relative, const std::string& shown) {
    std::string text;
    try {
        text = assets.ReadText(relative);
    } catch (const engine::AssetError&) {
        throw ContentError(shown, "", "", "cannot be read");
    }
    // A repeated key is reported through this value and not through the parsed document, where an
    // object holds one value per key.
    std::optional<engine::JsonPath> duplicate;
    json parsed;
    try {
        parsed = engine::ParseJson(text, shown, duplicate);
    } catch (const engine::DataError& error) {
        // The error names the file already; the message names it once, in front.
        std::string what = error.what();
        // Searching from the end with position 0 matches at the very start only. With shown as
        // D/Items.json, "D/Items.json: bad token" becomes "bad token"; the 2 covers the colon and
        // the space.
        if (what.rfind(shown + ": ", 0) == 0) {
            what.erase(0, shown.size() + 2);
        }
        throw ContentError(shown, "", "", "invalid JSON: " + what);
    }
    // This stands before the handling of a repeated key, which takes the first step of the path as
    // an index into the list.
    if (!parsed.is_array()) {
        throw ContentError(shown, "", "", "expected a list of assets");
    }
    if (duplicate) {
        // Name the asset the repeated key stands in, when it stands in one.
        std::string asset;
        // For a key repeated inside element 3 the path starts with index 3 and goes on, so element
        // 3 is asked for its name. If it is no object or has no text as its name, the asset stays
        // empty and the path is shown from its first step.
        if (const auto* index = std::get_if<std::size_t>(&duplicate->front());
            index != nullptr && duplicate->size() > 1) {
            const json& object = parsed[*index];
            if (const auto name = object.find("asset"); name != object.end() && name->is_string()) {
                asset = name->get<std::string>();
            }
        }
        throw ContentError(shown, asset, engine::JsonPathText(*duplicate, asset.empty() ? 0 : 1),
                           "written twice in one object");
    }
    return parsed;
}

// Until the name is known, the position stands in for it in messages: a fault in the fifth element
// is reported for asset "[4]".
std::string AssetNameOf(const json& object, const std::string& file, std::size_t index) {
    std::string where = "[";
    where += std::to_string(index);
    where += "]";
    if (!object.is_object()) {
        throw ContentError(file, where, "", "expected an asset object");
    }
    const auto name = object.find("asset");
    // The order of the tests matters: reading the value as a string would throw the JSON library's
    // own error if it were absent or of another type.
    if (name == object.end() || !name->is_string() || name->get<std::string>().empty()) {
        throw ContentError(file, where, "asset", "every asset needs a name");
    }
    return name->get<std::string>();
}

// The discriminating field of a file whose assets come in several classes.
std::string KindField(const json& object, const char* field, const std::string& file,
                      const std::string& asset) {
    // Looks into the JSON directly, since the asset that a FieldReader would fill does not exist
    // yet. This does not count as reading the field: the later reader must ask for it again, or
    // Finish refuses it as unknown.
    const auto value = object.find(field);
    if (value == object.end() || !value->is_string()) {
        throw ContentError(file, asset, field, "missing");
    }
    return value->get<std::string>();
}

// Being marked as never returning, it can end a branch of Create without a value: the pointer used
// after the branches is then known to be set.
[[noreturn]] void UnknownKind(const std::string& file, const std::string& asset, const char* field,
                              const std::string& value, const std::string& allowed) {
    throw ContentError(file, asset, field, "\"" + value + "\" is not one of " + allowed);
}

// The name has to be set before Add, which files the asset under it and refuses one already taken.
// Ownership goes to the catalogue; the pointer given back is only borrowed.
template <class T>
T* Register(DefinitionsBuilder& builder, const std::string& file, const std::string& name) {
    auto asset = std::make_unique<T>();
    asset->assetName = name;
    return builder.Add(std::move(asset), file);
}

// Creates the asset of the right class and lists it in the catalogue; its fields are read later.
DataAsset* Create(DefinitionsBuilder& builder, FileKind kind, const json& object,
                  const std::string& file, const std::string& name) {
    // Each case registers before it lists, so a duplicate name throws before the list is touched.
    // The lists keep the order in which the elements are written in the file.
    switch (kind) {
        case FileKind::Items: {
            const std::string type = KindField(object, "itemType", file, name);
            InventoryItemData* item = nullptr;
            if (type == "Scroll") {
                item = Register<ScrollInventoryItem>(builder, file, name);
            } else if (type == "Rune") {
                item = Register<RuneInventoryItem>(builder, file, name);
            } else if (type == "QuestItem") {
                item = Register<QuestInventoryItem>(builder, file, name);
            } else if (type == "Drinkable") {
                item = Register<DrinkableInventoryItem>(builder, file, name);
            } else if (type == "Coin") {
                // A coin item has no class of its own and uses the base class directly.
                item = Register<InventoryItemData>(builder, file, name);
            } else {
                UnknownKind(file, name, "itemType", type, EnumNameList<InventoryItemType>());
            }
            builder.items.push_back(item);
            return item;
        }
        case FileKind::Spells: {
            const std::string type = KindField(object, "type", file, name);
            SpellData* spell = nullptr;
            if (type == "Damage") {
                spell = Register<DamageSpellData>(builder, file, name);
            } else if (type == "Hill") {
                spell = Register<HillSpellData>(builder, file, name);
            } else if (type == "Card") {
                spell = Register<CardSpellData>(builder, file, name);
            } else {
                UnknownKind(file, name, "type", type, EnumNameList<SpellType>());
            }
            builder.spells.push_back(spell);
            return spell;
        }
        case FileKind::Heroes: {
            auto* hero = Register<Character>(builder, file, name);
            builder.characters.push_back(hero);
            return hero;
        }
        case FileKind::Weapons:
            // Weapons enter no list here; Definitions::AllWeapons gathers them from the sword, bow
            // and staff lists of the tuning.
            return Register<Weapon>(builder, file, name);
        case FileKind::Monsters: {
            auto* monster = Register<MonsterData>(builder, file, name);
            const auto boss = object.find("boss");
            // The list must be chosen now, before the fields are read, so the flag is looked up
            // directly. An absent flag, or one that is not a boolean, counts as false at this
            // point.
            const bool isBoss = boss != object.end() && boss->is_boolean() && boss->get<bool>();
            (isBoss ? builder.holder.allBosses : builder.holder.allMonsters).push_back(monster);
            return monster;
        }
        case FileKind::Chests: {
            auto* chest = Register<ChestData>(builder, file, name);
            builder.holder.allChests.push_back(chest);
            return chest;
        }
        case FileKind::Traps: {
            auto* trap = Register<TrapData>(builder, file, name);
            builder.holder.allTraps.push_back(trap);
            return trap;
        }
        case FileKind::Piles: {
            auto* pile = Register<PileData>(builder, file, name);
            builder.holder.allPiles.push_back(pile);
            return pile;
        }
        case FileKind::NPCs: {
            auto* npc = Register<NPCdata>(builder, file, name);
            builder.holder.allNPCs.push_back(npc);
            return npc;
        }
        case FileKind::QuestMonsters: {
            auto* monster = Register<QuestMonsterData>(builder, file, name);
            builder.holder.allQuestMonsters.push_back(monster);
            return monster;
        }
        case FileKind::Cards: {
            const std::string type = KindField(object, "tileType", file, name);
            if (type == "Coin") {
                auto* coin = Register<CoinData>(builder, file, name);
                builder.coins.push_back(coin);
                return coin;
            }
            // Both kinds share one class, so only the tile type read later tells them apart.
            if (type == "Hill" || type == "Poison") {
                auto* potion = Register<DrinkableObjectData>(builder, file, name);
                builder.drinkables.push_back(potion);
                return potion;
            }
            // This call never returns, which is what keeps control from running on into the quest
            // case.
            UnknownKind(file, name, "tileType", type, "Coin, Hill, Poison");
        }
        case FileKind::Quests: {
            const std::string type = KindField(object, "kind", file, name);
            QuestData* quest = nullptr;
            if (type == "QuestCollectItems") {
                quest = Register<QuestCollectItems>(builder, file, name);
            } else if (type == "QuestKillMonster") {
                quest = Register<QuestKillMonster>(builder, file, name);
            } else if (type == "QuestMonsterTransform") {
                quest = Register<QuestMonsterTransform>(builder, file, name);
            } else {
                UnknownKind(file, name, "kind", type,
                            "QuestCollectItems, QuestKillMonster, QuestMonsterTransform");
            }
            builder.quests.push_back(quest);
            return quest;
        }
        case FileKind::Levels: {
            auto* level = Register<Level>(builder, file, name);
            builder.levels.push_back(level);
            return level;
        }
        // These elements get no entry in the catalogue's name map, so no definition can refer to
        // them by name. The null result tells the loader to leave them for its last pass.
        case FileKind::DailyRewards:
        case FileKind::Tuning:
            break;
    }
    return nullptr;
}

// The card kind each card file holds.
std::optional<std::set<TileType>> TileKindsOf(FileKind kind) {
    // Says which tile types an asset may have once its fields are read. No value means that the
    // file holds no cards and Fill skips the check, which is different from an empty set, which
    // would refuse every type.
    switch (kind) {
        case FileKind::Monsters:
            return std::set{TileType::Monster};
        case FileKind::Chests:
            return std::set{TileType::Chest};
        case FileKind::Traps:
            return std::set{TileType::Trap};
        case FileKind::Piles:
            return std::set{TileType::Pile};
        case FileKind::NPCs:
            return std::set{TileType::NPC};
        case FileKind::QuestMonsters:
            return std::set{TileType::QuestMonster};
        case FileKind::Cards:
            return std::set{TileType::Coin, TileType::Hill, TileType::Poison};
        default:
            return std::nullopt;
    }
}

// Reads the fields of one registered asset, then checks its kind and its leftover fields. It must
// run after all assets are registered, because the readers resolve names through the builder.
void Fill(DefinitionsBuilder& builder, const Pending& pending) {
    FieldReader reader(*pending.file, pending.asset->AssetName(), *pending.object);
    // The value is dropped, as the name was set at registration; asking for it marks the field as
    // read, so that Finish accepts it.
    reader.String("asset");
    DataAsset& asset = *pending.asset;
    // The class made by Create selects the reader, and the first match wins. A cast to a base also
    // catches its subclasses: a ScrollInventoryItem goes to ReadInventoryItem. A new class derived
    // from one tested here therefore needs its own branch above that one.
    if (auto* monster = dynamic_cast<MonsterData*>(&asset)) {
        ReadMonster(builder, reader, *monster);
    } else if (auto* chest = dynamic_cast<ChestData*>(&asset)) {
        ReadChest(builder, reader, *chest);
    } else if (auto* trap = dynamic_cast<TrapData*>(&asset)) {
        ReadTrap(builder, reader, *trap);
    } else if (auto* pile = dynamic_cast<PileData*>(&asset)) {
        ReadPile(builder, reader, *pile);
    } else if (auto* npc = dynamic_cast<NPCdata*>(&asset)) {
        ReadNpc(builder, reader, *npc);
    } else if (auto* questMonster = dynamic_cast<QuestMonsterData*>(&asset)) {
        ReadQuestMonster(builder, reader, *questMonster);
    } else if (auto* coin = dynamic_cast<CoinData*>(&asset)) {
        ReadCoin(builder, reader, *coin);
    } else if (auto* potion = dynamic_cast<DrinkableObjectData*>(&asset)) {
        ReadDrinkable(builder, reader, *potion);
    } else if (auto* item = dynamic_cast<InventoryItemData*>(&asset)) {
        ReadInventoryItem(builder, reader, *item);
    } else if (auto* spell = dynamic_cast<SpellData*>(&asset)) {
        ReadSpell(builder, reader, *spell);
    } else if (auto* quest = dynamic_cast<QuestData*>(&asset)) {
        ReadQuest(builder, reader, *quest);
    } else if (auto* hero = dynamic_cast<Character*>(&asset)) {
        ReadCharacter(builder, reader, *hero);
    } else if (auto* weapon = dynamic_cast<Weapon*>(&asset)) {
        ReadWeapon(builder, reader, *weapon);
    } else if (auto* level = dynamic_cast<Level*>(&asset)) {
        ReadLevel(builder, reader, *level);
    }
    // The tile type is known only after the reader has run. This is where a chest type written in
    // the monsters file is refused, even though Create made a MonsterData for it.
    if (const auto kinds = TileKindsOf(pending.kind)) {
        // The cast is not checked at run time. It relies on Create making only classes derived
        // from TileData for the kinds that have a set.
        const auto& tile = static_cast<const TileData&>(asset);
        if (kinds->count(tile.TileType()) == 0) {
            reader.Fail("tileType",
                        Quoted(EnumName(tile.TileType())) + " does not belong in this file");
        }
    }
    // Has to come last: every field not asked for by now is refused as unknown.
    reader.Finish();
}

}  // namespace

// The temporary Assets lives until the whole load has returned.
Definitions LoadDefinitions(const std::filesystem::path& dataDir) {
    return LoadDefinitions(engine::Assets(dataDir));
}

Definitions LoadDefinitions(const engine::Assets& assets) {
    Definitions defs;
    // The builder holds references into defs, so defs must stay where it is while the builder is
    // in use.
    DefinitionsBuilder builder(defs);
    builder.folder = assets.FullPath(kFolder).generic_string();

    // The files are named by the list above rather than found by listing the folder: packaged
    // data on a phone sits inside the application package, where nothing can be listed.
    std::vector<std::string> shownNames;
    // The parsed documents are kept for the whole load, because the pending entries and the field
    // readers point into them.
    std::vector<json> documents;
    shownNames.reserve(kFiles.size());
    documents.reserve(kFiles.size());
    // All files are parsed before any asset is created, so an unreadable file is reported ahead of
    // a faulty asset in an earlier one.
    for (const KnownFile& knownFile : kFiles) {
        const std::string relative = std::string(kFolder) + "/" + std::string(knownFile.name);
        shownNames.push_back(assets.FullPath(relative).generic_string());
        documents.push_back(ReadFile(assets, relative, shownNames.back()));
    }

    // Register every asset first, so that references between files resolve in any order.
    std::vector<Pending> pending;
    for (std::size_t f = 0; f < kFiles.size(); ++f) {
        const std::string& file = shownNames[f];
        const json& document = documents[f];
        for (std::size_t i = 0; i < document.size(); ++i) {
            // This runs for daily rewards and tuning too, so an element without a name is refused
            // here whatever its file.
            const std::string name = AssetNameOf(document[i], file, i);
            if (DataAsset* asset = Create(builder, kFiles[f].kind, document[i], file, name)) {
                pending.push_back({&file, &document[i], asset, kFiles[f].kind});
            }
        }
    }
    // A reference resolved in this pass may lead to an asset that is still unfilled. Readers can
    // rely on its address and class, but not on its fields.
    for (const Pending& item : pending) {
        Fill(builder, item);
    }

    for (std::size_t f = 0; f < kFiles.size(); ++f) {
        const std::string& file = shownNames[f];
        const json& document = documents[f];
        if (kFiles[f].kind == FileKind::DailyRewards) {
            // Rewards are not in the catalogue's name map, so their names are compared among
            // themselves only; a reward may share its name with an item.
            std::set<std::string> names;
            for (std::size_t i = 0; i < document.size(); ++i) {
                const std::string name = AssetNameOf(document[i], file, i);
                if (!names.insert(name).second) {
                    throw ContentError(file, name, "asset", "duplicate asset name");
                }
                FieldReader reader(file, name, document[i]);
                reader.String("asset");
                builder.dailyRewards.push_back(ReadDailyReward(builder, reader));
                reader.Finish();
            }
        } else if (kFiles[f].kind == FileKind::Tuning) {
            // An empty list is refused as well, which makes the access to the first element below
            // valid.
            if (document.size() != 1) {
                throw ContentError(file, "", "", "expected exactly one asset");
            }
            const std::string name = AssetNameOf(document[0], file, 0);
            FieldReader reader(file, name, document[0]);
            reader.String("asset");
            ReadTuning(builder, reader, builder.tuning);
            reader.Finish();
            // Comes after Finish, so a misspelt field is reported before any broken tuning rule.
            CheckTuning(builder, reader);
        }
    }

    // Needs the rewards and the tuning in place as well as the assets, so it stays behind all the
    // reading.
    CheckDefinitions(builder);
    // The assets are held by unique pointers, so handing over the catalogue does not move them and
    // the pointers between them stay valid.
    return defs;
}

}  // namespace game
