// Scene indices, the names of loading tasks, and where the floor to play is kept.
#pragma once

#include <string>
#include <string_view>

namespace game {

struct TasksAndIndexes {
    static constexpr int LOADING_SCENE_INDEX = 0;
    static constexpr int MENU_SCENE_INDEX = 1;
    static constexpr int GAME_SCENE_INDEX = 2;
    static constexpr int INVENTORY_SCENE_INDEX = 3;

    static constexpr std::string_view TASK_MAIN_MENU = "Main menu";
    static constexpr std::string_view TASK_GAME_SCENE = "Game scene";

    // Saved keys of the floor to play: dungeon 0..2 (-1 the tutorial) and floor from 0.
    static constexpr std::string_view CURRENT_DUNGEON = "Current dungeon";
    static constexpr std::string_view CURRENT_LEVEL = "Currnet level";

    // What the next loading screen carries out; lives in memory only, empty at every start.
    static inline std::string CURRENT_TASK;
};

}  // namespace game
