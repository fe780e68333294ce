// A catalogue file that is missing or broken stops start-up with a message naming the file,
// before the loading manager hears that the catalogue is ready.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/services/TempFolder.h"
#include "game/content/DefinitionsLoader.h"
#include "game/localization/CatalogueError.h"
#include "game/localization/CatalogueFixture.h"
#include "game/menus/LoadingManager.h"

namespace game {
namespace {

// A copy of the packaged data folder that a test may damage.
class DamagedData {
public:
    // The copy is recursive because the language files lie in nested folders, such as
    // Languages/Traps. Definitions comes along because LoadDefinitions reads from the same damaged
    // folder.
    DamagedData() {
        for (const char* part : {"Definitions", "Languages"}) {
            std::filesystem::copy(std::filesystem::path(TORCHDEEP_DATA_DIR) / part, folder / part,
                                  std::filesystem::copy_options::recursive);
        }
    }
    engine::testing::TempFolder folder;
};

// Each case damages one file, runs the catalogue's Init and expects an error carrying the same
// relative path that the case lists.
TEST(CatalogueFailure, MissingOrInvalidFileStopsStartUpNamingTheFile) {
    struct Case {
        const char* what;
        const char* file;
        const char* content;  // null: the file is removed
    };
    const Case cases[] = {
        {"missing", "Languages/Traps/en_US.json", nullptr},
        {"missing speech", "Languages/Speeches/MonsterSpeeches/BossSpeeches/en_US.json", nullptr},
        {"not JSON", "Languages/Labels/en_US.json", "{ \"pause\": \"Pause\", "},
        {"not an object", "Languages/Weapons/en_US.json", "[\"Sword\"]"},
        {"wrong type", "Languages/Story/en_US.json", "{\"chapters\": \"none\"}"},
        {"empty", "Languages/Labels/en_US.json", "{}"},
        {"empty list", "Languages/Buttons/en_US.json", "[]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, so the damage of one never reaches the next.
        DamagedData damaged;
        const std::filesystem::path file = damaged.folder / c.file;
        if (c.content) {
            damaged.folder.Write(c.file, c.content);
        } else {
            std::filesystem::remove(file);
        }
        // The world and the definitions are set up outside the try block, so an error thrown there
        // fails the test instead of passing for the expected one.
        testing::CatalogueWorld start(damaged.folder.Path());
        Definitions definitions = LoadDefinitions(damaged.folder.Path());
        int reports = 0;
        const auto token = LoadingManager::OnComponentLoaded.Subscribe(
            [&reports](const std::string&) { ++reports; });
        try {
            LanguageHelper::Required().Init(definitions);
            // Reached only when Init accepts the damaged file.
            ADD_FAILURE() << "start-up went on";
        } catch (const CatalogueError& error) {
            EXPECT_EQ(error.File(), c.file);
            EXPECT_NE(std::string(error.what()).find(c.file), std::string::npos) << error.what();
        }
        // The handler holds a reference to this round's counter, so it must be gone before the
        // counter goes out of scope.
        LoadingManager::OnComponentLoaded.Unsubscribe(token);
        EXPECT_EQ(reports, 0);
    }
}

}  // namespace
}  // namespace game
