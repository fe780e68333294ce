/*
 * Plays the game's real scenes for the menu tests, from loading to the menu, onto a floor and
 * back. Each start builds a new world over the same test services, so saved values carry over from
 * run to run while the scenes do not. StartGame must come before the helpers that step, tap or
 * look up objects, since they work on the current run. Lookups throw when something is missing,
 * and the flow helpers use ASSERT, so their callers have to check for fatal failures.
 */
#include "MenuFixture.h"
#include "engine/ui/Input.h"

#include <algorithm>
#include <functional>

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/Game.h"
#include "game/level/SoundHelper.h"
#include "game/progression/PrefsNames.h"
#include "game/progression/TasksAndIndexes.h"

namespace menutest {

using game::TasksAndIndexes;

MenuFixture::MenuFixture() {
    // A player past the tutorial, on a later start.
    services.prefs.SetString(std::string(game::PrefsNames::FIRST_RUN), "Passed");
    // A fixed date, so tests can name the days around it: 101 is the next day.
    services.device.dayOfYear = 100;
    services.device.year = 2025;
}

// Ends the world while the fixture's other members, the services among them, are still alive.
MenuFixture::~MenuFixture() {
    run.reset();
}

MenuFixture::Run::Run() {
    // The task is static and outlives a world, so without this a new run would begin with the task
    // of the last one.
    TasksAndIndexes::CURRENT_TASK.clear();
    world.Scenes().LoadScene(game::RegisterScenes(world));
}

void MenuFixture::StartGame() {
    // Destroys the old run first; assigning alone would build the new world while the old one
    // still existed.
    run.reset();
    run = std::make_unique<Run>();
    // The menu may be loaded while the loading scene is still up, so both conditions are needed.
    // The wait gives up after 600 steps.
    const bool settled = run->world.StepUntil(
        [&] {
            return run->world.Scenes().IsLoaded(TasksAndIndexes::MENU_SCENE_INDEX) &&
                   !run->world.Scenes().IsLoaded(TasksAndIndexes::LOADING_SCENE_INDEX);
        },
        600);
    ASSERT_TRUE(settled) << "the menu never came up";
    Step();
}

void MenuFixture::Step(float seconds) {
    run->world.Advance(seconds);
}

void MenuFixture::PlayTheFirstFloor() {
    engine::SceneManager& scenes = run->world.Scenes();
    ASSERT_TRUE(TapAt("MenuCanvas", "Safe/Play"));
    ASSERT_TRUE(TapAt("LevelSelectWindow", "Panel/Dungeons/Dungeon0"));
    ASSERT_TRUE(TapAt("LevelSelectWindow", "Panel/Floors/View/Content/Floor1"));
    ASSERT_TRUE(run->world.StepUntil(
        [&] {
            return scenes.IsLoaded(TasksAndIndexes::GAME_SCENE_INDEX) &&
                   !scenes.IsLoaded(TasksAndIndexes::LOADING_SCENE_INDEX);
        },
        600));
}

void MenuFixture::GoHome() {
    engine::SceneManager& scenes = run->world.Scenes();
    engine::Scene* game = scenes.GetScene(TasksAndIndexes::GAME_SCENE_INDEX);
    ASSERT_NE(game, nullptr);
    // Home is on the pause window. A floor opens with its chapter's page over the board: the
    // back key puts it away first, and with no window up it opens the pause window.
    engine::SceneObject* home = nullptr;
    // Usually needs more than one press, as the chapter page takes the first; the limit of five
    // ends the loop if the pause window never appears.
    for (int tries = 0; tries < 5 && !home; ++tries) {
        engine::Input::Current().BackKey();
        Step();
        for (const auto& root : game->Roots()) {
            if (root->Name() == "PauseWindow" && root->ActiveInHierarchy()) {
                home = root->FindPath("Panel/BtnHome");
            }
        }
    }
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(engine::Tap(*home));
    ASSERT_TRUE(run->world.StepUntil(
        [&] {
            return scenes.IsLoaded(TasksAndIndexes::MENU_SCENE_INDEX) &&
                   !scenes.IsLoaded(TasksAndIndexes::LOADING_SCENE_INDEX);
        },
        600));
    Step();
}

void MenuFixture::PlayAFloorAndComeBack() {
    // A fatal failure inside a helper returns only from that helper; the macro stops here before
    // GoHome looks for a floor that did not load.
    ASSERT_NO_FATAL_FAILURE(PlayTheFirstFloor());
    ASSERT_NO_FATAL_FAILURE(GoHome());
}

engine::Scene& MenuFixture::MenuScene() const {
    engine::Scene* scene = run->world.Scenes().GetScene(TasksAndIndexes::MENU_SCENE_INDEX);
    if (!scene) {
        // ASSERT works only in functions returning void, so the lookups throw, which gtest reports
        // as a failure of the test.
        throw std::logic_error("the menu scene is not loaded");
    }
    return *scene;
}

engine::SceneObject* MenuFixture::FindNamed(const std::string& name) const {
    // Searches depth first, a parent before its children, and the first match wins. It is a
    // std::function because the lambda has to call itself.
    std::function<engine::SceneObject*(engine::SceneObject&)> search =
        [&](engine::SceneObject& o) -> engine::SceneObject* {
        if (o.Name() == name) {
            return &o;
        }
        for (const auto& child : o.Children()) {
            if (engine::SceneObject* found = search(*child)) {
                return found;
            }
        }
        return nullptr;
    };
    // The menu comes first, so a name present in both scenes gives the menu's object.
    for (const auto& root : MenuScene().Roots()) {
        if (engine::SceneObject* found = search(*root)) {
            return found;
        }
    }
    // Then the run's shared windows (the bag, the loot window).
    if (engine::Scene* shared =
            run->world.Scenes().GetScene(TasksAndIndexes::INVENTORY_SCENE_INDEX)) {
        for (const auto& root : shared->Roots()) {
            if (engine::SceneObject* found = search(*root)) {
                return found;
            }
        }
    }
    return nullptr;
}

engine::SceneObject& MenuFixture::Named(const std::string& name) const {
    engine::SceneObject* found = FindNamed(name);
    if (!found) {
        throw std::logic_error("no object named " + name + " in the menu");
    }
    return *found;
}

engine::SceneObject& MenuFixture::At(const std::string& rootName, const std::string& path) const {
    engine::SceneObject* found = Named(rootName).FindPath(path);
    if (!found) {
        throw std::logic_error("no " + rootName + "/" + path + " in the menu");
    }
    return *found;
}

bool MenuFixture::TapOn(engine::SceneObject& object) {
    // The result is taken before the step, and the object is not touched afterwards, as the step
    // may carry out its removal.
    const bool reached = engine::Tap(object);
    Step();
    return reached;
}

void MenuFixture::BackKey() {
    run->input.BackKey();
    Step();
}

void MenuFixture::Quiet() {
    using game::PrefsNames;
    // Marks today as claimed by the device's current date; a later day makes a reward due again.
    services.prefs.SetInt(std::string(PrefsNames::DRS_DAY), services.device.dayOfYear);
    services.prefs.SetInt(std::string(PrefsNames::DRS_YEAR), services.device.year);
    services.prefs.SetInt(std::string(PrefsNames::DRS_REWARD_CLAIMED), 1);
    services.prefs.SetInt(std::string(PrefsNames::RATE_NEVER_ASK), 1);
}

bool MenuFixture::IsOpen(const std::string& windowRoot) const {
    // A missing root throws in Named; false means that the object is closed or has no window
    // component.
    auto* window = Named(windowRoot).GetComponent<engine::Window>();
    return window && window->IsOpen();
}

std::string MenuFixture::TextOf(engine::SceneObject& object) const {
    const auto* text = object.GetComponentInChildren<engine::Text>();
    // The marker tells an object without a text component from one whose text is empty.
    return text ? text->GetText() : std::string("<no text>");
}

int MenuFixture::Coins() const {
    // Reads the saved balance and not the label, so tests can compare the two.
    return services.prefs.GetInt(std::string(game::PrefsNames::COINS_AMOUNT), 0);
}

int MenuFixture::ButtonClicks() const {
    const std::string click = "PlaySound " + std::to_string(game::SoundHelper::buttonSoundID);
    const auto& calls = services.audio.Calls();
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix
    // and ignores what follows it in the recorded call.
    return static_cast<int>(std::count_if(
        calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(click, 0) == 0; }));
}

}  // namespace menutest
