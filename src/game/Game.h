// The game's entry into the engine: registers its scenes with the world and names the first.
#pragma once

namespace engine {
class World;
}

namespace game {

// Registers every scene builder of the game and returns the index of the scene to load first.
int RegisterScenes(engine::World& world);

}  // namespace game
