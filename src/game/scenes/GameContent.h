// The authored definitions for the whole run, read once at start-up before any scene is built.
#pragma once

#include <filesystem>

#include "game/content/Definitions.h"

namespace game {

class GameContent {
public:
    // Reads and checks the definitions of the data folder; throws ContentError on bad data.
    static void Load(const std::filesystem::path& dataDir);
    static bool Loaded();
    static Definitions& Get();
    static void Unload();
};

}  // namespace game
