// Turns a sprite name from the data into pixels: SVG pictures rasterised at the size they are
// shown, PNG pictures decoded, and "emoji:1F480" names drawn from the colour emoji font.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/Assets.h"
#include "sdl/Fonts.h"
#include "sdl/RasterCache.h"
#include "sdl/SdlHandles.h"
#include "sdl/SvgBands.h"

namespace sdl {

class Pictures {
public:
    struct Size {
        int w = 0;
        int h = 0;
    };

    Pictures(std::filesystem::path dataFolder, Fonts& fonts);

    // The picture's own size: an SVG's declared size, a PNG's pixels, an emoji glyph's bitmap.
    // Nothing when the picture cannot be found or read.
    std::optional<Size> NaturalSize(const std::string& sprite);

    // The picture as an ARGB8888 surface for showing at `w` x `h` pixels. SVGs are rasterised at
    // exactly that size; bitmaps larger than that are averaged down to it (a plain stretch would
    // shimmer), smaller ones are returned as they are for the renderer to stretch. Null when the
    // picture cannot be found or read.
    SurfacePtr Load(const std::string& sprite, int w, int h);

    // Keeps large rasterised SVGs in `folder` between runs.
    void UseRasterCache(std::filesystem::path folder) { rasterCache.emplace(std::move(folder)); }

    // "1F9DF-200D-2642-FE0F" (after the "emoji:" prefix) as UTF-8; empty when malformed.
    static std::string EmojiText(std::string_view codes);

    static constexpr std::string_view kEmojiPrefix = "emoji:";

private:
    static std::optional<SvgSize> DeclaredSvgSize(const std::filesystem::path& file);
    SurfacePtr LoadSvg(const std::string& sprite, const std::filesystem::path& file, int w,
                       int h) const;
    static SurfacePtr RasteriseSvg(std::string_view text, int w, int h);
    SurfacePtr LoadEmoji(const std::string& sprite);

    engine::Assets assets;
    Fonts& fonts;
    std::map<std::string, std::optional<Size>> naturalSizes;
    std::optional<RasterCache> rasterCache;
};

// Averages `source` down to `w` x `h`, weighting colour by coverage so transparent edges do not
// darken. Returns an ARGB8888 surface; null when the sizes are not positive.
SurfacePtr AverageDown(SDL_Surface* source, int w, int h);

}  // namespace sdl
