// Rasterises a large SVG picture in horizontal bands on several threads: a full-screen backdrop
// drawn afresh (a first start, a new window size) takes tens of milliseconds on one core, and the
// screen waits for it. Each band is the same picture with its view moved down, so the pixels are
// those of one whole rasterisation but for the image library's own rounding along long edges
// (a fifth of a pixel at most).
#pragma once

#include <optional>
#include <string_view>

#include "sdl/SdlHandles.h"

namespace sdl {

// `svg` (the file's text) rasterised to fit `w` x `h` as the image library does it, in up to
// `bands` bands drawn at once. Pictures whose root the bands cannot be cut from (sizes in other
// units, an aspect-ratio rule, a view of another shape) are drawn whole. Null when unreadable.
SurfacePtr RasteriseSvgInBands(std::string_view svg, int w, int h, int bands);

struct SvgSize {
    int w = 0;
    int h = 0;
};

// The size the image library gives `svg` when asked for no particular size, read from the root's
// plain `width` and `height` (rounded up, as the library does) without drawing anything. Nothing
// when the root gives them in other units or not at all: only drawing tells then.
std::optional<SvgSize> SvgDeclaredSize(std::string_view svg);

}  // namespace sdl
