// Every picture the game shows is one of its own drawn pictures: none named by the definitions,
// placed by the scenes or thrown by the effects comes from the emoji font, and each one names a
// packaged file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/TestServices.h"
#include "engine/ui/Image.h"
#include "game/Game.h"
#include "game/progression/PrefsNames.h"
#include "game/progression/TasksAndIndexes.h"

namespace {

namespace fs = std::filesystem;
using game::TasksAndIndexes;

bool IsEmoji(const std::string& name) {
    return name.starts_with("emoji:");
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every string of a JSON document that names a picture, with where it stands.
void Pictures(const nlohmann::json& node, const std::string& at,
              std::vector<std::pair<std::string, std::string>>& out) {
    if (node.is_string()) {
        const std::string value = node.get<std::string>();
        if (IsEmoji(value) || value.starts_with("Sprites/")) {
            out.emplace_back(at, value);
        }
    } else if (node.is_object()) {
        for (const auto& [key, child] : node.items()) {
            Pictures(child, at + "." + key, out);
        }
    } else if (node.is_array()) {
        for (std::size_t i = 0; i < node.size(); ++i) {
            Pictures(node[i], at + "[" + std::to_string(i) + "]", out);
        }
    }
}

TEST(PictureNames, TheDefinitionsNameOnlyPackagedDrawnPictures) {
    const fs::path data = TORCHDEEP_DATA_DIR;
    std::vector<std::pair<std::string, std::string>> pictures;
    for (const auto& file : fs::directory_iterator(data / "Definitions")) {
        if (file.path().extension() == ".json") {
            Pictures(nlohmann::json::parse(ReadAll(file.path())), file.path().filename().string(),
                     pictures);
        }
    }
    ASSERT_GT(pictures.size(), 60u) << "the walk found the definitions' pictures";
    for (const auto& [at, name] : pictures) {
        EXPECT_FALSE(IsEmoji(name)) << at << " names the emoji " << name;
        if (!IsEmoji(name)) {
            EXPECT_TRUE(fs::is_regular_file(data / name)) << at << " names a missing " << name;
        }
    }
}

// Every picture an image or a sprite of the loaded scenes shows, hidden windows included.
std::vector<std::pair<std::string, std::string>> PlacedPictures(engine::World& world) {
    std::vector<std::pair<std::string, std::string>> out;
    std::function<void(const engine::SceneObject&, const std::string&)> walk =
        [&](const engine::SceneObject& object, const std::string& path) {
            const std::string here = path + "/" + object.Name();
            object.ForEachComponent<engine::Image>([&](engine::Image& image) {
                out.emplace_back(here, image.sprite);
                return true;
            });
            object.ForEachComponent<engine::SpriteRenderer>([&](engine::SpriteRenderer& sprite) {
                out.emplace_back(here, sprite.sprite);
                return true;
            });
            for (const auto& child : object.Children()) {
                walk(*child, here);
            }
        };
    for (engine::Scene* scene : world.Scenes().LoadedScenes()) {
        for (const auto& root : scene->Roots()) {
            walk(*root, "");
        }
    }
    return out;
}

class PlacedPictureNames : public ::testing::TestWithParam<bool> {};

// A first start builds the game scene with the tutorial; a later one the menu and its windows.
TEST_P(PlacedPictureNames, TheScenesPlaceOnlyPackagedDrawnPictures) {
    const bool tutorialPassed = GetParam();
    engine::TestServices services{TORCHDEEP_DATA_DIR};
    if (tutorialPassed) {
        services.prefs.SetString(std::string(game::PrefsNames::FIRST_RUN), "Passed");
    }
    TasksAndIndexes::CURRENT_TASK.clear();
    engine::World world;
    world.Scenes().LoadScene(game::RegisterScenes(world));
    const int target =
        tutorialPassed ? TasksAndIndexes::MENU_SCENE_INDEX : TasksAndIndexes::GAME_SCENE_INDEX;
    ASSERT_TRUE(world.StepUntil(
        [&] {
            return world.Scenes().IsLoaded(target) &&
                   !world.Scenes().IsLoaded(TasksAndIndexes::LOADING_SCENE_INDEX);
        },
        600));
    world.Advance(1);

    const auto pictures = PlacedPictures(world);
    int drawn = 0;
    for (const auto& [at, name] : pictures) {
        if (name.empty()) {
            continue;  // a plain colour
        }
        EXPECT_FALSE(IsEmoji(name)) << at << " shows the emoji " << name;
        if (!IsEmoji(name)) {
            EXPECT_TRUE(fs::is_regular_file(fs::path(TORCHDEEP_DATA_DIR) / name))
                << at << " shows a missing " << name;
            ++drawn;
        }
    }
    EXPECT_GT(drawn, 40) << "the walk reached the scenes' pictures";
}

INSTANTIATE_TEST_SUITE_P(FirstStartAndLater, PlacedPictureNames, ::testing::Bool());

// Pictures named in code outside the scene builders (a hero without a weapon, the effects'
// sparks, bursts and flames) are drawn ones too, so the game needs no emoji font at all; and
// every picture the code names is packaged.
TEST(PictureNames, NoCodeOfTheGameNamesAnEmoji) {
    const fs::path source = fs::path(TORCHDEEP_SOURCE_DIR) / "src" / "game";
    int files = 0;
    int named = 0;
    for (const auto& file : fs::recursive_directory_iterator(source)) {
        if (file.path().extension() != ".cpp" && file.path().extension() != ".h") {
            continue;
        }
        ++files;
        const std::string text = ReadAll(file.path());
        for (std::size_t at = text.find("\"emoji:"); at != std::string::npos;
             at = text.find("\"emoji:", at + 1)) {
            const std::size_t end = text.find('"', at + 1);
            ADD_FAILURE() << file.path().filename().string() << " names the emoji "
                          << text.substr(at + 1, end - at - 1);
        }
        for (std::size_t at = text.find("\"Sprites/"); at != std::string::npos;
             at = text.find("\"Sprites/", at + 1)) {
            const std::string name = text.substr(at + 1, text.find('"', at + 1) - at - 1);
            ++named;
            EXPECT_TRUE(fs::is_regular_file(fs::path(TORCHDEEP_DATA_DIR) / name))
                << file.path().filename().string() << " names a missing " << name;
        }
    }
    EXPECT_GT(files, 100) << "the game's sources were read";
    EXPECT_GT(named, 50) << "the game's picture names were found";
}

}  // namespace
