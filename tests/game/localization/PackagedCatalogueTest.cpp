// The packaged catalogue loads in both languages and reaches every packaged definition: none is
// left with the name it was authored with.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/content/DefinitionsLoader.h"
#include "game/localization/CatalogueFixture.h"

namespace game {
namespace {

// Every text stored under `key` in any entry of a packaged section file.
std::set<std::string> NamesIn(const char* folder, const std::string& code, const char* key) {
    std::set<std::string> names;
    // The parsed file is kept in a variable because items() refers to it; looping over items() of
    // a temporary would leave the loop with a destroyed object.
    const auto file = testing::CatalogueWorld::PackagedFile(folder, code);
    for (const auto& [entry, value] : file.items()) {
        // An entry without this key throws and so fails the test. Names that occur twice collapse
        // into one, which does no harm as the set is only asked whether it contains a name.
        names.insert(value.at(key).get<std::string>());
    }
    return names;
}

// Ties one kind of definition to the catalogue file that names it. The folder and key select the
// allowed names, the function reads the names in use, and the label appears in failure messages. A
// new kind needs only another row in Kinds().
struct Kind {
    const char* what;
    const char* folder;
    const char* key;
    // The display names of that kind's definitions, in authored order.
    std::function<std::vector<std::string>(const Definitions&)> names;
};

// Collects one text per definition, in list order. The getter is a parameter because some kinds
// offer their name through a method, such as SpellName(), and others as a plain field.
template <class T, class Get>
std::vector<std::string> Names(const std::vector<const T*>& list, Get get) {
    std::vector<std::string> out;
    for (const T* definition : list) {
        out.push_back(get(*definition));
    }
    return out;
}

const std::vector<Kind>& Kinds() {
    // Built at the first call and then shared by both language runs. The functions capture nothing
    // and get the definitions as an argument, so no state passes from one run to the next.
    static const std::vector<Kind> kinds = {
        {"spells", "Spells", "name",
         [](const Definitions& d) {
             return Names(d.Spells(), [](const SpellData& s) { return s.SpellName(); });
         }},
        {"heroes", "Heroes", "name",
         [](const Definitions& d) {
             return Names(d.Characters(), [](const Character& c) { return c.CharacterName(); });
         }},
        {"weapons", "Weapons", "name",
         [](const Definitions& d) {
             return Names(d.AllWeapons(), [](const Weapon& w) { return w.WeaponName(); });
         }},
        {"quests", "Quests", "quest_name",
         [](const Definitions& d) {
             // Quest entries hold their title under "quest_name", which is why each row carries
             // its own key.
             return Names(d.Quests(), [](const QuestData& q) { return q.QuestName; });
         }},
        {"inventory items", "Inventory", "name",
         [](const Definitions& d) {
             return Names(d.InventoryItems(),
                          [](const InventoryItemData& i) { return i.ItemName; });
         }},
        {"piles", "Piles", "name",
         [](const Definitions& d) {
             // The name is read through TileData, so the same getter also serves traps, monsters,
             // bosses, chests, NPCs and quest monsters.
             return Names(d.Piles(), [](const TileData& t) { return t.Name; });
         }},
        {"traps", "Traps", "name",
         [](const Definitions& d) {
             return Names(d.Traps(), [](const TileData& t) { return t.Name; });
         }},
        {"monsters", "Monsters", "name",
         [](const Definitions& d) {
             return Names(d.Monsters(), [](const TileData& t) { return t.Name; });
         }},
        {"bosses", "Monsters/Bosses", "name",
         [](const Definitions& d) {
             return Names(d.Bosses(), [](const TileData& t) { return t.Name; });
         }},
        {"chests", "Chests", "name",
         [](const Definitions& d) {
             return Names(d.Chests(), [](const TileData& t) { return t.Name; });
         }},
        {"NPCs", "Quests/NPC", "name",
         [](const Definitions& d) {
             return Names(d.NPCs(), [](const TileData& t) { return t.Name; });
         }},
        {"quest monsters", "Quests/QuestMonsters", "name",
         [](const Definitions& d) {
             return Names(d.QuestMonsters(), [](const TileData& t) { return t.Name; });
         }},
    };
    return kinds;
}

// Joins the catalogue fixture with a language code as parameter; each test of this class runs once
// per code, with a fresh fixture.
class PackagedCatalogue : public testing::CatalogueTest,
                          public ::testing::WithParamInterface<const char*> {};

TEST_P(PackagedCatalogue, EveryDefinitionTakesItsNameFromTheCatalogue) {
    const std::string code = GetParam();
    // "ru_RU" becomes "ru", as a device would report it. The code is thus chosen by Init itself
    // and not stored by the test beforehand.
    services.device.language = code.substr(0, 2);
    // Loaded separately as the baseline: Init rewrites the texts of the definitions it is given,
    // so one set could not supply both the old and the new names.
    const Definitions authored = LoadDefinitions(TORCHDEEP_DATA_DIR);
    Definitions localized = LoadDefinitions(TORCHDEEP_DATA_DIR);
    Helper().Init(localized);
    // The checks below compare with the files of this code, so with another language chosen they
    // would fail in large numbers and hide the cause.
    ASSERT_EQ(services.prefs.GetString(std::string(PrefsNames::PREF_LNG)), code);

    for (const Kind& kind : Kinds()) {
        const std::set<std::string> catalogue = NamesIn(kind.folder, code, kind.key);
        const std::vector<std::string> before = kind.names(authored);
        const std::vector<std::string> after = kind.names(localized);
        // The loop reads both lists with one index, so they have to be equally long and in the
        // same order.
        ASSERT_EQ(before.size(), after.size());
        // With an empty list the loop below would check nothing and the kind would pass unnoticed.
        EXPECT_FALSE(after.empty()) << kind.what;
        for (std::size_t i = 0; i < after.size(); ++i) {
            // This shows that the name comes from the right section, not that it comes from the
            // right entry; the matching of single entries is tested in LocalizationTables.
            EXPECT_TRUE(catalogue.count(after[i])) << kind.what << ": '" << after[i] << "'";
            // The authored names are English working names; a Russian start replaces them all.
            if (code == "ru_RU") {
                EXPECT_NE(after[i], before[i]) << kind.what << " kept its authored name";
            }
        }
    }
    for (const InventoryItemData* item : localized.InventoryItems()) {
        if (!IsCodeNote(item->ItemID())) {
            continue;
        }
        // The list holds base pointers, while the code belongs to QuestInventoryItem. A null
        // result means that an item with a note's id was authored as another type.
        const auto* note = dynamic_cast<const QuestInventoryItem*>(item);
        ASSERT_NE(note, nullptr) << item->AssetName();
        // Searching for an empty text succeeds in any description, so without this check a note
        // lacking its code would pass the next one.
        ASSERT_FALSE(note->Code().empty()) << item->AssetName();
        EXPECT_NE(note->Description().find(note->Code()), std::string::npos) << item->AssetName();
        EXPECT_EQ(note->Description().find("{0}"), std::string::npos) << item->AssetName();
    }
}

// Each code becomes a test of its own. A code added here also needs packaged files, and its first
// two letters must lead ChooseLanguage to it.
INSTANTIATE_TEST_SUITE_P(BothLanguages, PackagedCatalogue, ::testing::Values("en_US", "ru_RU"));

}  // namespace
}  // namespace game
