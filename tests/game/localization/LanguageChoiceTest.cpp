// The language follows the device at every start: Russian, Ukrainian and Belarusian read the
// Russian catalogue, everything else the English one, and the --lang option stands in for the
// device's own setting.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/services/DesktopDevice.h"
#include "game/content/DefinitionsLoader.h"
#include "game/localization/CatalogueFixture.h"
#include "game/menus/LoadingManager.h"

namespace game {
namespace {

using testing::CatalogueTest;
using testing::kPersistentScene;

// Two ways of testing share the fake services. The LanguageChoice tests call ChooseLanguage on a
// helper that is already running and read the resulting code back from the preferences through
// StoredCode. The LanguageAtStart tests build a Start, whose constructor loads a scene and runs
// Init, and then look at the texts that reached the helper and the definitions. The services have
// to exist before a Start is built and outlive it, so they are declared first in those tests.
std::string StoredCode(const engine::TestServices& services) {
    return services.prefs.GetString(std::string(PrefsNames::PREF_LNG));
}

class LanguageChoice : public CatalogueTest {};

TEST_F(LanguageChoice, DeviceLanguageGivesTheCatalogueCode) {
    struct Case {
        const char* device;
        const char* code;
    };
    // For "uk" the case begins in en_US and expects ru_RU, so it passes only if ChooseLanguage
    // really writes the code. "fr" and the empty string take the English fallback.
    const Case cases[] = {{"ru", "ru_RU"}, {"uk", "ru_RU"}, {"be", "ru_RU"},
                          {"en", "en_US"}, {"fr", "en_US"}, {"", "en_US"}};
    for (const Case& c : cases) {
        // Whatever an earlier start stored is overwritten.
        UseLanguage(std::string(c.code) == "ru_RU" ? "en_US" : "ru_RU");
        services.device.language = c.device;
        Helper().ChooseLanguage();
        EXPECT_EQ(StoredCode(services), c.code) << "device language '" << c.device << "'";
    }
}

TEST_F(LanguageChoice, LangOptionOverridesTheLocale) {
    struct Case {
        const char* option;
        const char* locale;
        const char* code;
    };
    // The locale points to the other catalogue in all three rows, so following it instead of the
    // option would give the wrong code. "be_BY" also shows that an option with a region is
    // accepted.
    const Case cases[] = {{"ru", "en_US.UTF-8", "ru_RU"},
                          {"be_BY", "en_US.UTF-8", "ru_RU"},
                          {"en", "ru_RU.UTF-8", "en_US"}};
    for (const Case& c : cases) {
        const std::string locale = c.locale;
        engine::DesktopDevice device(
            "1.0", std::string(c.option),
            [locale](const std::string& name) -> std::optional<std::string> {
                // Answering for LANG alone keeps the real environment of the machine running the
                // test out of the result.
                if (name == "LANG") {
                    return locale;
                }
                return std::nullopt;
            });
        engine::Services::InstallDevice(&device);
        Helper().ChooseLanguage();
        // The device is a local of this loop pass and the services hold a pointer to it, so the
        // fixture's device goes back in before the local is destroyed.
        engine::Services::InstallDevice(&services.device);
        EXPECT_EQ(StoredCode(services), c.code) << "--lang " << c.option;
    }
}

// The settings' choice stands over the device's language, and --lang over both for its run.
TEST_F(LanguageChoice, TheSettingsChoiceStandsUntilTheRunNamesAnother) {
    struct Case {
        const char* device;
        const char* chosen;  // empty: none chosen
        bool option;         // the device's language came from --lang
        const char* code;
    };
    // The second and fourth rows differ only in the option flag: with device "en" and choice "ru",
    // the choice wins and gives ru_RU, but once the flag is set the device's language wins and
    // gives en_US.
    const Case cases[] = {{"en", "", false, "en_US"},
                          {"en", "ru", false, "ru_RU"},
                          {"ru", "en", false, "en_US"},
                          {"en", "ru", true, "en_US"},
                          {"ru", "en", true, "ru_RU"}};
    for (const Case& c : cases) {
        services.device.language = c.device;
        services.device.languageOverridden = c.option;
        services.prefs.SetString(std::string(PrefsNames::SETTINGS_LANGUAGE), c.chosen);
        Helper().ChooseLanguage();
        EXPECT_EQ(StoredCode(services), c.code)
            << "device " << c.device << ", chosen '" << c.chosen << "', option " << c.option;
    }
}

TEST_F(LanguageChoice, FirstHelperStaysTheInstanceAndOutlivesItsScene) {
    LanguageHelper* first = LanguageHelper::Instance();
    world.Scenes().Register(1, "Menu", [](engine::Scene& s) {
        // A second helper appears while the first is alive. It must not take over as the instance,
        // or whatever was set up on the first would be lost to later callers.
        s.CreateObject("Another").AddComponent<LanguageHelper>();
    });
    world.Scenes().LoadScene(1);
    EXPECT_EQ(LanguageHelper::Instance(), first);

    // A Ref turns false once its object is destroyed, so it can tell a surviving helper from a
    // dangling pointer after the scene is gone.
    const engine::Ref<LanguageHelper> kept(first);
    world.Scenes().UnloadSceneAsync(kPersistentScene);
    world.Advance(0.5f);
    ASSERT_FALSE(world.Scenes().IsLoaded(kPersistentScene));
    EXPECT_TRUE(kept);
    EXPECT_EQ(LanguageHelper::Instance(), first);
}

// One start of the game as far as the catalogue goes: a fresh world, fresh definitions, Init.
struct Start {
    // The members below are built before this body runs, so the world and the definitions are
    // ready here. The handler is attached before Init, which needs it to pass texts on to the
    // definitions.
    Start() {
        world.Scenes().Register(testing::kPersistentScene, "Persistent", [](engine::Scene& s) {
            engine::SceneObject& object = s.CreateObject("Language");
            auto& handler = object.AddComponent<LocalizationHandler>();
            object.AddComponent<LanguageHelper>().localizationHandler = &handler;
        });
        world.Scenes().LoadScene(testing::kPersistentScene);
        LanguageHelper::Required().Init(definitions);
    }
    engine::World world;
    Definitions definitions = LoadDefinitions(TORCHDEEP_DATA_DIR);
};

TEST(LanguageAtStart, BelarusianDeviceShowsRussianTextsInSectionsAndDefinitions) {
    engine::TestServices services(TORCHDEEP_DATA_DIR);
    services.device.language = "be";
    const Start start;
    const auto labels = testing::CatalogueWorld::PackagedFile("Labels", "ru_RU");
    const auto heroes = testing::CatalogueWorld::PackagedFile("Heroes", "ru_RU");
    EXPECT_EQ(LanguageHelper::Required().labels.pause, labels.at("pause"));
    EXPECT_EQ(start.definitions.Find<Character>("Knight")->CharacterName(),
              heroes.at("knight").at("name"));
}

TEST(LanguageAtStart, ChangedDeviceLanguageTakesEffectAtTheNextStart) {
    engine::TestServices services(TORCHDEEP_DATA_DIR);  // one store for both starts
    const auto english = testing::CatalogueWorld::PackagedFile("Labels", "en_US").at("pause");
    const auto russian = testing::CatalogueWorld::PackagedFile("Labels", "ru_RU").at("pause");
    // If both catalogues had the same text, the checks below would pass without the language
    // changing.
    ASSERT_NE(english, russian);

    services.device.language = "ru";
    {
        // The inner block ends the first start, and its world with it, before the second is built.
        // Two living helpers would leave the first as the instance.
        const Start first;
        EXPECT_EQ(LanguageHelper::Required().labels.pause, russian);
    }
    services.device.language = "fr";
    const Start second;
    EXPECT_EQ(StoredCode(services), "en_US");
    EXPECT_EQ(LanguageHelper::Required().labels.pause, english);
}

TEST(LanguageAtStart, InitReportsToTheLoadingManagerOnceItIsDone) {
    engine::TestServices services(TORCHDEEP_DATA_DIR);
    std::vector<std::string> codes;
    // Subscribing comes before the Start because Init runs inside its constructor. The handler
    // refers to the local list, so it is removed again before the test ends.
    const auto token = LoadingManager::OnComponentLoaded.Subscribe(
        [&codes](const std::string& code) { codes.push_back(code); });
    const Start start;
    LoadingManager::OnComponentLoaded.Unsubscribe(token);
    EXPECT_EQ(codes, std::vector<std::string>{LoadingManager::CODE_LANGUAGE});
}

}  // namespace
}  // namespace game
