#include "sdl/Screenshot.h"

#include <cmath>

#include "sdl/DrawListRenderer.h"
#include "sdl/OffscreenTarget.h"

namespace sdl {

void TakeScreenshot(const ScreenshotSettings& settings, FrameHost& host,
                    const std::filesystem::path& dataFolder, Fonts& fonts) {
    constexpr float kFrame = 1.0f / 60;
    OffscreenTarget target(settings.width, settings.height);
    DrawListRenderer drawer(target.Renderer(), dataFolder, fonts);
    host.ScreenChanged(settings.width, settings.height);
    // Counting whole frames, not adding up floats, makes the same option give the same frame.
    const long frames = std::lround(std::max(settings.seconds, 0.0f) / kFrame);
    for (long i = 0; i < frames && !host.QuitRequested(); ++i) {
        host.Step(kFrame);
    }
    engine::DrawList list;
    host.Build(list);
    drawer.Draw(list);
    target.SavePng(settings.file);
}

}  // namespace sdl
