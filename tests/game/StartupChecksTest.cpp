// Start-up refuses a broken data folder before any scene is built, naming the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/services/Errors.h"
#include "engine/services/TestServices.h"
#include "game/Game.h"
#include "game/content/ContentError.h"
#include "game/localization/CatalogueError.h"
#include "game/progression/PrefsNames.h"
#include "game/progression/TasksAndIndexes.h"

namespace {

namespace fs = std::filesystem;

// Gives each test its own writable copy of the packaged Definitions and Languages folders, so a
// test can damage files without touching the packaged data or what the next test sees.
class StartupChecksTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name joins the run's random seed and the test's name, so two tests of this
        // fixture running side by side do not share a folder.
        folder = fs::temp_directory_path() /
                 ("torchdeep-startup-" +
                  std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted run may have left under the same name. The copy below does not
        // ask to overwrite, so it would fail on a file that is already there.
        fs::remove_all(folder);
        fs::create_directories(folder);
        for (const char* part : {"Definitions", "Languages"}) {
            fs::copy(fs::path(TORCHDEEP_DATA_DIR) / part, folder / part,
                     fs::copy_options::recursive);
        }
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
};

TEST_F(StartupChecksTest, AMissingOrBrokenCatalogueFileOfTheLanguageStopsStartUp) {
    fs::remove(folder / "Languages/Labels/en_US.json");
    // Opening the stream empties the packaged file first, and the temporary closes at the end of
    // the statement, so the cut-off object is on disk before any start reads it. Both faults stay
    // in place for both passes: each start has to name the file of its own language, not the other
    // one.
    std::ofstream(folder / "Languages/Traps/ru_RU.json") << "{ \"abyss\": ";
    for (const auto& [language, file] : {std::pair{"en", "Languages/Labels/en_US.json"},
                                         std::pair{"ru", "Languages/Traps/ru_RU.json"}}) {
        engine::TestServices services(folder);
        // Has to be set before RegisterScenes, which runs the check and picks the catalogue files
        // by the device language.
        services.device.language = language;
        engine::World world;
        try {
            game::RegisterScenes(world);
            ADD_FAILURE() << "started with " << file << " broken";
        } catch (const game::CatalogueError& error) {
            EXPECT_NE(std::string(error.what()).find(file), std::string::npos) << error.what();
        }
        EXPECT_TRUE(world.Scenes().LoadedScenes().empty());
    }
}

TEST_F(StartupChecksTest, BrokenDefinitionsStopStartUpNamingTheFile) {
    std::ofstream(folder / "Definitions/Weapons.json") << "[";
    engine::TestServices services(folder);
    engine::World world;
    try {
        game::RegisterScenes(world);
        ADD_FAILURE() << "started with broken definitions";
    } catch (const game::ContentError& error) {
        EXPECT_NE(std::string(error.what()).find("Weapons.json"), std::string::npos)
            << error.what();
    }
}

// A catalogue file that is JSON but not the record the game reads (a field of the wrong type, too
// few chapters or stages for the windows that index them) is refused by the start-up check, so the
// loading flow never writes a first run, an open count, the first floor or the "game_open" event
// for a start that cannot finish.
TEST_F(StartupChecksTest, ACatalogueOfTheWrongShapeStopsStartUpBeforeAnythingIsSaved) {
    struct Case {
        const char* file;
        std::string text;
    };
    // The packaged story with one chapter's pages cut short, or one chapter fewer than the
    // story's backgrounds.
    const auto story = [](const std::function<void(nlohmann::json&)>& edit) {
        // Reads the packaged story rather than the copy in the folder, and parses it afresh on
        // each call, so one case's edit never carries over into the next.
        std::ifstream in(fs::path(TORCHDEEP_DATA_DIR) / "Languages/Story/en_US.json");
        nlohmann::json document = nlohmann::json::parse(in);
        edit(document);
        return document.dump();
    };
    // The first five cases replace the whole file with a short text, while the last two cut the
    // real story. Those two need a chapter 1 with a page at index 2 and a chapter at index 3,
    // since erasing past the end of a JSON array throws while this table is still being built.
    const Case cases[] = {
        {"Languages/Story/en_US.json", R"({"chapters": "none"})"},
        {"Languages/Heroes/en_US.json", R"({"knight": {"stats": "Attack"}})"},
        {"Languages/Speeches/MonsterSpeeches/en_US.json", R"({"bat": {"take_damage": 3}})"},
        {"Languages/Story/en_US.json",
         R"({"chapters": [{"chapterNumber": 0, "chapterTitle": "Only", "chapterText": []}]})"},
        {"Languages/Tutorial/en_US.json", R"({"stages": [{"text": ["a"]}, {"text": ["b"]}]})"},
        {"Languages/Story/en_US.json",
         story([](nlohmann::json& d) { d["chapters"][1]["chapterText"].erase(2); })},
        {"Languages/Story/en_US.json", story([](nlohmann::json& d) { d["chapters"].erase(3); })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Keeps the file's text before it is overwritten. Four of the cases break the same story
        // file, so each must put it back for the next to start from good data.
        const std::string packaged = [&] {
            std::ifstream in(folder / c.file);
            std::stringstream text;
            text << in.rdbuf();
            return text.str();
        }();
        std::ofstream(folder / c.file) << c.text;
        engine::TestServices services(folder);
        services.device.language = "en";
        engine::World world;
        try {
            game::RegisterScenes(world);
            ADD_FAILURE() << "start-up went on";
        } catch (const game::CatalogueError& error) {
            // Here the whole relative path must match, as written in the table, not just appear
            // somewhere in the message.
            EXPECT_EQ(error.File(), c.file);
        }
        // Asks whether the key exists, not what it holds, so writing even a default value counts
        // as a save.
        for (const std::string_view key :
             {game::PrefsNames::FIRST_RUN, game::PrefsNames::GAME_OPEN_COUNT,
              game::TasksAndIndexes::CURRENT_DUNGEON, game::TasksAndIndexes::CURRENT_LEVEL,
              game::PrefsNames::PREF_LNG}) {
            EXPECT_FALSE(services.prefs.HasKey(std::string(key))) << key;
        }
        EXPECT_TRUE(services.analytics.Events().empty());
        EXPECT_TRUE(world.Scenes().LoadedScenes().empty());
        // Reached after a failed expectation too, because the EXPECT macros and ADD_FAILURE record
        // the failure and let the loop go on.
        std::ofstream(folder / c.file) << packaged;
    }
}

// Packaged data served the way a phone serves it: by name, from inside the application package,
// with no folder on disk to open files in or to list.
class PackageAssets final : public engine::Assets {
public:
    // The base class gets a root that does not exist, so code that opens files under it instead of
    // asking by name finds nothing. The data is read into memory here, under relative paths with
    // forward slashes on every platform.
    explicit PackageAssets(const fs::path& data) : Assets("/nonexistent/package") {
        for (const auto& entry : fs::recursive_directory_iterator(data)) {
            if (entry.is_regular_file()) {
                std::ifstream in(entry.path(), std::ios::binary);
                std::stringstream text;
                text << in.rdbuf();
                files[fs::relative(entry.path(), data).generic_string()] = text.str();
            }
        }
    }
    std::string ReadText(const fs::path& relative) const override {
        // Noted before the lookup, so a request for a file that is not packaged is recorded as
        // well. Exists leaves no trace here.
        read.insert(relative.generic_string());
        const auto found = files.find(relative.generic_string());
        if (found == files.end()) {
            throw engine::AssetError("no packaged file " + relative.generic_string());
        }
        return found->second;
    }
    bool Exists(const fs::path& relative) const override {
        return files.count(relative.generic_string()) > 0;
    }

    // Mutable because ReadText is const. Being a set, it tells whether a file was read, not how
    // often, so a count of 1 below still allows repeated reads.
    mutable std::set<std::string> read;

private:
    std::map<std::string, std::string> files;
};

TEST_F(StartupChecksTest, StartUpReadsPackagedDataOnlyByNameThroughTheAssets) {
    // Declared before the services and the world, so it is destroyed after both; InstallAssets is
    // given only its address.
    PackageAssets package(folder);
    engine::TestServices services;
    engine::Services::InstallAssets(&package);
    engine::World world;
    EXPECT_NO_THROW(game::RegisterScenes(world));
    EXPECT_EQ(package.read.count("Definitions/Levels.json"), 1u);
    EXPECT_EQ(package.read.count("Languages/Story/en_US.json"), 1u);
}

}  // namespace
