// Buttons and labels of a scene take their text from the catalogue by key, once.
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/localization/CatalogueFixture.h"
#include "game/localization/LocalizationButton.h"
#include "game/localization/LocalizationLabel.h"

namespace game {
namespace {

// Checks the components that put catalogue texts on the buttons and labels of a scene. The fixture
// loads both sections and opens an empty scene, and Element() then builds an object holding a Text
// and one localizing component with its key. Activating the object makes the component look up the
// key and write the result into the Text beside it, which happens once. The last test holds the
// key lists and lookups behind this against the packaged files.
class SceneTexts : public testing::CatalogueTest {
protected:
    SceneTexts() {
        UseLanguage("en_US");
        Helper().LoadButtons();
        Helper().LoadLabels();
        world.Scenes().Register(1, "Menu", [](engine::Scene&) {});
        scene = &world.Scenes().LoadScene(1);
    }

    // An element as a scene builder makes it: inactive until the builder is done.
    template <class Localized>
    engine::Text& Element(const std::string& key) {
        engine::SceneObject& object = scene->CreateObject(key);
        // Adding the component to an active object would let it run before its key is assigned on
        // the line after.
        object.SetActive(false);
        // Starting from a visible text shows that an unknown key clears the element and does not
        // merely leave it alone.
        object.AddComponent<engine::Text>().SetText(kAuthored);
        object.AddComponent<Localized>().label = key;
        object.SetActive(true);
        return *object.GetComponent<engine::Text>();
    }

    static constexpr const char* kAuthored = "authored";
    engine::Scene* scene = nullptr;
};

TEST_F(SceneTexts, KnownKeysShowTheirTextUnknownKeysShowNothing) {
    EXPECT_EQ(Element<LocalizationLabel>("pause").GetText(), Helper().labels.pause);
    EXPECT_EQ(Element<LocalizationButton>("btn_ok").GetText(), Helper().btns.btn_ok);
    // Keys are exact: another case, another section's key, or no key at all show nothing.
    for (const char* key : {"Pause", "btn_ok", "no_such_label", ""}) {
        EXPECT_EQ(Element<LocalizationLabel>(key).GetText(), "") << "label key '" << key << "'";
    }
    EXPECT_EQ(Element<LocalizationButton>("pause").GetText(), "");
}

TEST_F(SceneTexts, TextIsSetOnceAndDoesNotFollowLaterChanges) {
    engine::Text& text = Element<LocalizationLabel>("pause");
    const std::string shown = text.GetText();
    Helper().labels.pause = "changed afterwards";
    // Switching the object off and on gives the component a second activation, the moment at which
    // it could read the changed label.
    text.Owner().SetActive(false);
    text.Owner().SetActive(true);
    EXPECT_EQ(text.GetText(), shown);
}

TEST_F(SceneTexts, TextAddedAfterTheLabelIsSetAtTheNextActivation) {
    engine::SceneObject& object = scene->CreateObject("late");
    // The object is active from the start, so the component first runs with no Text beside it.
    // That attempt must not count as the one time the text is set, or the label would stay blank
    // for good.
    object.AddComponent<LocalizationLabel>().label = "pause";
    auto& text = object.AddComponent<engine::Text>();
    EXPECT_EQ(text.GetText(), "");
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(text.GetText(), Helper().labels.pause);
}

// The key lists, the fields and the lookups agree with the packaged files key for key, in the
// files' order.
TEST_F(SceneTexts, KeyListsFollowThePackagedFiles) {
    // The two sections are different types, so the lookup is wrapped in a function that returns
    // the field's address, or null for an unknown key.
    struct Section {
        const char* folder;
        std::span<const std::string_view> names;
        std::function<const std::string*(std::string_view)> find;
    };
    const Section sections[] = {
        {"Buttons", TR_Buttnons::GetAllFieldsNames(),
         [this](std::string_view k) { return Helper().btns.FindField(k); }},
        {"Labels", TR_Labels::GetAllFieldsNames(),
         [this](std::string_view k) { return Helper().labels.FindField(k); }},
    };
    for (const Section& section : sections) {
        const auto file = PackagedFile(section.folder, "en_US");
        std::vector<std::string> fileKeys;
        for (const auto& [key, value] : file.items()) {
            fileKeys.push_back(key);
            const std::string* text = section.find(key);
            // An assertion, because the pointer is followed on the next line.
            ASSERT_NE(text, nullptr) << section.folder << " has no field " << key;
            EXPECT_EQ(*text, value.get<std::string>()) << key;
        }
        // The lookups above catch a file key that has no field. Comparing the complete lists also
        // catches a listed name that the file lacks, and any difference in order.
        EXPECT_EQ(std::vector<std::string>(section.names.begin(), section.names.end()), fileKeys)
            << section.folder;
    }
}

}  // namespace
}  // namespace game
