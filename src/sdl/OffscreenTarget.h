// A frame buffer in memory with a software renderer on it: what screenshots, the renderer test
// and the frame benchmark draw into, with no display at all.
#pragma once

#include <filesystem>

#include "sdl/SdlHandles.h"

namespace sdl {

class OffscreenTarget {
public:
    // Throws std::runtime_error when the buffer or its renderer cannot be made.
    OffscreenTarget(int w, int h);

    SDL_Renderer* Renderer() const { return renderer.get(); }
    // What has been drawn so far, as ARGB8888.
    const SDL_Surface& Pixels();
    // 0xAARRGGBB at a pixel; 0 outside the buffer.
    Uint32 PixelAt(int x, int y);
    // Throws std::runtime_error naming the file when it cannot be written.
    void SavePng(const std::filesystem::path& file);

private:
    SurfacePtr surface;
    RendererPtr renderer;
};

}  // namespace sdl
