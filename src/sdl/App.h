// One run of the game on the desktop: finds the data and save folders, installs the services,
// starts SDL, builds the world from the game's scenes and runs the window or the screenshot.
#pragma once

#include "sdl/Options.h"

namespace sdl {

// Returns the process exit code. What stops the game (a missing data folder, an unusable save
// folder, a bad data file) is printed and, in window mode, shown in a message box; then 1.
int RunGame(const Options& options);

// The data folder next to the running program.
std::filesystem::path DefaultDataFolder();

}  // namespace sdl
