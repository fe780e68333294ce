// The adverts' texts are part of the start-up check: an advert file without tips, or none at all,
// stops start-up naming the file, rather than showing an empty advert later.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/services/TestServices.h"
#include "game/localization/CatalogueError.h"
#include "game/localization/LanguageHelper.h"

namespace {

namespace fs = std::filesystem;

TEST(AdvertTextsTest, AnAdvertFileWithoutTipsOrMissingStopsStartUp) {
    const fs::path folder = fs::temp_directory_path() /
                            ("torchdeep-advert-texts-" +
                             std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    for (const bool missing : {false, true}) {
        SCOPED_TRACE(missing ? "missing" : "no tips");
        // Clears what the previous pass or an earlier run left behind; a folder that does not
        // exist is no error here.
        fs::remove_all(folder);
        fs::create_directories(folder);
        // The full set of languages is copied, so the one file changed below is the only fault the
        // check can find.
        fs::copy(fs::path(TORCHDEEP_DATA_DIR) / "Languages", folder / "Languages",
                 fs::copy_options::recursive);
        const fs::path file = folder / "Languages/Adverts/ru_RU.json";
        if (missing) {
            fs::remove(file);
        } else {
            // Valid JSON with a title, so only the empty list of tips can be refused. The
            // temporary stream closes at the end of the statement, so the text is on disk before
            // the check reads it.
            std::ofstream(file) << R"({"title": "x", "tips": []})";
        }
        engine::TestServices services(folder);
        // English must still pass, which ties the failure below to the Russian advert file and not
        // to the copied folder.
        EXPECT_NO_THROW(game::LanguageHelper::CheckCatalogue(game::LanguageHelper::kEnglish));
        try {
            game::LanguageHelper::CheckCatalogue(game::LanguageHelper::kRussian);
            // Reached only if the check did not throw.
            ADD_FAILURE() << "the check passed";
        } catch (const game::CatalogueError& error) {
            // The path within the data folder must be in the message, so that whoever reads it
            // knows which file to mend.
            EXPECT_NE(std::string(error.what()).find("Languages/Adverts/ru_RU.json"),
                      std::string::npos)
                << error.what();
        }
    }
    fs::remove_all(folder);
}

}  // namespace
