/*
 * Measures text with SDL_ttf at whole pixel sizes and scales the result to the fractional size
 * asked for. Widths are cached by text, pixel size and face, and both measurements share one
 * lazily opened font per face.
 */
#include "sdl/SdlFontMetrics.h"

#include <cmath>

namespace sdl {

namespace {
constexpr std::size_t kMaxCachedWidths = 4096;

// Fonts open at whole pixel sizes; a fractional size is measured at the nearest one and scaled.
int PixelSize(float size) {
    // A size such as 0.3 rounds to 0, which could not serve as a font size or divisor.
    return std::max(1, static_cast<int>(std::lround(size)));
}
}  // namespace

SdlFontMetrics::SdlFontMetrics(Fonts& fonts_) : fonts(fonts_) {}

// The returned font is shared: a later call for the same face may change its size, so use it at
// once. The size is recorded only after it was set, so a failed change is tried again.
TTF_Font* SdlFontMetrics::Measuring(int pixels, bool bold) const {
    const int face = bold ? 1 : 0;
    if (!measuring[face]) {
        measuring[face] = fonts.OpenForMeasuring(bold);
    }
    if (measuringSize[face] != pixels && TTF_SetFontSize(measuring[face].get(), pixels) == 0) {
        measuringSize[face] = pixels;
    }
    return measuring[face].get();
}

float SdlFontMetrics::Width(std::string_view text, float size, bool bold) const {
    if (text.empty() || size <= 0) {
        return 0;
    }
    const int pixels = PixelSize(size);
    std::string key(text);
    // Without the separator "1" at 12 pixels and "11" at 2 would share the key "112r".
    key += '\x1f';
    key += std::to_string(pixels);
    key += bold ? 'b' : 'r';
    float width = 0;
    if (const auto found = widths.find(key); found != widths.end()) {
        width = found->second;
    } else {
        int w = 0;
        int h = 0;
        // A string_view need not end in a null character, which SDL_ttf needs.
        const std::string copy(text);
        if (TTF_SizeUTF8(Measuring(pixels, bold), copy.c_str(), &w, &h) == 0) {
            width = static_cast<float>(w);
        }
        if (widths.size() >= kMaxCachedWidths) {
            widths.clear();
        }
        widths.emplace(std::move(key), width);
    }
    // Size 14.4 is measured at 14, so a width of 70 becomes 70 * 14.4 / 14 = 72.
    return width * size / static_cast<float>(pixels);
}

float SdlFontMetrics::LineHeight(float size) const {
    if (size <= 0) {
        return 0;
    }
    const int pixels = PixelSize(size);
    const float skip = static_cast<float>(TTF_FontLineSkip(Measuring(pixels, false)));
    return skip * size / static_cast<float>(pixels);
}

}  // namespace sdl
