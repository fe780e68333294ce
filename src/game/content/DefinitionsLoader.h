// Reads every definitions file of the packaged data folder into one catalogue and checks the
// rules the game relies on. Bad data is refused with one ContentError naming the file, the
// asset and the field; a catalogue that loads is complete and consistent.
#pragma once

#include <filesystem>

#include "game/content/ContentError.h"
#include "game/content/Definitions.h"

namespace game {

// `dataDir` is the packaged data folder; the files are read from its "Definitions" folder.
Definitions LoadDefinitions(const std::filesystem::path& dataDir);

}  // namespace game
