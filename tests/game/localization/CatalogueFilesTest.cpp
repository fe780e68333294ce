// Guards the packaged text catalogues: both languages complete, shaped as the loader reads them,
// and in step with each other, so that no screen shows a blank, a raw "{0}" or a missing line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using nlohmann::json;

// The section name ties the tables together: it keys the parsed file in Catalogue, the layout in
// Schemas() and the start of each path in a failure message. A folder listed without a schema is
// loaded, but its fields are not checked.
struct Folder {
    const char* section;  // the name used in catalogue paths ("labels.info")
    const char* folder;   // under data/Languages/
};

// Speech files are not kept in the catalogue, so their section names are ours.
constexpr Folder kFolders[] = {
    {"story", "Story"},
    {"btns", "Buttons"},
    {"labels", "Labels"},
    {"flMessages", "FloatingMessages"},
    {"spells", "Spells"},
    {"heroes", "Heroes"},
    {"heroSpeech", "Speeches/HeroSpeeches"},
    {"weapons", "Weapons"},
    {"quests", "Quests"},
    {"inventoryItems", "Inventory"},
    {"piles", "Piles"},
    {"traps", "Traps"},
    {"monsters", "Monsters"},
    {"monsterSpeech", "Speeches/MonsterSpeeches"},
    {"bosses", "Monsters/Bosses"},
    {"bossSpeech", "Speeches/MonsterSpeeches/BossSpeeches"},
    {"tutorial", "Tutorial"},
    {"chests", "Chests"},
    {"NPCs", "Quests/NPC"},
    {"npcSpeech", "Speeches/MonsterSpeeches/NPCsSpeeches"},
    {"questMonsters", "Quests/QuestMonsters"},
    {"questMonsterSpeech", "Speeches/MonsterSpeeches/QuestMonstersSpeeches"},
    {"adverts", "Adverts"},
};

// These sections get two special rules: their lists may differ in length between languages, and
// each list needs at least three lines. Every name here must also be in kFolders, because the
// tests look it up with at().
const std::set<std::string> kSpeechSections = {"heroSpeech", "monsterSpeech", "bossSpeech",
                                               "npcSpeech", "questMonsterSpeech"};

// A file ends up in one of the two members: parsed objects go into sections, anything else leaves
// a message in errors. So when errors is empty, every section of kFolders can be looked up.
struct Catalogue {
    std::map<std::string, json> sections;
    std::vector<std::string> errors;
};

// Reads a language's files on the first call and hands out the same result afterwards, errors
// included. The cache is a std::map, whose elements stay where they are when others are added, so
// a test can hold the en_US reference while ru_RU is being loaded.
const Catalogue& Load(const std::string& language) {
    static std::map<std::string, Catalogue> cache;
    const auto found = cache.find(language);
    if (found != cache.end()) {
        return found->second;
    }
    Catalogue& catalogue = cache[language];
    for (const Folder& f : kFolders) {
        // For "Speeches/HeroSpeeches" and "en_US" the path ends in
        // /data/Languages/Speeches/HeroSpeeches/en_US.json.
        const std::string path = std::string(TORCHDEEP_SOURCE_DIR) + "/data/Languages/" + f.folder +
                                 "/" + language + ".json";
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            // Goes on to the next folder, so one run names all the missing files.
            catalogue.errors.push_back(path + ": missing");
            continue;
        }
        try {
            json parsed = json::parse(in);
            // A valid JSON list or a bare text is refused as well, because the tests look up
            // entries by key.
            if (!parsed.is_object()) {
                catalogue.errors.push_back(path + ": not a JSON object");
                continue;
            }
            catalogue.sections[f.section] = std::move(parsed);
        } catch (const json::parse_error& e) {
            catalogue.errors.push_back(path + ": " + e.what());
        }
    }
    return catalogue;
}

// --- The record layout the loader expects --------------------------------------------------
// A schema is "text", "lines" (a non-empty list of texts), "int", an object of field schemas,
// or a one-element array holding the schema of every element of a non-empty list.

json Fields(std::initializer_list<const char*> keys, const json& each) {
    // Gives every key the same schema: Fields({"a", "b"}, "text") becomes {"a": "text", "b":
    // "text"}. Starting from json::object() keeps the result an object even for an empty key list.
    json record = json::object();
    for (const char* key : keys) {
        record[key] = each;
    }
    return record;
}

// The JSON library may read a bare braced list as an object when its elements look like key and
// value pairs, so the array is asked for by name. ExpectMatches tells a list from a record by this
// type.
json ListOf(const json& element) {
    return json::array({element});
}

// Shared by monsters, bosses, NPCs and quest monsters, so a new list added here is demanded of all
// four speech sections.
json MonsterSpeechSchema() {
    return Fields({"take_damage", "spell_apply", "card_open"}, "lines");
}

// Unlike a monster, a hero answers each spell and each kind of card with a list of its own, and
// also has lines for a kill. The braces become an object because every inner pair starts with a
// text key.
json HeroSpeechSchema() {
    return {
        {"take_damage", "lines"},
        {"spell_apply",
         Fields({"fireball_speeches", "waterDome_speeches", "shadowWalk_speeches"}, "lines")},
        {"card_open", Fields({"monsters_speeches", "traps_speeches", "chests_speeches",
                              "piles_speeches", "quests_speeches"},
                             "lines")},
        {"kill", "lines"},
    };
}

// Built once, on the first call, and keyed by the section names of kFolders. The match is exact in
// both directions: a key added to a language file must be added here too, and a key added here
// must be in both languages.
const std::map<std::string, json>& Schemas() {
    static const std::map<std::string, json> schemas = [] {
        // One list feeds both the names and the speeches, so a monster added here needs an entry
        // in both sections.
        const json monsterKeys = json::array(
            {"skeleton_with_knife", "skeleton_with_baton", "skeleton_with_sword",
             "skeleton_with_bow", "skeleton_with_sword_and_shield", "skeleton_with_bow_and_helmet",
             "goblin_with_baton", "goblin_with_knife", "goblin_warrior", "troll", "lost_soul",
             "ghost", "bat", "vampire", "bone_worm", "scavenger_worm"});
        json monsters = json::object();
        json monsterSpeech = json::object();
        for (const auto& key : monsterKeys) {
            monsters[key.get<std::string>()] = {{"name", "text"}};
            monsterSpeech[key.get<std::string>()] = MonsterSpeechSchema();
        }
        // For sections whose entries carry a name and nothing else.
        const json named = {{"name", "text"}};
        std::map<std::string, json> s;
        // Chapters hold pages and pages hold lines, so a single line has a path such as
        // story.chapters[1].chapterText[0].text[2]. The chapter number is the one integer in all
        // the layouts.
        s["story"] = {{"chapters", ListOf({{"chapterNumber", "int"},
                                           {"chapterTitle", "text"},
                                           {"chapterText", ListOf({{"text", "lines"}})}})}};
        // clang-format off
        s["btns"] = Fields({
            "btn_story", "btn_spells", "btn_hero", "btn_diary", "btn_weapons", "btn_settings",
            "btn_bag", "btn_shop", "btn_back", "btn_ok", "btn_choose", "btn_remove", "btn_active",
            "btn_passed", "btn_erase", "btn_confirm", "btn_next", "btn_skip", "btn_buy", "btn_get",
            "btn_packs", "btn_resources", "btn_rate_us", "btn_policy", "btn_join_disc",
            "btn_next_level", "btn_spin", "btn_use", "btn_take_damage", "btn_try_to_avoid",
            "btn_drink_agility_potion", "btn_claim", "btn_rate_rate", "btn_rate_later",
            "btn_rate_never", "btn_start_over"},
            "text");
        // A flat section: each key holds its text directly, which gives short paths such as
        // labels.count. The value texts listed further down rely on those paths.
        s["labels"] = Fields({
            "more_levels", "dungeon", "floor", "farm_dungeon", "hero_locked_1", "hero_locked_to",
            "hero_locked_2", "hero_locked_or", "hero_unlock_desc", "hero_spell_slots",
            "hero_passive_skill", "use_runes", "spells_empty", "spells_locked", "spells_upgrade",
            "weapons_lock", "weapons_bonus_1", "weapons_bonus_2", "weapons_bonus_3",
            "weapons_bonus_4", "weapons_upgrade", "shop_pack_free", "shop_small_heal", "shop_heal",
            "shop_big_heal", "chest_desc", "chest_empty", "quest_monster_desc", "diary_quests",
            "diary_story", "diary_achievements", "diary_events", "diary_soon", "settings",
            "join_us", "you_found", "item_amount", "bag_empty", "pause", "win_floor_passed", "win_monsters", "win_chests",
            "win_traps", "win_piles", "lose_dead", "lose_desc", "lose_revive", "story_chapter",
            "monster_search_desc", "boss", "trap_evasion_chance", "tutorial_passed", "tutorial_leave", "daily_reward",
            "rate_us", "info", "exit", "reward_count", "unknown_item", "sound", "music",
            "level_caption", "level_in_text", "max_level", "diary_empty", "start_over",
            "language", "count", "hero_health", "hero_attack", "tutorial_floor"},
            "text");
        // clang-format on
        s["flMessages"] = Fields({"diary_story_block", "quest_started", "quest_passed",
                                  "card_open_more", "trap_evade_failed", "trap_evade_success",
                                  "revived", "box_code_fail", "shop_purchase_fail", "rate_us",
                                  "rate_us_never", "link_open_fail", "diary_story_unread"},
                                 "text");
        // The schema only asks that stats is not empty. Its exact length differs between entries
        // and is checked by StatCaptionsMatchTheUpgradeRows.
        s["spells"] = Fields({"fireball", "water_dome", "shadow_walk"},
                             {{"name", "text"}, {"desc", "text"}, {"stats", "lines"}});
        s["heroes"] = Fields(
            {"basic", "knight", "archer", "wizard"},
            {{"name", "text"}, {"desc", "text"}, {"passive_skill", "text"}, {"stats", "lines"}});
        s["heroSpeech"] = Fields({"basic", "knight", "archer", "wizard"}, HeroSpeechSchema());
        s["weapons"] = Fields({"sword", "bow", "staff"}, {{"name", "text"}, {"stats", "lines"}});
        // The three speech lists and item_text are separate fields because the pattern lists below
        // name them one by one.
        s["quests"] = Fields({"dungeon_crystal_guardian", "ghost_of_mighty_warrior",
                              "strange_cave_paintings", "wounded_wolf"},
                             {{"quest_name", "text"},
                              {"item_text", "text"},
                              {"speech", "lines"},
                              {"repeat_speech", "lines"},
                              {"completion_speech", "lines"}});
        // Keys are compared letter for letter, so unlok_desc must be spelled the same here and in
        // both language files. All items share this record, so each one needs all three texts.
        s["inventoryItems"] = Fields(
            {"box_with_key_lock", "crystal_shard", "green_gem", "heal_herbs",
             "mini_chest_with_code_lock", "mini_chest_with_code_lock_1",
             "mini_chest_with_code_lock_2", "small_golden_key", "note_with_code",
             "note_with_code_1", "note_with_code_2", "common_scroll", "epic_scroll", "rare_scroll",
             "rune", "small_heal_potion", "heal_potion", "big_heal_potion", "coin"},
            {{"name", "text"}, {"desc", "text"}, {"unlok_desc", "text"}});
        s["piles"] = Fields({"bones_pile", "briefcase", "crack", "dugout"},
                            {{"name", "text"}, {"desc", "text"}});
        s["traps"] = Fields({"abyss", "gunpowder_barrel", "handful_of_gunpowder", "lifting_loop",
                             "precipice", "push_trap_boulder", "push_trap_darts",
                             "push_trap_spears", "slime", "slime_puddle", "trap", "tnt"},
                            {{"name", "text"}, {"desc", "text"}});
        s["monsters"] = monsters;
        s["monsterSpeech"] = monsterSpeech;
        s["bosses"] = Fields({"dungeon_1_boss", "dungeon_2_boss", "dungeon_3_boss"}, named);
        s["bossSpeech"] =
            Fields({"dungeon_1_boss", "dungeon_2_boss", "dungeon_3_boss"}, MonsterSpeechSchema());
        s["tutorial"] = {{"stages", ListOf({{"text", "lines"}})}};
        s["chests"] = Fields({"small_chest", "chest", "big_chest"}, named);
        // An initializer list only refers to its elements. Here they live as long as npcKeys
        // itself, which covers both uses below.
        const auto npcKeys = {"dungeon_crystal_guardian", "strange_cave_paintings", "warrior_ghost",
                              "wounded_wolf_kid"};
        s["NPCs"] = Fields(npcKeys, named);
        s["npcSpeech"] = Fields(npcKeys, MonsterSpeechSchema());
        s["questMonsters"] = Fields({"dungeon_crystal_guardian", "warrior_ghost"}, named);
        s["questMonsterSpeech"] =
            Fields({"dungeon_crystal_guardian", "warrior_ghost"}, MonsterSpeechSchema());
        s["adverts"] = {{"title", "text"},         {"countdown", "text"},
                        {"can_close", "text"},     {"reward_pending", "text"},
                        {"reward_earned", "text"}, {"tips", "lines"}};
        return s;
    }();
    return schemas;
}

void ExpectMatches(const json& value, const json& schema, const std::string& path,
                   std::vector<std::string>& faults) {
    // Comparing a list or record schema with a word is simply false, so those fall through to the
    // later branches. A new leaf word needs a branch of its own, or it would end up being treated
    // as a record.
    if (schema == "text") {
        if (!value.is_string())
            faults.push_back(path + ": expected a text");
    } else if (schema == "int") {
        // A number written as 1.0 is parsed as floating point and fails here, while 1 passes.
        if (!value.is_number_integer())
            faults.push_back(path + ": expected an integer");
    } else if (schema == "lines") {
        // An empty list is a fault of its own, since the loop below would find nothing wrong with
        // it.
        if (!value.is_array() || value.empty()) {
            faults.push_back(path + ": expected a non-empty list of texts");
            return;
        }
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (!value[i].is_string())
                faults.push_back(path + "[" + std::to_string(i) + "]: expected a text");
        }
    } else if (schema.is_array()) {
        // Every element is held to the one schema stored at position 0, however long the list is.
        if (!value.is_array() || value.empty()) {
            faults.push_back(path + ": expected a non-empty list of records");
            return;
        }
        for (std::size_t i = 0; i < value.size(); ++i)
            ExpectMatches(value[i], schema[0], path + "[" + std::to_string(i) + "]", faults);
    } else {
        if (!value.is_object()) {
            faults.push_back(path + ": expected a record");
            return;
        }
        // The first pass goes by the schema and finds missing fields; the second goes by the value
        // and finds surplus ones. Neither alone would prove that the keys are the same.
        for (const auto& [key, field] : schema.items()) {
            // The check must come first, because operator[] on a const object requires that the
            // key exists.
            if (!value.contains(key))
                faults.push_back(path + "." + key + ": missing");
            else
                ExpectMatches(value[key], field, path + "." + key, faults);
        }
        for (const auto& [key, unused] : value.items()) {
            if (!schema.contains(key))
                faults.push_back(path + "." + key + ": not a field the game reads");
        }
    }
}

// --- Walking the texts ---------------------------------------------------------------------

struct Text {
    std::string path;     // "quests.wounded_wolf.speech[2]"
    std::string pattern;  // the same with list positions dropped: "quests.wounded_wolf.speech[]"
    std::string value;
};

// Goes through the tree depth first and adds one entry for each text. Path and pattern grow
// together and differ only at lists: story.chapters[1].chapterTitle has the pattern
// story.chapters[].chapterTitle. Values of other kinds, such as the chapter number, are passed
// over.
void Collect(const json& node, const std::string& path, const std::string& pattern,
             std::vector<Text>& out) {
    if (node.is_string()) {
        out.push_back({path, pattern, node.get<std::string>()});
    } else if (node.is_array()) {
        for (std::size_t i = 0; i < node.size(); ++i)
            Collect(node[i], path + "[" + std::to_string(i) + "]", pattern + "[]", out);
    } else if (node.is_object()) {
        for (const auto& [key, child] : node.items())
            Collect(child, path + "." + key, pattern + "." + key, out);
    }
}

// The section name starts both path and pattern, so a path has no leading dot and matches the way
// the lists below are written.
std::vector<Text> AllTexts(const Catalogue& catalogue) {
    std::vector<Text> texts;
    for (const auto& [section, root] : catalogue.sections)
        Collect(root, section, section, texts);
    return texts;
}

// Dot-separated segments; "*" in the wanted pattern stands for any one segment.
bool PatternMatches(const std::string& wanted, const std::string& pattern) {
    // Both strings are split in step, one segment per turn. "traps.*.desc" matches
    // "traps.slime.desc", but not "traps.slime.name". The brackets of a list belong to the
    // segment, so a wanted pattern has to write "speech[]" and not "speech".
    std::istringstream a(wanted);
    std::istringstream b(pattern);
    std::string x;
    std::string y;
    while (true) {
        const bool moreA = static_cast<bool>(std::getline(a, x, '.'));
        const bool moreB = static_cast<bool>(std::getline(b, y, '.'));
        // One string ran out before the other, so they differ in length. When both run out
        // together, every segment has matched.
        if (moreA != moreB)
            return false;
        if (!moreA)
            return true;
        if (x != "*" && x != y)
            return false;
    }
}

// An empty list of patterns matches nothing.
bool MatchesAny(const std::vector<std::string>& wanted, const std::string& pattern) {
    return std::any_of(wanted.begin(), wanted.end(),
                       [&](const std::string& w) { return PatternMatches(w, pattern); });
}

// Texts outside traps and quests that always show their one value.
const std::vector<std::string> kValueTexts = {
    "labels.info",
    "labels.chest_desc",
    "labels.chest_empty",
    "labels.you_found",
    "labels.item_amount",
    "labels.count",
    "labels.monster_search_desc",
    "labels.quest_monster_desc",
    "labels.level_caption",
    "labels.level_in_text",
    "inventoryItems.note_with_code.desc",
    "inventoryItems.note_with_code_1.desc",
    "inventoryItems.note_with_code_2.desc",
    "inventoryItems.small_heal_potion.desc",
    "inventoryItems.heal_potion.desc",
    "inventoryItems.big_heal_potion.desc",
    "spells.fireball.desc",
    "spells.water_dome.desc",
    "adverts.countdown",
};

// The first list is taken by value, so extending it leaves kValueTexts as it was for the second
// call. kValueTexts must stay defined above the lists built from it, because objects at this level
// are initialised in the order they are written.
std::vector<std::string> Joined(std::vector<std::string> first,
                                const std::vector<std::string>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

// Texts that are formatted with one value before they are shown.
const std::vector<std::string> kPatternTexts = Joined(
    kValueTexts,
    {
        "traps.*.desc",
        // Only quests that ask for items get their count filled in; a kill quest would show "{0}".
        "quests.wounded_wolf.item_text",
        "quests.wounded_wolf.speech[]",
        "quests.wounded_wolf.repeat_speech[]",
        "quests.wounded_wolf.completion_speech[]",
        "quests.strange_cave_paintings.item_text",
        "quests.strange_cave_paintings.speech[]",
        "quests.strange_cave_paintings.repeat_speech[]",
        "quests.strange_cave_paintings.completion_speech[]",
        "quests.dungeon_crystal_guardian.item_text",
        "quests.dungeon_crystal_guardian.speech[]",
        "quests.dungeon_crystal_guardian.repeat_speech[]",
        "quests.dungeon_crystal_guardian.completion_speech[]",
    });

// Pattern texts whose value the player must see. Precipice, abyss and slime puddle traps carry
// no number (half the health, all of it, a swapped card), so their texts may go without one.
const std::vector<std::string> kMustShowValue =
    Joined(kValueTexts, {
                            "traps.gunpowder_barrel.desc",
                            "traps.handful_of_gunpowder.desc",
                            "traps.lifting_loop.desc",
                            "traps.push_trap_boulder.desc",
                            "traps.push_trap_darts.desc",
                            "traps.push_trap_spears.desc",
                            "traps.slime.desc",
                            "traps.trap.desc",
                            "traps.tnt.desc",
                            "quests.wounded_wolf.item_text",
                            "quests.strange_cave_paintings.item_text",
                            "quests.dungeon_crystal_guardian.item_text",
                        });

// Looks for exactly these three characters. Other forms, such as "{1}", do not count as a
// placeholder and are reported by HasStrayBrace.
bool HasPlaceholder(const std::string& text) {
    return text.find("{0}") != std::string::npos;
}

// Any brace left once "{0}" is taken out would break the formatter or show up on screen.
bool HasStrayBrace(std::string text) {
    // Works on its own copy of the text, which gets three characters shorter each turn, so the
    // loop ends. "Deal {0}" leaves "Deal " and passes; "{{0}}" leaves "{}" and is reported.
    for (std::size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}"))
        text.erase(at, 3);
    return text.find_first_of("{}") != std::string::npos;
}

// In UTF-8 every byte after the first of a character has 10 as its top two bits, which is what the
// mask tests. Skipping those bytes counts characters: a Cyrillic letter takes two bytes but counts
// once.
std::size_t CodePoints(const std::string& utf8) {
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Each entry starts on a new line, below the assertion's own message. An empty list gives an empty
// text.
std::string Join(const std::vector<std::string>& lines) {
    std::string joined;
    for (const auto& line : lines)
        joined += "\n  " + line;
    return joined;
}

// --- Tests for each language ----------------------------------------------------------------

class CatalogueFilesTest : public testing::TestWithParam<std::string> {
protected:
    // The test parameter is the language code, which is also the file name without its ending. All
    // tests of a language share the one cached load.
    const Catalogue& catalogue() const { return Load(GetParam()); }
    void RequireLoaded() const {
        ASSERT_TRUE(catalogue().errors.empty()) << Join(catalogue().errors);
    }
};

TEST_P(CatalogueFilesTest, EveryFileExistsAndParses) {
    EXPECT_TRUE(catalogue().errors.empty()) << Join(catalogue().errors);
    // Also catches two folders given the same section name, since the later file would replace the
    // earlier one and leave the count short.
    EXPECT_EQ(catalogue().sections.size(), std::size(kFolders));
}

TEST_P(CatalogueFilesTest, KeysAreExactlyTheFieldsTheGameReads) {
    RequireLoaded();
    std::vector<std::string> faults;
    for (const auto& [section, schema] : Schemas())
        ExpectMatches(catalogue().sections.at(section), schema, section, faults);
    EXPECT_TRUE(faults.empty()) << Join(faults);
}

TEST_P(CatalogueFilesTest, NoTextIsBlank) {
    RequireLoaded();
    std::vector<std::string> blank;
    for (const Text& t : AllTexts(catalogue())) {
        // all_of is true for an empty text, so "" is reported along with texts made of spaces. The
        // lambda takes unsigned char because isspace is undefined for negative values, which the
        // bytes of Cyrillic letters can be as plain char.
        if (std::all_of(t.value.begin(), t.value.end(),
                        [](unsigned char c) { return std::isspace(c) != 0; }))
            blank.push_back(t.path);
    }
    EXPECT_TRUE(blank.empty()) << Join(blank);
}

// Checks both directions: a "{0}" outside kPatternTexts would reach the screen as it stands, and a
// text in kMustShowValue without one would hide its number.
TEST_P(CatalogueFilesTest, PlaceholdersOnlyWhereAValueIsFilledIn) {
    RequireLoaded();
    std::vector<std::string> faults;
    std::set<std::string> withValue;
    for (const Text& t : AllTexts(catalogue())) {
        if (HasStrayBrace(t.value))
            faults.push_back(t.path + ": brace other than {0}");
        if (!HasPlaceholder(t.value))
            continue;
        // Stores the exact path, while the check below uses the pattern. The entries of
        // kMustShowValue contain no lists, so for them the two are the same and a plain lookup is
        // enough.
        withValue.insert(t.path);
        if (!MatchesAny(kPatternTexts, t.pattern))
            faults.push_back(t.path + ": {0} in a text shown as it stands");
    }
    for (const std::string& path : kMustShowValue) {
        if (withValue.count(path) == 0)
            faults.push_back(path + ": no {0} for its value");
    }
    EXPECT_TRUE(faults.empty()) << Join(faults);
}

// A language writes a count one way: the deck's and the shop's counts, the loot window's amounts
// and the day's reward all use the same sign before the number.
TEST_P(CatalogueFilesTest, CountsAreWrittenOneWay) {
    RequireLoaded();
    const json& labels = catalogue().sections.at("labels");
    const std::string count = labels.at("count").get<std::string>();
    // Must hold before the next line, which takes three characters off the end: from a text such
    // as "x{0}" that leaves "x" as the sign.
    ASSERT_TRUE(count.ends_with("{0}")) << count;
    const std::string sign = count.substr(0, count.size() - 3);
    // Every text ends with an empty string, so without a sign the two checks below would prove
    // nothing.
    ASSERT_FALSE(sign.empty());
    const std::string amount = labels.at("item_amount").get<std::string>();
    const std::string reward = labels.at("reward_count").get<std::string>();
    // The amount may have other words before the sign, so only its end is compared.
    EXPECT_TRUE(amount.ends_with(sign + "{0}")) << amount << " beside " << count;
    // The reward text ends with the bare sign. It is not among the texts that may hold "{0}".
    EXPECT_TRUE(reward.ends_with(sign)) << reward << " beside " << count;
}

TEST_P(CatalogueFilesTest, NamesTellDefinitionsApart) {
    RequireLoaded();
    // Spells, heroes, monsters and chests are recognised by their display name.
    std::map<std::string, std::string> owner;
    std::vector<std::string> clashes;
    // One map serves all five sections, so a boss named like a monster is a clash, just like two
    // monsters with one name.
    for (const char* section : {"spells", "heroes", "monsters", "bosses", "chests"}) {
        for (const auto& [key, entry] : catalogue().sections.at(section).items()) {
            const std::string name = entry.at("name").get<std::string>();
            const std::string path = std::string(section) + "." + key + ".name";
            // emplace keeps the existing entry when the name is taken, so it->second is the first
            // owner and the message can name both sides.
            const auto [it, fresh] = owner.emplace(name, path);
            if (!fresh)
                clashes.push_back("\"" + name + "\": " + it->second + " and " + path);
        }
    }
    EXPECT_TRUE(clashes.empty()) << Join(clashes);
}

TEST_P(CatalogueFilesTest, StatCaptionsMatchTheUpgradeRows) {
    RequireLoaded();
    // The number of captions each entry must have. These counts are fixed here by hand, so an
    // entry that gains or loses a stat needs its row changed along with both language files.
    const std::pair<const char*, std::size_t> rows[] = {
        {"heroes.basic", 2},       {"heroes.knight", 2},   {"heroes.archer", 2},
        {"heroes.wizard", 2},      {"weapons.sword", 1},   {"weapons.bow", 1},
        {"weapons.staff", 1},      {"spells.fireball", 2}, {"spells.water_dome", 2},
        {"spells.shadow_walk", 1},
    };
    for (const auto& [entry, count] : rows) {
        const std::string path(entry);
        // "heroes.basic" splits at position 6 into the section "heroes" and the key "basic".
        const std::size_t dot = path.find('.');
        const json& stats =
            catalogue().sections.at(path.substr(0, dot)).at(path.substr(dot + 1)).at("stats");
        EXPECT_EQ(stats.size(), count) << path << ".stats";
    }
}

TEST_P(CatalogueFilesTest, StoryHasAPrologueAndAChapterPerDungeon) {
    RequireLoaded();
    const json& chapters = catalogue().sections.at("story").at("chapters");
    // Pages per chapter: three for the prologue and six for each of the three that follow. A new
    // chapter needs an entry here.
    const std::size_t pages[] = {3, 6, 6, 6};
    // Stops the test on a mismatch, because the loop uses the chapter's position as an index into
    // pages.
    ASSERT_EQ(chapters.size(), std::size(pages));
    for (std::size_t c = 0; c < chapters.size(); ++c) {
        // The diary reads a chapter's number as its index: the prologue is 0, chapter n
        // belongs to dungeon n - 1.
        EXPECT_EQ(chapters[c].at("chapterNumber").get<int>(), static_cast<int>(c))
            << "chapter " << c;
        const json& text = chapters[c].at("chapterText");
        ASSERT_EQ(text.size(), pages[c]) << "chapter " << c;
        for (std::size_t p = 0; p < text.size(); ++p) {
            // A page takes two to five lines. The schema alone would accept a single one.
            const std::size_t lines = text[p].at("text").size();
            EXPECT_TRUE(lines >= 2 && lines <= 5)
                << "chapter " << c << " page " << p << " has " << lines << " lines";
        }
    }
}

TEST_P(CatalogueFilesTest, TutorialHasItsFiveStages) {
    RequireLoaded();
    const json& stages = catalogue().sections.at("tutorial").at("stages");
    // Stops here if the number of stages is wrong; the line counts are then checked only for a
    // complete tutorial.
    ASSERT_EQ(stages.size(), 5u);
    for (std::size_t s = 0; s < stages.size(); ++s) {
        const std::size_t lines = stages[s].at("text").size();
        EXPECT_TRUE(lines >= 2 && lines <= 5) << "stage " << s << " has " << lines << " lines";
    }
}

TEST_P(CatalogueFilesTest, SpeakersHaveAtLeastThreeLinesForEveryCase) {
    RequireLoaded();
    std::vector<std::string> short_lists;
    for (const std::string& section : kSpeechSections) {
        std::vector<Text> texts;
        Collect(catalogue().sections.at(section), section, section, texts);
        std::map<std::string, int> perList;
        // Cutting at the last bracket turns heroSpeech.knight.kill[2] into heroSpeech.knight.kill,
        // so the lines are counted per list. An empty list yields no texts and never shows up in
        // this count; the schema check is what reports it.
        for (const Text& t : texts)
            ++perList[t.path.substr(0, t.path.rfind('['))];
        for (const auto& [list, count] : perList) {
            if (count < 3)
                short_lists.push_back(list + ": " + std::to_string(count));
        }
    }
    EXPECT_TRUE(short_lists.empty()) << Join(short_lists);
}

TEST_P(CatalogueFilesTest, ButtonCaptionsFitAPhoneButton) {
    RequireLoaded();
    constexpr std::size_t kMaxCaption = 14;
    std::vector<std::string> tooLong;
    for (const auto& [key, caption] : catalogue().sections.at("btns").items()) {
        // Measured in characters and not in bytes, or a Russian caption would reach the limit at
        // about half its length.
        if (CodePoints(caption.get<std::string>()) > kMaxCaption)
            tooLong.push_back(key + ": " + caption.get<std::string>());
    }
    EXPECT_TRUE(tooLong.empty()) << Join(tooLong);
}

// Runs every test above once per language. A further language needs a file in each folder of
// kFolders.
INSTANTIATE_TEST_SUITE_P(Languages, CatalogueFilesTest, testing::Values("en_US", "ru_RU"),
                         [](const testing::TestParamInfo<std::string>& info) {
                             // The code becomes part of the test's name, where only letters,
                             // digits and underscores are allowed; "en_US" fits as it is.
                             return info.param;
                         });

// --- Tests across the two languages ---------------------------------------------------------

// Story pages, tutorial stages, quest conversations and stat captions are walked by index, so
// both languages need the same lists; only what a speaker says may run longer in one of them.
void ExpectSameShape(const json& en, const json& ru, const std::string& path, bool freeLength,
                     std::vector<std::string>& faults) {
    // Checked first, since the branches below look only at the type of the English value. Two
    // texts pass here whatever they say, because wording is not part of the shape.
    if (en.type() != ru.type()) {
        faults.push_back(path + ": different kinds of value");
    } else if (en.is_object()) {
        for (const auto& [key, child] : en.items()) {
            if (!ru.contains(key))
                faults.push_back(path + "." + key + ": only in en_US");
            else
                ExpectSameShape(child, ru[key], path + "." + key, freeLength, faults);
        }
        // Only looks for surplus keys; the shared ones were already compared in the loop above.
        for (const auto& [key, child] : ru.items()) {
            if (!en.contains(key))
                faults.push_back(path + "." + key + ": only in ru_RU");
        }
    } else if (en.is_array() && !freeLength) {
        // With freeLength set, a list is neither measured nor entered, so for speeches only the
        // records and their keys are compared.
        if (en.size() != ru.size()) {
            faults.push_back(path + ": " + std::to_string(en.size()) + " entries in en_US, " +
                             std::to_string(ru.size()) + " in ru_RU");
            // The loop below indexes both lists by the English size, so it must not run when the
            // sizes differ.
            return;
        }
        for (std::size_t i = 0; i < en.size(); ++i)
            ExpectSameShape(en[i], ru[i], path + "[" + std::to_string(i) + "]", false, faults);
    }
}

TEST(CatalogueLanguagesTest, HaveTheSameStructure) {
    const Catalogue& en = Load("en_US");
    const Catalogue& ru = Load("ru_RU");
    // Both languages must have loaded completely, because the loop looks up each section with
    // at(), which throws for a name that is not there.
    ASSERT_TRUE(en.errors.empty() && ru.errors.empty()) << Join(en.errors) << Join(ru.errors);
    std::vector<std::string> faults;
    for (const Folder& f : kFolders) {
        ExpectSameShape(en.sections.at(f.section), ru.sections.at(f.section), f.section,
                        kSpeechSections.count(f.section) > 0, faults);
    }
    EXPECT_TRUE(faults.empty()) << Join(faults);
}

// Compares text by text, using the exact path. Changing a sentence in one language so that it
// gains or loses its "{0}" fails here, even where kPatternTexts allows both forms.
TEST(CatalogueLanguagesTest, FillInValuesInTheSameTexts) {
    const Catalogue& en = Load("en_US");
    const Catalogue& ru = Load("ru_RU");
    ASSERT_TRUE(en.errors.empty() && ru.errors.empty()) << Join(en.errors) << Join(ru.errors);
    std::map<std::string, bool> enHas;
    for (const Text& t : AllTexts(en))
        enHas[t.path] = HasPlaceholder(t.value);
    std::vector<std::string> differ;
    for (const Text& t : AllTexts(ru)) {
        const auto it = enHas.find(t.path);
        // A path found only in Russian is skipped, since a speech list may be longer there. Other
        // differences in structure are reported by HaveTheSameStructure.
        if (it != enHas.end() && it->second != HasPlaceholder(t.value))
            differ.push_back(t.path + (it->second ? ": {0} only in en_US" : ": {0} only in ru_RU"));
    }
    EXPECT_TRUE(differ.empty()) << Join(differ);
}

}  // namespace
