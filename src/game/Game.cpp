/*
 * Registers the game's four scenes and carries two one-shot requests, a floor to start on and a
 * restart, each held in a function-local static. StartOnFloor only stores its request;
 * RegisterScenes turns it into saved progress, so it has to be called first. RequestRestart raises
 * a flag and asks the device to quit, and TakeRestartRequest reads that flag back.
 */
#include "game/Game.h"

#include <utility>

#include "engine/core/World.h"
#include "engine/services/Assets.h"
#include "engine/services/Device.h"
#include "engine/services/Prefs.h"
#include "engine/services/Services.h"
#include "game/localization/LanguageHelper.h"
#include "game/progression/PrefsNames.h"
#include "game/progression/SavedFloor.h"
#include "game/progression/TasksAndIndexes.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/SceneBuilders.h"

namespace game {

namespace {
// `set` marks a real request, since dungeon 0, floor 0 is a valid target and can't double as
// "none".
struct FloorRequest {
    bool set = false;
    int dungeon = 0;
    int floor = 0;
};
FloorRequest& PendingFloor() {
    static FloorRequest request;
    return request;
}
bool& RestartPending() {
    static bool pending = false;
    return pending;
}
}  // namespace

void RequestRestart() {
    // Raised before Quit, so the flag is already there whenever the loop ends.
    RestartPending() = true;
    TasksAndIndexes::CURRENT_TASK.clear();  // the loading screen decides anew
    engine::Services::Device().Quit();
}

bool TakeRestartRequest() {
    // Reading also clears the flag, so one restart request can't cause a second restart.
    return std::exchange(RestartPending(), false);
}

void StartOnFloor(int dungeon, int floor) {
    PendingFloor() = {true, dungeon, floor};
}

int RegisterScenes(engine::World& world) {
    // Bad data stops start-up here with one message, before anything is shown.
    GameContent::Load(engine::Services::Assets());
    // Needs the content loaded above, because the check is given its tuning.
    LanguageHelper::CheckCatalogue(
        LanguageHelper::LanguageCodeFor(LanguageHelper::ChosenLanguage()),
        &GameContent::Get().Tuning());
    if (FloorRequest& request = PendingFloor(); request.set) {
        engine::Prefs& prefs = engine::Services::Prefs();
        const GameTuning& tuning = GameContent::Get().Tuning();
        const engine::Prefs::Batch batch(prefs);
        SavedFloor::Write(prefs, request.dungeon, request.floor);
        // Started on a floor, as if every floor before it had been won: level select then
        // offers them, and the floors after it open as they are won.
        SavedFloor::UnlockUpTo(prefs, request.dungeon, request.floor,
                               {static_cast<int>(tuning.dungeon1Levels.size()),
                                static_cast<int>(tuning.dungeon2Levels.size()),
                                static_cast<int>(tuning.dungeon3Levels.size())});
        prefs.SetString(std::string(PrefsNames::FIRST_RUN), "Passed");
        TasksAndIndexes::CURRENT_TASK = std::string(TasksAndIndexes::TASK_GAME_SCENE);
        // Spent once used: a later registration in the same process must not write this floor over
        // newer progress.
        request.set = false;
    }
    engine::SceneManager& scenes = world.Scenes();
    scenes.Register(TasksAndIndexes::LOADING_SCENE_INDEX, "Loading", BuildLoadingScene);
    scenes.Register(TasksAndIndexes::MENU_SCENE_INDEX, "MainMenu", BuildMenuScene);
    scenes.Register(TasksAndIndexes::GAME_SCENE_INDEX, "Game", BuildGameScene);
    scenes.Register(TasksAndIndexes::INVENTORY_SCENE_INDEX, "Persistent", BuildPersistentScene);
    return TasksAndIndexes::LOADING_SCENE_INDEX;
}

}  // namespace game
