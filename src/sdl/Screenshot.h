// The offscreen screenshot: runs the game for a set stretch of game time in even 1/60 s frames,
// as fast as the machine allows, and writes the last frame as a PNG. No display, no sound.
#pragma once

#include <filesystem>

#include "sdl/Fonts.h"
#include "sdl/FrameHost.h"

namespace sdl {

struct ScreenshotSettings {
    std::filesystem::path file;
    float seconds = 3;
    int width = 540;
    int height = 960;
};

// Throws std::runtime_error when the frame cannot be made or the file cannot be written.
void TakeScreenshot(const ScreenshotSettings& settings, FrameHost& host,
                    const std::filesystem::path& dataFolder, Fonts& fonts);

}  // namespace sdl
