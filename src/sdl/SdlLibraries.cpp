#include "sdl/SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

namespace sdl {
namespace {

constexpr const char* kNoDisplay =
    "No display to open the window on (DISPLAY or WAYLAND_DISPLAY is not set or cannot be "
    "reached); --screenshot FILE runs without one";

// A window needs an X or Wayland display, unless SDL is told to use some other video driver;
// in the browser the page's canvas is the display.
#ifdef __EMSCRIPTEN__
bool HasDisplay() {
    return true;
}
#else
bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

bool HasDisplay() {
    return Set("DISPLAY") || Set("WAYLAND_DISPLAY") || Set("SDL_VIDEODRIVER");
}
#endif

}  // namespace

void SdlLibraries::PrepareOffscreen() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
}

SdlLibraries::SdlLibraries(Mode mode_) : mode(mode_) {
    if (mode == Mode::Offscreen) {
        PrepareOffscreen();
    }
    // Asked before SDL starts its video, which would otherwise speak first about what it misses.
    if (mode == Mode::Window && !HasDisplay()) {
        throw std::runtime_error(kNoDisplay);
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
        throw std::runtime_error(kNoDisplay);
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
