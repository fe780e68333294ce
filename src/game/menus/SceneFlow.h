// Every move between the menu and the game passes through the loading screen: the leaving scene
// names the task, brings up the loading scene and removes itself once that scene is there.
#pragma once

#include <string_view>

namespace game {

struct SceneFlow {
    // `task` is TasksAndIndexes::TASK_MAIN_MENU or TASK_GAME_SCENE; `leaving` the index of the
    // scene to unload. Leaving the game sets the game speed back to normal first (unless an
    // advert is up: its closing does) and is a save point.
    static void GoThroughLoading(std::string_view task, int leaving);
};

}  // namespace game
