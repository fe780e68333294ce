// One run of the game on the desktop: finds the data and save folders, installs the services,
// starts SDL, builds the world from the game's scenes and runs the window or the screenshot.
#pragma once

#include "sdl/Options.h"

namespace sdl {

// Returns the process exit code. Start-up failures throw with a message naming what is wrong
// (a missing data folder, an unusable save folder, a bad data file); main prints it.
int RunGame(const Options& options);

// The data folder next to the running program.
std::filesystem::path DefaultDataFolder();

}  // namespace sdl
