// Keeps large rasterised vector pictures on disk between runs, so a start does not spend its
// first frame rasterising backdrops it drew the time before. Best effort: any fault in the cache
// only means the picture is rasterised again.
#pragma once

#include <filesystem>

#include "sdl/SdlHandles.h"

namespace sdl {

class RasterCache {
public:
    // Pictures with fewer pixels than this are quick to rasterise and are not kept.
    static constexpr int kSmallestKept = 256 * 256;

    explicit RasterCache(std::filesystem::path folder) : folder(std::move(folder)) {}

    // The kept pixels of `source` at `w` x `h`, when they were kept from the same file.
    SurfacePtr Find(const std::filesystem::path& source, int w, int h) const;
    // Keeps an ARGB8888 surface for `source` at its size, replacing older copies of it.
    void Store(const std::filesystem::path& source, const SDL_Surface& pixels) const;

private:
    std::filesystem::path Entry(const std::filesystem::path& source, int w, int h) const;

    std::filesystem::path folder;
};

}  // namespace sdl
