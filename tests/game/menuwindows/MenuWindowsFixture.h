// The menu's windows played through the real game: a run started over a prepared save, the
// windows built into a scene of their own over the menu, opened on the persistent window stack
// and driven by taps on their named objects.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/services/ScriptedAds.h"
#include "engine/services/TestServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/WindowStack.h"
#include "game/Game.h"
#include "game/menus/MenuMessages.h"
#include "game/progression/TasksAndIndexes.h"
#include "game/scenes/MenuWindows.h"
#include "game/services/AdsHelper.h"

namespace menutest {

class MenuWindowsTest : public ::testing::Test {
protected:
    static constexpr int kWindowsScene = 40;

    MenuWindowsTest() { services.prefs.SetString("First run", "Passed"); }
    // A test that installed the scripted adverts leaves none behind.
    ~MenuWindowsTest() override { game::AdsHelper::SetDefaultService(nullptr); }

    // Starts the run: the persistent managers read the save as it stands now.
    void Start() {
        game::TasksAndIndexes::CURRENT_TASK.clear();
        world.Scenes().LoadScene(game::RegisterScenes(world));
        ASSERT_TRUE(world.StepUntil(
            [&] {
                return world.Scenes().IsLoaded(game::TasksAndIndexes::MENU_SCENE_INDEX) &&
                       !world.Scenes().IsLoaded(game::TasksAndIndexes::LOADING_SCENE_INDEX);
            },
            600));
        world.Scenes().Register(kWindowsScene, "MenuWindows", [this](engine::Scene& scene) {
            windows = game::BuildMenuWindows(scene);
        });
        world.Scenes().LoadScene(kWindowsScene);
        world.Advance(0.1f);
    }

    // Opens a window and lets its appearance finish.
    engine::SceneObject& Open(engine::Window* window) {
        EXPECT_NE(window, nullptr);
        window->Open();
        world.Advance(0.5f);
        EXPECT_TRUE(window->IsOpen());
        return window->Owner();
    }

    // The object at `path` under the window root; fails the test when there is none.
    static engine::SceneObject& At(engine::SceneObject& root, const std::string& path) {
        engine::SceneObject* found = root.FindPath(path);
        if (found == nullptr) {
            ADD_FAILURE() << "no object " << path << " under " << root.Name();
            return root;
        }
        return *found;
    }
    static std::string TextAt(engine::SceneObject& root, const std::string& path) {
        auto* text = At(root, path).GetComponent<engine::Text>();
        return text != nullptr ? text->GetText() : std::string("<no text>");
    }
    static bool Interactable(engine::SceneObject& root, const std::string& path) {
        auto* button = At(root, path).GetComponent<engine::Button>();
        return button != nullptr && button->IsInteractable();
    }
    static bool Shown(engine::SceneObject& root, const std::string& path) {
        engine::SceneObject* found = root.FindPath(path);
        return found != nullptr && found->ActiveInHierarchy();
    }
    // A tap through the normal input routing, then a frame.
    bool TapAt(engine::SceneObject& root, const std::string& path) {
        const bool reached = engine::Tap(At(root, path));
        world.Advance(1.0f / 30);
        return reached;
    }

    int Coins() const { return services.prefs.GetInt("Coins Amount", 0); }
    int Runes() const { return services.prefs.GetInt("Runes Amount", 0); }
    int Count(const std::string& item) const {
        return services.prefs.GetInt("INVENTORY_ITEM_" + item, 0);
    }
    // The menu's floating message line, over every window; its windows' messages show on it.
    engine::SceneObject& MenuNotice() {
        auto* messages = world.Scenes().FindObjectOfType<game::MenuMessages>();
        EXPECT_NE(messages, nullptr);
        return *messages->Owner().FindPath("Notice");
    }
    std::string MenuNoticeText() {
        return MenuNotice().FindPath("Text")->GetComponent<engine::Text>()->GetText();
    }
    // Saved changes so far: a purchase is one, so a kill between its writes keeps none or all.
    int Commits() const { return services.prefs.Commits(); }
    int Events(const std::string& name) const {
        int n = 0;
        for (const auto& e : services.analytics.Events()) {
            n += e.name == name ? 1 : 0;
        }
        return n;
    }

    engine::TestServices services{TORCHDEEP_DATA_DIR};
    // Scripted adverts for the tests that install them; they outlive the world that uses them.
    engine::ScriptedAds ads;
    engine::World world;
    engine::Input input;
    game::MenuWindows windows;
};

}  // namespace menutest
