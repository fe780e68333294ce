// The game's entry into the engine: registers its scenes with the world and names the first.
#pragma once

namespace engine {
class World;
}

namespace game {

// Registers every scene builder of the game and returns the index of the scene to load first.
int RegisterScenes(engine::World& world);

// Makes the coming start open floor `floor` of dungeon `dungeon` (0-based, as saved) straight
// away, skipping the menu and the tutorial.
void StartOnFloor(int dungeon, int floor);

// Ends this run of the game so that it starts again from its loading screen, with every
// manager read afresh from the store: after the progress was started over or the language
// changed. The front end asks TakeRestartRequest() when its loop ends.
void RequestRestart();
// True once after RequestRestart.
bool TakeRestartRequest();

}  // namespace game
