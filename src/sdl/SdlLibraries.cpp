#include "sdl/SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

namespace sdl {

void SdlLibraries::PrepareOffscreen() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
}

SdlLibraries::SdlLibraries(Mode mode_) : mode(mode_) {
    if (mode == Mode::Offscreen) {
        PrepareOffscreen();
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // No timer subsystem: the game sets no SDL timers, and starting one spends a few
    // milliseconds of the first frame on a timer thread and its priority.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("Cannot start SDL: ") + SDL_GetError());
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view name = driver ? driver : "";
    if (mode == Mode::Window && (name == "offscreen" || name == "dummy" || name.empty())) {
        SDL_Quit();
        throw std::runtime_error(
            "No display to open the window on (DISPLAY or WAYLAND_DISPLAY is not set or cannot "
            "be reached); --screenshot FILE runs without one");
    }
    if (TTF_Init() != 0) {
        const std::string reason = TTF_GetError();
        SDL_Quit();
        throw std::runtime_error("Cannot start the font library: " + reason);
    }
    IMG_Init(IMG_INIT_PNG);
}

SdlLibraries::~SdlLibraries() {
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
}

}  // namespace sdl
