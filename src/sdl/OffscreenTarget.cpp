#include "sdl/OffscreenTarget.h"

#include <SDL_image.h>

#include <stdexcept>
#include <string>

namespace sdl {

OffscreenTarget::OffscreenTarget(int w, int h)
    : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {
    if (!surface) {
        throw std::runtime_error(std::string("Cannot make an offscreen frame: ") + SDL_GetError());
    }
    renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) {
        throw std::runtime_error(std::string("Cannot make a software renderer: ") + SDL_GetError());
    }
}

const SDL_Surface& OffscreenTarget::Pixels() {
    // Drawing may still be queued inside the renderer.
    SDL_RenderFlush(renderer.get());
    return *surface;
}

Uint32 OffscreenTarget::PixelAt(int x, int y) {
    const SDL_Surface& pixels = Pixels();
    if (x < 0 || y < 0 || x >= pixels.w || y >= pixels.h) {
        return 0;
    }
    const auto* row =
        static_cast<const Uint8*>(pixels.pixels) + static_cast<std::ptrdiff_t>(y) * pixels.pitch;
    return reinterpret_cast<const Uint32*>(row)[x];
}

void OffscreenTarget::SavePng(const std::filesystem::path& file) {
    Pixels();
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error("Cannot write the screenshot " + file.string() + ": " +
                                 IMG_GetError());
    }
}

}  // namespace sdl
