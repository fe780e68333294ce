/*
 * Checks loaded definitions against rules that tie several values or assets together, and names
 * the asset and field that break one. CheckTuning covers the scene numbers through the reader it
 * is given, while CheckDefinitions runs the item, spell, hero and weapon checks and then those for
 * cards, quests and floors. Spells, heroes and weapons share the helpers for levels, prices, rows
 * and captions, with the level tested first because the others cast it to an unsigned size. Code
 * after a failed test indexes and dereferences as if it had passed, so it depends on Fail not
 * returning.
 */
#include "game/content/ContentChecks.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <set>
#include <string_view>

namespace game {

namespace {

// Calls nest to build the full path of a value: the first step of the second row is reported as
// upgradeData.upgradeData[1].statValue[0].
std::string Element(const std::string& field, std::size_t i) {
    return field + "[" + std::to_string(i) + "]";
}

// The catalogue captions each upgrade table is named from: heroes [attack, health], weapons
// [attack], and per spell its own stats.
constexpr std::size_t kHeroStatRows = 2;
constexpr std::size_t kWeaponStatRows = 1;

// A Card spell has a single row, its number of uses. The other types have a stat of their own in
// row 0 and the uses in row 1, so the uses are the last row in both cases.
std::size_t SpellStatRows(const SpellData& spell) {
    return spell.SpellType() == SpellType::Card ? 1 : 2;
}

// The models add the steps up to the bought level onto the stat's start value; every partial sum
// must stay a number the game can hold.
void CheckStepSums(const DefinitionsBuilder& builder, const DataAsset& asset,
                   const std::string& field, const std::vector<int>& steps, std::int64_t start) {
    // The sum is 64 bits wide so that it can pass the int limits and be compared with them: a
    // start of 2147483647 and a step of 1 give 2147483648, which fails at step 0. Testing after
    // each step matters because steps may be negative, and a later one could bring an excessive
    // sum back into range.
    std::int64_t sum = start;
    for (std::size_t step = 0; step < steps.size(); ++step) {
        sum += steps[step];
        if (sum > std::numeric_limits<int>::max() || sum < std::numeric_limits<int>::min()) {
            builder.Fail(asset, Element(field, step),
                         "the steps up to here add up beyond a whole number's range");
        }
    }
}

// Rows must match the captions one to one: a row beyond the captions gets no name, and the
// managers read rows 0 (and 1) unconditionally.
void CheckRows(const DefinitionsBuilder& builder, const DataAsset& asset, const std::string& field,
               const std::vector<UpgradeDataStatsValues>& rows, std::size_t captions,
               int maxLevel) {
    if (rows.size() > captions) {
        builder.Fail(asset, field,
                     std::to_string(rows.size()) + " upgrade rows but only " +
                         std::to_string(captions) + " stat captions");
    }
    if (rows.size() < captions) {
        builder.Fail(asset, field,
                     "needs " + std::to_string(captions) + " upgrade rows, found " +
                         std::to_string(rows.size()));
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // One step is needed per level, so a maximum of 5 needs at least five values. A longer
        // list is accepted, and its extra steps are still summed below.
        if (rows[i].statValue.size() < static_cast<std::size_t>(maxLevel)) {
            builder.Fail(asset, Element(field, i) + ".statValue",
                         "shorter than maxUpgradeLevel " + std::to_string(maxLevel));
        }
        // Starts from 0 because the stat's own start value is not known here. CheckSpells sums the
        // uses row a second time from the spell's real number of uses.
        CheckStepSums(builder, asset, Element(field, i) + ".statValue", rows[i].statValue, 0);
    }
}

// Needs at least one price per level; with a maximum of 0 an empty list passes. A price of 0 is
// allowed, and entries beyond the maximum level must not be negative either.
void CheckPrices(const DefinitionsBuilder& builder, const DataAsset& asset,
                 const std::string& field, const std::vector<int>& prices, int maxLevel) {
    if (prices.size() < static_cast<std::size_t>(maxLevel)) {
        builder.Fail(asset, field, "shorter than maxUpgradeLevel " + std::to_string(maxLevel));
    }
    for (std::size_t i = 0; i < prices.size(); ++i) {
        if (prices[i] < 0) {
            builder.Fail(asset, Element(field, i), "price below 0");
        }
    }
}

// Only a shortage fails, so spare captions are accepted. After this check, any row index below
// rows is also a valid index into names.
void CheckCaptions(const DefinitionsBuilder& builder, const DataAsset& asset,
                   const std::string& field, const std::vector<std::string>& names,
                   std::size_t rows) {
    if (names.size() < rows) {
        builder.Fail(asset, field,
                     std::to_string(names.size()) + " stat captions for " + std::to_string(rows) +
                         " upgrade rows");
    }
}

// Must run before CheckPrices and CheckRows: they cast maxLevel to std::size_t, where -1 would
// become a huge number and every list would be reported as too short instead.
void CheckMaxLevel(const DefinitionsBuilder& builder, const DataAsset& asset,
                   const std::string& field, int maxLevel) {
    if (maxLevel < 0) {
        builder.Fail(asset, field, "below 0");
    }
}

// A code can be typed only as a sequence of the lock's symbols.
bool ComposableFrom(const std::string& code, const std::vector<std::string>& symbols) {
    // reachable[i] means that the first i characters can be typed. With symbols "1", "12" and "3",
    // the code "123" marks 1 and 2 from position 0, then 3 from position 2. Taking the first match
    // alone would stop after "1", which is why all matches are kept.
    std::vector<bool> reachable(code.size() + 1, false);
    reachable[0] = true;
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (!reachable[i]) {
            continue;
        }
        for (const std::string& symbol : symbols) {
            // Near the end of the code, compare sees only the characters that are left, so a
            // longer symbol cannot match and i + symbol.size() stays within reachable. An empty
            // symbol is skipped because it makes no progress.
            if (!symbol.empty() && code.compare(i, symbol.size(), symbol) == 0) {
                reachable[i + symbol.size()] = true;
            }
        }
    }
    return reachable[code.size()];
}

// Names without a case of their own count as quest items, so a new rune, scroll, drink or coin
// needs a case here or its correct type will be refused.
InventoryItemType ExpectedItemType(InventoryItemName name) {
    switch (name) {
        case InventoryItemName::Rune:
            return InventoryItemType::Rune;
        case InventoryItemName::CommonScroll:
        case InventoryItemName::RareScroll:
        case InventoryItemName::EpicScroll:
            return InventoryItemType::Scroll;
        case InventoryItemName::SmallHealPotion:
        case InventoryItemName::HealPotion:
        case InventoryItemName::BigHealPotion:
            return InventoryItemType::Drinkable;
        case InventoryItemName::Coin:
            return InventoryItemType::Coin;
        default:
            return InventoryItemType::QuestItem;
    }
}

void CheckItems(const DefinitionsBuilder& builder) {
    const Definitions& defs = builder.defs;
    std::set<InventoryItemName> seen;
    for (const InventoryItemData* item : defs.InventoryItems()) {
        const std::string_view name = EnumName(item->ItemID());
        // The checks look items up with EnumName, for keys, notes and boxes alike. That works only
        // while an item's asset name is exactly the name of its enum value.
        if (item->AssetName() != name) {
            builder.Fail(
                *item, "itemName",
                "an item's asset name must equal its itemName \"" + std::string(name) + "\"");
        }
        seen.insert(item->ItemID());
        if (item->ItemType() != ExpectedItemType(item->ItemID())) {
            builder.Fail(*item, "itemType",
                         Quoted(name) + " must be of type " +
                             std::string(EnumName(ExpectedItemType(item->ItemID()))));
        }
        const auto* quest = dynamic_cast<const QuestInventoryItem*>(item);
        if (quest == nullptr) {
            continue;
        }
        if (quest->ActionType() == ActionType::NeedKey) {
            // The key may be any inventory item, not just a quest item. An item naming itself as
            // its key is refused, since it could be opened only by what it locks.
            const auto* key = defs.Find<InventoryItemData>(EnumName(quest->KeyItemName()));
            if (key == nullptr || key == item) {
                builder.Fail(*item, "keyItemName", "a locked item needs another item as its key");
            }
        }
        // The rule runs one way: a code-locked box must use CodeWrite, but other quest items may
        // use it too and then go through the same code checks below.
        if (IsCodeLockBox(item->ItemID()) && quest->ActionType() != ActionType::CodeWrite) {
            builder.Fail(*item, "type", "a code-locked box opens with CodeWrite");
        }
        if (quest->ActionType() == ActionType::CodeWrite) {
            // An empty code has to be caught here, because ComposableFrom answers true for it:
            // position 0 is reachable from the start.
            if (quest->Code().empty() || quest->Symbols().empty()) {
                builder.Fail(*item, "code", "a code lock needs a code and its symbols");
            }
            if (!ComposableFrom(quest->Code(), quest->Symbols())) {
                builder.Fail(*item, "code",
                             "\"" + quest->Code() + "\" cannot be entered with the lock's symbols");
            }
        }
    }
    // Runs over the whole enum, so adding an InventoryItemName without its asset stops the load.
    // The error is thrown directly, as there is no asset to hand to Fail.
    for (std::size_t i = 0; i < EnumCount<InventoryItemName>(); ++i) {
        const auto name = static_cast<InventoryItemName>(i);
        if (seen.count(name) == 0) {
            throw ContentError(builder.FileNamed("Items.json"), std::string(EnumName(name)),
                               "asset", "missing item");
        }
    }
    // Each note carries the code of the box of the same rank.
    constexpr std::array<std::pair<InventoryItemName, InventoryItemName>, 3> pairs = {{
        {InventoryItemName::NoteWithCode, InventoryItemName::PocketMiniChestWithCodeLock},
        {InventoryItemName::NoteWithCode1, InventoryItemName::PocketMiniChestWithCodeLock1},
        {InventoryItemName::NoteWithCode2, InventoryItemName::PocketMiniChestWithCodeLock2},
    }};
    for (const auto& [noteName, boxName] : pairs) {
        const auto* note = defs.Find<QuestInventoryItem>(EnumName(noteName));
        const auto* box = defs.Find<QuestInventoryItem>(EnumName(boxName));
        // note or box is null when its asset is not a quest item. The asset itself exists, since
        // the loop above found every item name, so the unchecked dereference of the untyped Find
        // for the report holds.
        if (note == nullptr || box == nullptr || note->Code() != box->Code()) {
            builder.Fail(*defs.Find(EnumName(noteName)), "code",
                         "must carry the code of " + std::string(EnumName(boxName)));
        }
    }
}

void CheckSpells(const DefinitionsBuilder& builder) {
    const Definitions& defs = builder.defs;
    if (defs.Spells().empty()) {
        throw ContentError(builder.FileNamed("Spells.json"), "", "",
                           "the game needs at least one spell");
    }
    for (const SpellData* spell : defs.Spells()) {
        const SpellUpgradeData& table = spell->SpellUpgradeData();
        const int max = table.SpellMaxUpgradeLevels();
        CheckMaxLevel(builder, *spell, "upgradeData.maxUpgradeLevels", max);
        CheckPrices(builder, *spell, "upgradeData.scrollsUpgradeData", table.ScrollsUpgradeData(),
                    max);
        CheckPrices(builder, *spell, "upgradeData.coinsUpgradeData", table.CoinsUpgradeData(), max);
        // Has to pass before usesRow is used as an index below: it guarantees exactly
        // SpellStatRows rows, one or two.
        CheckRows(builder, *spell, "upgradeData.upgradeData", table.UpgradeDatas(),
                  SpellStatRows(*spell), max);
        // The last row adds to the number of uses, a whole number that starts at `uses`.
        const std::size_t usesRow = SpellStatRows(*spell) - 1;
        // Begins at the spell's own count: with 3 uses and steps 1 and 1, the partial sums tested
        // are 4 and 5.
        CheckStepSums(builder, *spell,
                      "upgradeData." + Element("upgradeData", usesRow) + ".statValue",
                      table.UpgradeDatas()[usesRow].statValue, spell->NumberOfUses());
        CheckCaptions(builder, *spell, "upgradeData.spellStatsNames", table.SpellStatsNames(),
                      table.UpgradeDatas().size());
        // Upgrades are applied by matching a row's name with the stat's name.
        for (std::size_t i = 0; i < table.UpgradeDatas().size(); ++i) {
            // Both lists can be indexed by i because CheckCaptions has just made sure there are at
            // least as many captions as rows.
            if (table.UpgradeDatas()[i].statName != table.SpellStatsNames()[i]) {
                builder.Fail(*spell, "upgradeData." + Element("upgradeData", i) + ".statName",
                             "must equal spellStatsNames[" + std::to_string(i) + "]");
            }
        }
    }
    // These three spells must exist under exactly these names and with these types. Other spells
    // may be added freely, as long as they pass the table checks above.
    const std::array<std::pair<std::string_view, SpellType>, 3> fixed = {{
        {"Fireball", SpellType::Damage},
        {"WaterDome", SpellType::Hill},
        {"ShadowWalk", SpellType::Card},
    }};
    for (const auto& [name, type] : fixed) {
        const auto* spell = defs.Find<SpellData>(name);
        if (spell == nullptr) {
            throw ContentError(builder.FileNamed("Spells.json"), std::string(name), "asset",
                               "missing spell");
        }
        if (spell->SpellType() != type) {
            builder.Fail(*spell, "type", "must be " + std::string(EnumName(type)));
        }
    }
}

void CheckHeroesAndWeapons(const DefinitionsBuilder& builder) {
    const Definitions& defs = builder.defs;
    for (const Character* hero : defs.Characters()) {
        // A hero has two upgrade tables, one paid in coins and one in runes. Both are measured
        // against the same maximum level and need an attack row and a health row.
        const HeroUpgradeData& table = hero->UpgradeData();
        const int max = table.CharacterMaxUpgradeLevel();
        CheckMaxLevel(builder, *hero, "upgradeData.maxUpgradeLevel", max);
        CheckPrices(builder, *hero, "upgradeData.coinsUpgradePrice", table.CoinsUpgradePrice(),
                    max);
        CheckPrices(builder, *hero, "upgradeData.runesUpgradePrice", table.RunesUpgradePrice(),
                    max);
        CheckRows(builder, *hero, "upgradeData.upgradeData", table.UpgradeDatas(), kHeroStatRows,
                  max);
        CheckRows(builder, *hero, "upgradeData.runesUpgradeData", table.RunesUpgradeDatas(),
                  kHeroStatRows, max);
        CheckCaptions(builder, *hero, "upgradeData.characterStatsNames",
                      table.CharacterStatsNames(), kHeroStatRows);
    }
    // Collects the weapons reachable through the lists so that the loop below can find any that
    // were built but not listed. Identity is the pointer, not the name.
    std::set<const Weapon*> listed;
    for (const Weapon* weapon : defs.AllWeapons()) {
        listed.insert(weapon);
    }
    // Goes through the owned objects rather than AllWeapons, which would by its nature hold no
    // unlisted weapon. Objects of other classes drop out at the cast.
    for (const auto& owned : builder.Owned()) {
        const auto* weapon = dynamic_cast<const Weapon*>(owned.get());
        if (weapon == nullptr) {
            continue;
        }
        if (listed.count(weapon) == 0) {
            builder.Fail(*weapon, "asset", "not listed among the swords, bows or staffs");
        }
        const WeaponUpgradeData& table = weapon->UpgradeData();
        const int max = table.WeaponMaxUpgradeLevel();
        CheckMaxLevel(builder, *weapon, "upgradeData.maxUpgradeLevel", max);
        CheckPrices(builder, *weapon, "upgradeData.coinsUpgradePrice", table.CoinsUpgradePrice(),
                    max);
        CheckRows(builder, *weapon, "upgradeData.upgradeData", table.UpgradeDatas(),
                  kWeaponStatRows, max);
        CheckCaptions(builder, *weapon, "upgradeData.weaponStatsNames", table.WeaponStatsNames(),
                      kWeaponStatRows);
    }
}

}  // namespace

void CheckTuning(const DefinitionsBuilder& builder, const FieldReader& reader) {
    const GameTuning& tuning = builder.defs.Tuning();
    if (tuning.tilesPositions.size() < 5) {
        reader.Fail("tilesPositions",
                    "the board needs at least 5 positions (the boss enters at "
                    "position 4), found " +
                        std::to_string(tuning.tilesPositions.size()));
    }
    if (tuning.maxOpenedCardsPerTurn < 1) {
        reader.Fail("maxOpenedCardsPerTurn", "at least one card must open per turn");
    }
    if (tuning.maxAppliedCardsPerTurn < 1) {
        reader.Fail("maxAppliedCardsPerTurn", "at least one card must apply per turn");
    }
    // Doubling gives 50, 100, 200 and so on, but a price of 0 would stay 0 after every purchase.
    if (tuning.agilityPotionPrice < 1) {
        reader.Fail("agilityPotionPrice", "price below 1 (it doubles after each purchase)");
    }
    if (tuning.spinCoinPrice < 0) {
        reader.Fail("spinCoinPrice", "price below 0");
    }
    // Segment 3 revives; every other segment hands out the chest of the same index.
    if (tuning.prize.size() < 4) {
        reader.Fail("prize", "the wheel needs at least 4 segments");
    }
    if (tuning.prize.size() > 8) {
        reader.Fail("prize", "the wheel's slices are drawn for at most 8 segments");
    }
    if (tuning.chances.size() != tuning.prize.size()) {
        reader.Fail("chances", "one weight per wheel segment");
    }
    // Single weights may be 0, which leaves a segment without a share. Since negative ones are
    // refused in the loop, a sum of 0 means that every weight is 0.
    int sum = 0;
    for (std::size_t i = 0; i < tuning.chances.size(); ++i) {
        if (tuning.chances[i] < 0) {
            reader.Fail(Element("chances", i), "weight below 0");
        }
        sum += tuning.chances[i];
    }
    if (sum <= 0) {
        reader.Fail("chances", "the weights must add up to more than 0");
    }
    // With 4 segments the chests are at 0, 1 and 2, so three entries are enough. With 6 segments
    // they are at 0, 1, 2, 4 and 5, so the list must reach index 5 and hold six entries, although
    // the wheel hands out none for segment 3.
    const std::size_t chestSegments = tuning.prize.size() > 4 ? tuning.prize.size() : 3;
    if (tuning.chestsDatas.size() < chestSegments) {
        reader.Fail("chestsDatas", "one chest per chest segment of the wheel");
    }
    if (tuning.pricesCoinsValues.size() != 3) {
        reader.Fail("pricesCoinsValues", "one price per shop potion (small, normal, big)");
    }
    for (std::size_t i = 0; i < tuning.pricesCoinsValues.size(); ++i) {
        if (tuning.pricesCoinsValues[i] < 0) {
            reader.Fail(Element("pricesCoinsValues", i), "price below 0");
        }
    }
    if (tuning.storyBacks.size() < 2 || tuning.storyPages.size() != tuning.storyBacks.size()) {
        reader.Fail("storyPages", "one page count per story background, at least two chapters");
    }
    // Pairs each list with its field name, so one loop can check all three dungeons and still
    // report the right field.
    const std::array<std::pair<const char*, const std::vector<const Level*>*>, 3> dungeons = {{
        {"dungeon1Levels", &tuning.dungeon1Levels},
        {"dungeon2Levels", &tuning.dungeon2Levels},
        {"dungeon3Levels", &tuning.dungeon3Levels},
    }};
    for (const auto& [field, floors] : dungeons) {
        if (floors->empty()) {
            reader.Fail(field, "a dungeon needs at least one floor");
        }
        // Winning the last floor opens the next dungeon; a flag elsewhere would skip floors.
        for (std::size_t i = 0; i < floors->size(); ++i) {
            // In a dungeon of three floors, only index 2 must carry the flag. The comparison fails
            // both ways: for a flag missing at the end and for one set too early.
            const bool last = i + 1 == floors->size();
            if ((*floors)[i]->LastFloor() != last) {
                reader.Fail(Element(field, i), last ? "the last floor must set lastFloor"
                                                    : "only the last floor may set lastFloor");
            }
            if ((*floors)[i] == tuning.tutorial) {
                reader.Fail(Element(field, i), "the tutorial is not a dungeon floor");
            }
        }
    }
    // One filled list is enough. The report goes to swords, although a bow or a staff would
    // satisfy the rule as well.
    if (tuning.swords.empty() && tuning.bows.empty() && tuning.staffs.empty()) {
        reader.Fail("swords", "the game needs at least one weapon");
    }
}

// The order decides which problem is reported first, since a thrown ContentError ends the
// sequence. A new group of checks has to be called from here to take effect.
void CheckDefinitions(const DefinitionsBuilder& builder) {
    CheckItems(builder);
    CheckSpells(builder);
    CheckHeroesAndWeapons(builder);
    CheckCards(builder);
    CheckQuests(builder);
    CheckFloors(builder);
}

}  // namespace game
