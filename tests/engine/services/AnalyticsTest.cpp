// Analytics events written as JSON Lines come back unchanged, and the recorder sees the
// service's own tutorial names.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/services/Errors.h"
#include "engine/services/Json.h"
#include "engine/services/JsonLinesAnalytics.h"
#include "engine/services/RecordingAnalytics.h"

namespace engine {
namespace {

TEST(JsonLinesAnalytics, EventsRoundTripThroughTheFileAcrossRuns) {
    testing::TempFolder folder;
    const auto file = folder / JsonLinesAnalytics::kFileName;
    // The largest 64-bit value, 2^63 - 1, has no exact double, so it comes back changed if numbers
    // pass through floating point on the way.
    const std::int64_t big = std::numeric_limits<std::int64_t>::max();
    const std::int64_t low = std::numeric_limits<std::int64_t>::min();
    // The events in writing order, across both writers. The odd text holds a quote, a line break,
    // a backslash and Cyrillic; an unescaped line break would split the event over two lines of
    // the file.
    const std::vector<AnalyticsEvent> expected = {
        {"game_open", {}},
        {"quest_started", {{"quest_name", "WarriorGhost"}}},
        {"character_upgrade", {{"character", "Knight"}, {"character_level", std::int64_t{2}}}},
        {"odd", {{"text", "quote \" newline \n slash \\ Рыцарь"}, {"big", big}, {"low", low}}},
        {Analytics::kTutorialBegin, {}},
    };
    {
        // The inner block destroys this writer before the next one opens the file, as between two
        // runs of the game.
        JsonLinesAnalytics analytics(file);
        analytics.LogEvent("game_open");
        // The short form with one name and value must read back as the same single-parameter list
        // as the braced form.
        analytics.LogEvent("quest_started", "quest_name", "WarriorGhost");
        analytics.LogEvent("character_upgrade",
                           {{"character", "Knight"}, {"character_level", std::int64_t{2}}});
    }
    {
        // A later run appends to the same file.
        JsonLinesAnalytics analytics(file);
        analytics.LogEvent(
            "odd", {{"text", "quote \" newline \n slash \\ Рыцарь"}, {"big", big}, {"low", low}});
        analytics.LogTutorialBegin();
        // Flushed per event: the line is in the file while the writer is still open.
        EXPECT_EQ(JsonLinesAnalytics::ReadFile(file), expected);
    }

    // The file is read again without ReadFile, so the format is checked on its own and not just
    // against the reader that belongs to it.
    std::ifstream stream(file);
    std::string line;
    int lines = 0;
    while (std::getline(stream, line)) {
        ++lines;
        // A line has to parse by itself as a whole object, which is what lets a reader drop one
        // bad line and keep the others.
        const Json object = Json::parse(line);
        EXPECT_TRUE(object.at("time").is_string()) << line;
        // The closing Z is the ISO 8601 mark for UTC.
        EXPECT_EQ(object.at("time").get<std::string>().back(), 'Z') << line;
    }
    // Five events must give five lines; more would mean a break inside an event, fewer a lost one.
    EXPECT_EQ(lines, static_cast<int>(expected.size()));
}

TEST(JsonLinesAnalytics, CutLastLineIsSkippedAndUnopenableFileIsOurError) {
    testing::TempFolder folder;
    const auto file = folder / JsonLinesAnalytics::kFileName;
    {
        JsonLinesAnalytics analytics(file);
        analytics.LogEvent("rate_window_showed");
    }
    // The text stops inside the name and has no line end, like a write cut off halfway. The
    // unnamed stream closes at the end of this statement, so the bytes are in the file before
    // ReadFile runs.
    std::ofstream(file, std::ios::app) << R"({"time": "x", "name": "rate_wi)";
    EXPECT_EQ(JsonLinesAnalytics::ReadFile(file),
              (std::vector<AnalyticsEvent>{{"rate_window_showed", {}}}));

    // A regular file stands where the path needs a folder, so opening fails whatever permissions
    // the test runs with.
    const auto blocked = folder.Write("blocker", "");
    EXPECT_THROW(JsonLinesAnalytics(blocked / "analytics.jsonl"), StorageError);
}

TEST(RecordingAnalytics, KeepsEventsInOrderWithTheServiceTutorialNames) {
    RecordingAnalytics analytics;
    analytics.LogTutorialBegin();
    analytics.LogEvent("level_1_dungeon_1_started");
    analytics.LogEvent("spell_upgrade", {{"spell", "Fireball"}, {"spell_level", std::int64_t{3}}});
    analytics.LogTutorialComplete();
    analytics.LogEvent("level_1_dungeon_1_started");

    // Repeated events stay separate and in place: the dungeon start appears second and last, which
    // is why its count below is 2.
    EXPECT_EQ(analytics.Names(), (std::vector<std::string>{
                                     "tutorial_begin", "level_1_dungeon_1_started", "spell_upgrade",
                                     "tutorial_complete", "level_1_dungeon_1_started"}));
    EXPECT_EQ(analytics.Count("level_1_dungeon_1_started"), 2u);
    EXPECT_EQ(analytics.Count("level_2_dungeon_1_started"), 0u);
    const auto upgrade = analytics.Last("spell_upgrade");
    // Last gives an empty result for an event never logged, so the test stops here rather than
    // read through it.
    ASSERT_TRUE(upgrade);
    EXPECT_EQ(upgrade->params, (std::vector<AnalyticsParam>{{"spell", "Fireball"},
                                                            {"spell_level", std::int64_t{3}}}));
    EXPECT_FALSE(analytics.Last("weapon_upgrade"));
}

}  // namespace
}  // namespace engine
