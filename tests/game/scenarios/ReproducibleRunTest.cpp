// The same seed and the same taps give the same game: what is only shown draws from its own
// generator, so the frame rate cannot change the rules' draws; a recorded run of each dungeon
// and of the tutorial replays to the same board at every floor's start and end; a replay that
// stops matching says so; and a lock the careless player found replays from its recording.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "game/level/Recording.h"
#include "game/scenarios/FloorDriver.h"

namespace {

using scenario::FixtureCards;
using scenario::FloorDriver;

const std::filesystem::path kRecordings =
    std::filesystem::path(TORCHDEEP_SOURCE_DIR) / "tests/game/scenarios/recordings";

// The rules' next draw after a floor whose boss dies while `frame` long frames step its death
// (a shake, speech and sparks that draw as often as there are frames).
float NextRuleDrawAfterTheBossDeath(double frame) {
    FixtureCards cards;
    game::Level& floor = cards.Floor();
    floor.chests = 1;
    floor.chestsDatas = {cards.Chest("Box")};
    floor.bossData = cards.Monster("Lich", 1, 1, nullptr, true, {"You will not leave!"});
    FloorDriver d(1, 2, 7, &floor);
    d.Step(7.3f);
    EXPECT_TRUE(d.Settle());
    const size_t chest = d.Occupied().at(0);
    EXPECT_TRUE(d.Open(chest));
    EXPECT_TRUE(d.TapPosition(chest));
    EXPECT_TRUE(d.TakeLoot());
    d.Step(5.3f);
    EXPECT_TRUE(d.TapPosition(4));
    d.World().Advance(4.4, frame);
    EXPECT_TRUE(d.WaitForPanel("WinPanel"));
    return d.Random().Value();
}

TEST(ReproducibleRun, TheFrameRateLeavesTheRulesDrawsAlone) {
    const float at30 = NextRuleDrawAfterTheBossDeath(1.0 / 30);
    EXPECT_EQ(NextRuleDrawAfterTheBossDeath(1.0 / 144), at30);
    EXPECT_EQ(NextRuleDrawAfterTheBossDeath(1.0 / 60), at30);
}

int Replay(const std::filesystem::path& file, std::string* said,
           game::ReplaySettings settings = {TORCHDEEP_DATA_DIR}) {
    std::ostringstream out;
    const int result = game::RunReplay(file, out, settings);
    *said = out.str();
    return result;
}

// Each was made by the bot with --record (README: "Recordings"); a change that alters the game
// makes one diverge until it is recorded again on purpose.
TEST(ReproducibleRun, EachDungeonsAndTheTutorialsRecordingReplaysCheckByCheck) {
    for (const char* name :
         {"tutorial.jsonl", "dungeon-0.jsonl", "dungeon-1.jsonl", "dungeon-2.jsonl"}) {
        SCOPED_TRACE(name);
        std::string said;
        EXPECT_EQ(Replay(kRecordings / name, &said), 0) << said;
        EXPECT_EQ(said, "");
    }
}

// The tutorial's recording, altered: another seed deals another deck, a tap moved off its card
// misses what it hit when it was recorded, a check rewritten no longer matches; a line that no
// recorder writes is refused.
TEST(ReproducibleRun, AReplayStopsWhereTheGameNoLongerMatches) {
    std::ifstream in(kRecordings / "tutorial.jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    ASSERT_GT(lines.size(), 10u);
    struct Case {
        const char* what;
        std::function<void(std::vector<std::string>&)> alter;
        const char* reported;
        int status = 4;
    };
    const Case cases[] = {
        {"another seed",
         [](std::vector<std::string>& l) {
             nlohmann::json head = nlohmann::json::parse(l[0]);
             head["seed"] = head["seed"].get<std::uint64_t>() + 1;
             l[0] = head.dump();
         },
         "\"diverged\""},
        {"a press moved off its card",
         [](std::vector<std::string>& l) {
             for (std::string& line : l) {
                 nlohmann::json j = nlohmann::json::parse(line);
                 if (j.contains("tap") && j.value("hit", "").starts_with("Board/")) {
                     j["tap"] = {1, 1};
                     line = j.dump();
                     return;
                 }
             }
         },
         "\"a press\""},
        {"the last check rewritten",
         [](std::vector<std::string>& l) {
             for (auto line = l.rbegin(); line != l.rend(); ++line) {
                 nlohmann::json j = nlohmann::json::parse(*line);
                 if (j.contains("check")) {
                     j["check"] = j["check"].get<std::string>() + " more";
                     *line = j.dump();
                     return;
                 }
             }
         },
         "\"a floor's check\""},
        {"a press with no point",
         [](std::vector<std::string>& l) {
             for (std::string& line : l) {
                 nlohmann::json j = nlohmann::json::parse(line);
                 if (j.contains("tap")) {
                     j["tap"] = "here";
                     line = j.dump();
                     return;
                 }
             }
         },
         "is damaged", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> altered = lines;
        c.alter(altered);
        const std::filesystem::path file =
            std::filesystem::temp_directory_path() / "torchdeep-altered-recording.jsonl";
        {
            std::ofstream out(file, std::ios::trunc);
            for (const std::string& line : altered) {
                out << line << '\n';
            }
        }
        std::string said;
        EXPECT_EQ(Replay(file, &said), c.status) << said;
        EXPECT_NE(said.find(c.reported), std::string::npos) << said;
        std::filesystem::remove(file);
    }
}

// Locks the bots found, each kept as recorded: played again with the board's rules watched, the
// floor plays on past the moment it locked. Made on the board as it was, they hold its inputs by
// frame; once the board changes they diverge, and what they still hold is that those inputs
// lock nothing.
TEST(ReproducibleRun, TheLocksTheBotsFoundStayFixed) {
    if (!scenario::kBoardJudgesTaps) {
        GTEST_SKIP() << scenario::kWaitsForTheTapRule;
    }
    for (const char* name : {
             // The careless player paused while the turn's first card turned over and resumed:
             // that card could be applied alone, and the second one opened then never could.
             "lock-pause-during-first-flip.jsonl",
             // A slime puddle waited for the next card with the deck empty; the card tapped
             // (the second of the turn, a fireball in flight at the first) was swallowed.
             "lock-puddle-exchange-on-an-empty-deck.jsonl",
             // The hero died at the turn's second card with the first, a monster, face up;
             // the wheel revived him, and that monster could never be applied again.
             "lock-revive-leaves-an-open-card-unusable.jsonl",
         }) {
        SCOPED_TRACE(name);
        std::string said;
        EXPECT_EQ(Replay(kRecordings / name, &said, {TORCHDEEP_DATA_DIR, true, false}), 0) << said;
    }
}

}  // namespace
