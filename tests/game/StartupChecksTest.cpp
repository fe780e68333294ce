// Start-up refuses a broken data folder before any scene is built, naming the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/World.h"
#include "engine/services/TestServices.h"
#include "game/Game.h"
#include "game/content/ContentError.h"
#include "game/localization/CatalogueError.h"

namespace {

namespace fs = std::filesystem;

class StartupChecksTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("torchdeep-startup-" +
                  std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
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
    std::ofstream(folder / "Languages/Traps/ru_RU.json") << "{ \"abyss\": ";
    for (const auto& [language, file] : {std::pair{"en", "Languages/Labels/en_US.json"},
                                         std::pair{"ru", "Languages/Traps/ru_RU.json"}}) {
        engine::TestServices services(folder);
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

}  // namespace
