// The bot in the main menu: it takes the day's reward, answers the rating prompt and goes on to
// the saved floor through level select, as a player coming back to the menu does.
#include <string>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/services/Prefs.h"
#include "engine/services/Services.h"
#include "engine/ui/Input.h"
#include "engine/ui/WindowStack.h"
#include "game/level/AutoPlayer.h"
#include "game/progression/TasksAndIndexes.h"

namespace game {

namespace {

engine::SceneObject* Named(engine::SceneObject& root, std::string_view name) {
    if (root.Name() == name) {
        return &root;
    }
    for (const auto& child : root.Children()) {
        if (engine::SceneObject* found = Named(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

bool TapNamed(engine::SceneObject& root, std::string_view path) {
    engine::SceneObject* o = root.FindPath(path);
    return o && engine::Tap(*o);
}

}  // namespace

bool AutoPlayer::ActInMenu() {
    engine::SceneManager& scenes = world.Scenes();
    engine::Scene* menu = scenes.GetScene(TasksAndIndexes::MENU_SCENE_INDEX);
    if (!menu || scenes.IsLoaded(TasksAndIndexes::LOADING_SCENE_INDEX)) {
        return false;
    }
    const engine::WindowStack* stack = engine::WindowStack::Instance();
    engine::Window* top = stack ? stack->Top() : nullptr;
    if (!top) {
        for (const auto& root : menu->Roots()) {
            if (root->Name() == "MenuCanvas") {
                TapNamed(*root, "Safe/Play");
            }
        }
        return true;
    }
    engine::SceneObject& window = top->Owner();
    const std::string& name = window.Name();
    if (name == "DailyRewardWindow") {
        if (engine::SceneObject* claim = Named(window, "Claim")) {
            engine::Tap(*claim);
        }
    } else if (name == "RateUsWindow") {
        if (engine::SceneObject* later = Named(window, "Later")) {
            engine::Tap(*later);
        }
    } else if (name == "LevelSelectWindow") {
        // The saved floor is where the last one led: the next floor, or the last one again.
        engine::Prefs& prefs = engine::Services::Prefs();
        const int dungeon = prefs.GetInt(std::string(TasksAndIndexes::CURRENT_DUNGEON), 0);
        const int floor = prefs.GetInt(std::string(TasksAndIndexes::CURRENT_LEVEL), 0);
        engine::SceneObject* floors = window.FindPath("Panel/Floors");
        if (floors && floors->ActiveInHierarchy()) {
            TapNamed(window, "Panel/Floors/View/Content/Floor" + std::to_string(floor + 1));
        } else {
            TapNamed(window, "Panel/Dungeons/Dungeon" + std::to_string(dungeon < 0 ? 0 : dungeon));
        }
    } else {
        engine::Input::Current().BackKey();  // any other window: put it away
    }
    return true;
}

}  // namespace game
