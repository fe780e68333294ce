// Reading the packaged data folder and filling records from its JSON files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/services/Assets.h"
#include "engine/services/Errors.h"
#include "engine/services/Json.h"

namespace engine {

// Records as the game declares them; the fields' initialisers are the defaults for missing keys.
struct StatRow {
    std::string statName;
    // The default shows when a row leaves the key out, as the "Range" row does below.
    float value = 1.5f;
};
// The listed member names are also the JSON keys, so renaming a member changes which files fill
// it.
TORCHDEEP_JSON_FIELDS(StatRow, statName, value)

struct SpellText {
    // These defaults differ from what an empty string or a zeroed int would give, so a test can
    // tell a missing key from one that was read.
    std::string name = "unnamed";
    std::string desc;
    int level = 3;
    std::vector<std::string> stats;
    std::vector<StatRow> rows;
};
TORCHDEEP_JSON_FIELDS(SpellText, name, desc, level, stats, rows)

namespace {

class AssetsTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so assets already points at the folder when the
    // files are written; reads see them because they happen later.
    AssetsTest() {
        outside.Write("secret.txt", "outside the data folder");
        // The CR LF pair, the Cyrillic and the missing final line end would each expose a reader
        // that works in text mode or line by line.
        data.Write("Languages/ru_RU.json", "{\"имя\": \"Рыцарь\"}\r\nlast line, no newline");
        data.Write("Definitions/empty.json", "");
    }
    testing::TempFolder outside;
    testing::TempFolder data;
    // Built from data, so it must be declared after it; members are initialised in declaration
    // order.
    Assets assets{data.Path()};
};

TEST_F(AssetsTest, ReadsWholeFilesByteForByte) {
    EXPECT_EQ(assets.ReadText("Languages/ru_RU.json"),
              "{\"имя\": \"Рыцарь\"}\r\nlast line, no newline");
    // An empty file is a valid result, not an error.
    EXPECT_EQ(assets.ReadText("Definitions/empty.json"), "");
    EXPECT_TRUE(assets.Exists("Languages/ru_RU.json"));
    // A folder does not count as existing here, in step with ReadText, which throws for the same
    // path.
    EXPECT_FALSE(assets.Exists("Languages"));
    EXPECT_FALSE(assets.Exists("Languages/en_US.json"));
}

TEST_F(AssetsTest, MissingFileErrorNamesTheFile) {
    try {
        assets.ReadText("Languages/en_US.json");
        FAIL() << "no error";
    } catch (const AssetError& error) {
        EXPECT_NE(std::string(error.what()).find("Languages/en_US.json"), std::string::npos)
            << error.what();
    }
    EXPECT_THROW(assets.ReadText("Languages"), AssetError);
}

TEST_F(AssetsTest, RefusesPathsLeavingTheFolder) {
    // Climbs out of the data folder and into the other temporary folder beside it. Since the file
    // can be reached this way, a refusal has to come from the path check and not from a missing
    // file.
    const auto escape = std::filesystem::path("..") / outside.Path().filename() / "secret.txt";
    ASSERT_TRUE(std::filesystem::exists(data.Path() / escape));  // the file really is there
    // Beside plain escapes the list holds "Languages/..", which only leads back to the data folder
    // itself, two absolute paths and the empty path; they are refused too.
    for (const std::filesystem::path& path :
         {escape, std::filesystem::path("Languages/../../x"), std::filesystem::path("Languages/.."),
          outside.Path() / "secret.txt", std::filesystem::path("/etc/passwd"),
          std::filesystem::path("")}) {
        SCOPED_TRACE(path.string());
        EXPECT_THROW(assets.ReadText(path), AssetError);
        EXPECT_FALSE(assets.Exists(path));
    }
}

TEST(Json, RecordsAreFilledByFieldName) {
    // Keys that match no field, here "Desc" and "extra", are skipped without an error. The second
    // argument only names the source for error messages.
    const auto record = ReadRecord<SpellText>(
        R"({"name": "Огненный шар", "Desc": "wrong case", "level": 0, "extra": true,
            "rows": [{"statName": "Damage", "value": 4}, {"statName": "Range"}]})",
        "Languages/ru_RU.json");
    EXPECT_EQ(record.name, "Огненный шар");
    EXPECT_EQ(record.desc, "");  // "Desc" is not "desc"
    // An explicit 0 must replace the default 3; treating zero as missing would break this.
    EXPECT_EQ(record.level, 0);
    EXPECT_TRUE(record.stats.empty());
    ASSERT_EQ(record.rows.size(), 2u);
    EXPECT_EQ(record.rows[0].value, 4.0f);
    EXPECT_EQ(record.rows[1].statName, "Range");
    EXPECT_EQ(record.rows[1].value, 1.5f);

    const auto empty = ReadRecord<SpellText>("{}", "x.json");
    EXPECT_EQ(empty.name, "unnamed");
    EXPECT_EQ(empty.level, 3);
}

TEST(Json, ByteOrderMarkIsAccepted) {
    // EF BB BF is the UTF-8 byte order mark; the brace after it is no hex digit and so ends the
    // last escape.
    EXPECT_EQ(ReadRecord<SpellText>("\xEF\xBB\xBF{\"name\": \"a\"}", "bom.json").name, "a");
}

TEST(Json, ErrorsNameTheFile) {
    struct Bad {
        const char* text;
        const char* expected;
    };
    // A wrong type is reported by field names alone, "rows.value", while a duplicate also carries
    // the index, "rows[1].value". Empty text has no field to name, so just the file name is
    // expected.
    for (const Bad bad :
         {Bad{"{\"name\": \"a\",\n \"level\": }", "line 2"},
          Bad{"{\"level\": \"three\"}", "field 'level'"},
          Bad{"{\"rows\": [{\"value\": \"x\"}]}", "field 'rows.value'"},
          Bad{"", "Languages/en_US.json"}, Bad{"[1, 2]", "expected an object"},
          Bad{"{\"name\": \"a\", \"name\": \"b\"}", "field 'name' is written twice"},
          Bad{"{\"rows\": [{\"value\": 1}, {\"value\": 2, \"value\": 3}]}",
              "field 'rows[1].value' is written twice"}}) {
        SCOPED_TRACE(bad.text);
        try {
            ReadRecord<SpellText>(bad.text, "Languages/en_US.json");
            FAIL() << "no error";
        } catch (const DataError& error) {
            const std::string message = error.what();
            // A search from the back that starts at 0 can match only at 0, so this checks that the
            // message begins with the file name.
            EXPECT_EQ(message.rfind("Languages/en_US.json", 0), 0u) << message;
            EXPECT_NE(message.find(bad.expected), std::string::npos) << message;
        }
    }
}

// Only a key repeated inside one object is a fault; the same key in sibling or nested objects is
// how records are written.
TEST(Json, KeysRepeatedInOtherObjectsAreFine) {
    EXPECT_NO_THROW(ParseJson(R"([{"a": 1}, {"a": 2}, [{"a": [{"a": 3}]}]])", "ok.json"));
    EXPECT_NO_THROW(ParseJson(R"({"a": {"a": {"b": 1}}, "b": [{"b": 2}]})", "ok.json"));
    // With this third argument a duplicate is handed back as a path instead of being thrown, and
    // the document is still returned.
    std::optional<JsonPath> duplicate;
    const Json document = ParseJson(
        R"([{"a": [1, {"x": 1}]}, [], {"a": [1, [2], {"x": 1, "x": 2}]}])", "late.json", duplicate);
    ASSERT_TRUE(duplicate);
    // Read from the outside in: element 2 of the outer array, its key "a", element 2 of that array
    // after 1 and [2], then the repeated "x". The similar object in element 0 must not confuse the
    // count.
    EXPECT_EQ(JsonPathText(*duplicate), "[2].a[2].x");
    // The later of the two values wins.
    EXPECT_EQ(document[2]["a"][2]["x"], 2);
}

}  // namespace
}  // namespace engine
