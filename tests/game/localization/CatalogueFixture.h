// A world whose persistent scene holds a LanguageHelper wired to its LocalizationHandler, with
// test services reading the packaged data folder (or another folder a test prepares).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/services/TestServices.h"
#include "game/localization/LanguageHelper.h"
#include "game/localization/LocalizationHandler.h"
#include "game/progression/PrefsNames.h"

namespace game::testing {

inline constexpr int kPersistentScene = 3;

class CatalogueWorld {
public:
    explicit CatalogueWorld(std::filesystem::path dataFolder = TORCHDEEP_DATA_DIR)
        : services(std::move(dataFolder)) {
        world.Scenes().Register(kPersistentScene, "Persistent", [](engine::Scene& scene) {
            engine::SceneObject& object = scene.CreateObject("Language");
            auto& handler = object.AddComponent<LocalizationHandler>();
            object.AddComponent<LanguageHelper>().localizationHandler = &handler;
        });
        world.Scenes().LoadScene(kPersistentScene);
    }

    LanguageHelper& Helper() { return LanguageHelper::Required(); }
    const LocalizationHandler& Handler() { return *Helper().GetLocalizationHandler(); }

    // Makes the language the one files are read in, as the start-up choice would.
    void UseLanguage(const std::string& code) {
        services.prefs.SetString(std::string(PrefsNames::PREF_LNG), code);
    }

    // A packaged catalogue file as plain JSON in file order, independent of the records that
    // read it.
    static nlohmann::ordered_json PackagedFile(const std::string& folder, const std::string& code) {
        std::ifstream in(std::filesystem::path(TORCHDEEP_DATA_DIR) / "Languages" / folder /
                         (code + ".json"));
        return nlohmann::ordered_json::parse(in);
    }

    engine::TestServices services;
    engine::World world;
};

class CatalogueTest : public ::testing::Test, public CatalogueWorld {};

}  // namespace game::testing
