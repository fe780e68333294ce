// Reads every definitions file of the packaged data folder into one catalogue and checks the
// rules the game relies on. Bad data is refused with one ContentError naming the file, the
// asset and the field; a catalogue that loads is complete and consistent.
#pragma once

#include <filesystem>

#include "game/content/ContentError.h"
#include "game/content/Definitions.h"

namespace engine {
class Assets;
}

namespace game {

// Reads the fixed list of files of the data folder's "Definitions" folder through `assets`, the
// one reader of packaged data.
Definitions LoadDefinitions(const engine::Assets& assets);
// The same for a data folder on disk (tools, tests, benchmarks).
Definitions LoadDefinitions(const std::filesystem::path& dataDir);

}  // namespace game
