// The authored definitions for the whole run, read once at start-up before any scene is built.
#pragma once

#include "game/content/Definitions.h"

namespace engine {
class Assets;
}

namespace game {

class GameContent {
public:
    // Reads and checks the definitions of the packaged data; throws ContentError on bad data.
    static void Load(const engine::Assets& assets);
    static bool Loaded();
    static Definitions& Get();
    static void Unload();
};

}  // namespace game
