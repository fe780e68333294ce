// Catalogue records are read by field name, exactly as spelled; patterns take their value.
#include <gtest/gtest.h>

#include <string>

#include "engine/services/Json.h"
#include "game/localization/CardRecords.h"
#include "game/localization/DefinitionRecords.h"
#include "game/localization/StoryRecords.h"
#include "game/localization/TextPattern.h"

namespace game {
namespace {

// Parses short JSON texts written in the tests into catalogue records, and puts values into text
// patterns. The record tests give ReadRecord a JSON text together with a file name, then look at
// the fields that were filled or at the error that was thrown. The pattern tests call
// FormatPattern with texts and with floats and compare the finished string. The tests share no
// state and can run in any order.
TEST(CatalogueRecords, KeysSpelledOtherwiseAreNotRead) {
    const auto items = engine::ReadRecord<TR_InventoryItems>(R"({
        "heal_herbs": {"name": "Herbs", "desc": "Bitter.", "unlock_desc": "misspelled"},
        "Green_Gem": {"name": "wrong case"},
        "green_gem": {"Name": "wrong case", "desc": "Mossy.", "unlok_desc": "Fits."}
    })",
                                                             "items.json");
    EXPECT_EQ(items.heal_herbs.name, "Herbs");
    // The input says "unlock_desc" while the field is unlok_desc, so the text is dropped without
    // an error. Respelling the field or the catalogue key alone would lose the texts just as
    // quietly.
    EXPECT_EQ(items.heal_herbs.unlok_desc, "");
    // "Green_Gem" is not merged into green_gem, and "Name" does not fill name. A bad key costs
    // only its own text: unlok_desc in the same entry is still read.
    EXPECT_EQ(items.green_gem.name, "");
    EXPECT_EQ(items.green_gem.unlok_desc, "Fits.");
}

TEST(CatalogueRecords, NestedListsAndNumbersAreRead) {
    const auto story = engine::ReadRecord<TR_Story>(R"({"chapters": [
        {"chapterNumber": 2, "chapterTitle": "Down",
         "chapterText": [{"text": ["a", "b"]}, {"text": ["c"]}]}]})",
                                                    "story.json");
    ASSERT_EQ(story.chapters.size(), 1u);
    EXPECT_EQ(story.chapters[0].chapterNumber, 2);
    EXPECT_EQ(story.chapters[0].chapterTitle, "Down");
    ASSERT_EQ(story.chapters[0].chapterText.size(), 2u);
    EXPECT_EQ(story.chapters[0].chapterText[0].text, (std::vector<std::string>{"a", "b"}));
}

TEST(CatalogueRecords, WrongTypeNamesTheFileAndField) {
    try {
        engine::ReadRecord<TR_Traps>(R"({"tnt": {"name": 5}})", "Languages/Traps/en_US.json");
        // Reached only when ReadRecord returns normally; a DataError jumps straight to the handler
        // below.
        FAIL() << "a number where a text belongs was accepted";
    } catch (const engine::DataError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("Languages/Traps/en_US.json"), std::string::npos) << message;
        // The field is given as a dotted path from the outermost record, so name inside tnt is
        // reported as "tnt.name".
        EXPECT_NE(message.find("tnt.name"), std::string::npos) << message;
    }
}

TEST(TextPattern, PlaceholderTakesTheValue) {
    struct Case {
        const char* pattern;
        const char* value;
        const char* shown;
    };
    // Only the exact sequence {0} is replaced, at each place it occurs: "{0} and {0}" with x gives
    // "x and x". Other braces are ordinary text and do not cause an error.
    const Case cases[] = {
        {"No value here.", "7", "No value here."},
        {"{0}", "7", "7"},
        {"You found: {0}", "Bat", "You found: Bat"},
        {"{0} and {0}", "x", "x and x"},
        {"Only {1} is not ours.", "x", "Only {1} is not ours."},
        {"Broken {0 brace", "x", "Broken {0 brace"},
        {"Empty value: [{0}]", "", "Empty value: []"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatPattern(c.pattern, c.value), c.shown) << c.pattern;
    }
}

TEST(TextPattern, NumbersInShortestForm) {
    EXPECT_EQ(FormatPattern("Restores {0} health.", 5.0f), "Restores 5 health.");
    EXPECT_EQ(FormatPattern("Deals {0} damage.", 2.5f), "Deals 2.5 damage.");
    // The float is written with the fewest digits that identify it, not with those of its nearest
    // double, which would begin 0.10000000149.
    EXPECT_EQ(FormatPattern("{0}", 0.1f), "0.1");
    EXPECT_EQ(FormatPattern("{0}", -3.0f), "-3");
}

}  // namespace
}  // namespace game
