/*
 * Draws into a 32-bit surface in memory through SDL's software renderer, then reads the pixels
 * back or saves them as a PNG. Both ways out go through Pixels, which makes the renderer finish
 * its queued work first. Failures to create, encode or save are thrown as exceptions.
 */
#include "sdl/OffscreenTarget.h"

#include <SDL_image.h>

#include <stdexcept>
#include <string>

#include "sdl/WholeFile.h"

namespace sdl {

OffscreenTarget::OffscreenTarget(int w, int h)
    : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {
    if (!surface) {
        throw std::runtime_error(std::string("Cannot make an offscreen frame: ") + SDL_GetError());
    }
    // The renderer draws on the surface without owning it; being declared after it, the renderer
    // is destroyed first.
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
    // The pitch is in bytes and can exceed four times the width, so the row is found with byte
    // arithmetic before the cast to 32-bit pixels.
    const auto* row =
        static_cast<const Uint8*>(pixels.pixels) + static_cast<std::ptrdiff_t>(y) * pixels.pitch;
    return reinterpret_cast<const Uint32*>(row)[x];
}

namespace {

// Encoded whole in memory through a stream that appends to a string, so nothing reaches the
// disk until the whole picture is there.
std::string EncodePng(SDL_Surface& surface) {
    std::string bytes;
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) {
        throw std::runtime_error(std::string("Cannot encode the screenshot: ") + SDL_GetError());
    }
    stream->type = SDL_RWOPS_UNKNOWN;
    // A lambda without captures is needed to fit SDL's C function pointer, so the string travels
    // in `hidden`. SDL expects the number of objects written, not bytes, hence `count`.
    stream->write = [](SDL_RWops* s, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(s->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream->close = [](SDL_RWops* s) {
        SDL_FreeRW(s);
        return 0;
    };
    stream->hidden.unknown.data1 = &bytes;
    // The final 1 makes SDL_image close the stream, which frees it through the close function
    // above; `bytes` is a local and outlives it.
    const int status = IMG_SavePNG_RW(&surface, stream, 1);
    if (status != 0 || bytes.empty()) {
        throw std::runtime_error(std::string("Cannot encode the screenshot: ") + IMG_GetError());
    }
    return bytes;
}

}  // namespace

void OffscreenTarget::SavePng(const std::filesystem::path& file) {
    // Called only for its flush, so the encoder sees everything drawn so far.
    Pixels();
    try {
        WriteWholeFile(file, EncodePng(*surface));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(std::string("The screenshot was not saved. ") + error.what());
    }
}

}  // namespace sdl
