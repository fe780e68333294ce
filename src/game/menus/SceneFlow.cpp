#include "game/menus/SceneFlow.h"

#include <string>

#include "engine/core/World.h"
#include "game/progression/SavePoint.h"
#include "game/progression/TasksAndIndexes.h"
#include "game/services/AdsHelper.h"

namespace game {

void SceneFlow::GoThroughLoading(std::string_view task, int leaving) {
    engine::World& world = engine::World::Current();
    if (leaving == TasksAndIndexes::GAME_SCENE_INDEX) {
        // An advert that sent the player on (every fourth next floor) keeps the game still until
        // it closes, so the next floor's opening is not played beneath it.
        const AdsHelper* ads = AdsHelper::Instance();
        if (!ads || !ads->AdvertOnScreen()) {
            world.GetClock().SetTimeScale(1);
        }
        SavePoint::Reach();
    }
    TasksAndIndexes::CURRENT_TASK = std::string(task);
    auto op = world.Scenes().LoadSceneAsync(TasksAndIndexes::LOADING_SCENE_INDEX);
    op->OnCompleted([leaving] { engine::World::Current().Scenes().UnloadSceneAsync(leaving); });
}

}  // namespace game
