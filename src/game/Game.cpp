#include "game/Game.h"

#include "engine/core/World.h"

namespace game {

int RegisterScenes(engine::World& world) {
    // The loading scene gets its contents with the loading flow; until then it is empty.
    world.Scenes().Register(0, "Loading", [](engine::Scene&) {});
    return 0;
}

}  // namespace game
