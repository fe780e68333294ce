/*
 * Loads a sprite by the form of its name: the emoji prefix leads to the font, an .svg ending to
 * the rasteriser, and other names to SDL_image. Surfaces are brought to ARGB8888 on the way, which
 * the averaging and the raster cache rely on. SVGs pass through the optional disk cache before
 * being drawn, while oversized bitmaps and glyphs go through AverageDown. A width or height of 0
 * asks for the picture unfitted, and NaturalSize uses that when it has to load a picture to
 * measure it, remembering the answer by sprite name.
 */
#include "sdl/Pictures.h"

#include <SDL_image.h>

#include <algorithm>
#include <charconv>
#include <string_view>
#include <thread>
#include <vector>

#include "sdl/SvgBands.h"

namespace sdl {

namespace {

// More bands than this gain little: each one parses the whole picture again.
constexpr unsigned kMostBands = 4;

// Only `text` is lowered, so `ending` must be given in lower case: ".svg" matches "PANEL.SVG". The
// lambda takes unsigned char because tolower is undefined for negative values.
bool EndsWith(std::string_view text, std::string_view ending) {
    if (text.size() < ending.size()) {
        return false;
    }
    std::string lower(text.substr(text.size() - ending.size()));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == ending;
}

// Leading bits go into the first byte and six bits into each one after: U+1F480 becomes F0 9F 92
// 80. The range is not checked here; EmojiText has refused surrogates and codes past 0x10FFFF
// beforehand.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Null goes straight through, so a loader's result can be wrapped without a test; a failed
// conversion also gives null.
SurfacePtr ToArgb(SurfacePtr surface) {
    if (!surface || surface->format->format == SDL_PIXELFORMAT_ARGB8888) {
        return surface;
    }
    return SurfacePtr(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

}  // namespace

Pictures::Pictures(std::filesystem::path dataFolder, Fonts& fonts_)
    : assets(std::move(dataFolder)), fonts(fonts_) {}

std::string Pictures::EmojiText(std::string_view codes) {
    std::string text;
    while (!codes.empty()) {
        const std::size_t dash = codes.find('-');
        const std::string_view part = codes.substr(0, dash);
        std::uint32_t code = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), code, 16);
        // An empty part comes from a leading or doubled dash. Surrogates and codes past 0x10FFFF
        // have no valid UTF-8 form.
        if (part.empty() || error != std::errc() || end != part.data() + part.size() ||
            code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return {};
        }
        AppendUtf8(text, static_cast<char32_t>(code));
        codes = dash == std::string_view::npos ? std::string_view() : codes.substr(dash + 1);
        // A trailing dash, as in "1F9DF-", leaves nothing to read, so the loop would end and
        // accept the text if this did not refuse it.
        if (dash != std::string_view::npos && codes.empty()) {
            return {};
        }
    }
    return text;
}

std::optional<Pictures::Size> Pictures::NaturalSize(const std::string& sprite) {
    // Failures are stored too, as an empty optional, so an unreadable picture is tried once.
    // Entries are not dropped here, and a file changed later keeps its first answer.
    if (const auto found = naturalSizes.find(sprite); found != naturalSizes.end()) {
        return found->second;
    }
    std::optional<Size> size;
    // An SVG states its size in its root: reading it spares drawing the whole picture to learn it.
    if (EndsWith(sprite, ".svg") && assets.Exists(sprite)) {
        if (const auto declared = DeclaredSvgSize(assets.FullPath(sprite))) {
            size = Size{declared->w, declared->h};
            naturalSizes.emplace(sprite, size);
            return size;
        }
    }
    // Also reached by an SVG whose size could not be read from its text; 0 x 0 leaves the picture
    // at its own size.
    if (const SurfacePtr surface = Load(sprite, 0, 0)) {
        size = Size{surface->w, surface->h};
    }
    naturalSizes.emplace(sprite, size);
    return size;
}

SurfacePtr Pictures::Load(const std::string& sprite, int w, int h) {
    if (sprite.starts_with(kEmojiPrefix)) {
        SurfacePtr glyph = LoadEmoji(sprite);
        if (glyph && w > 0 && h > 0 && (glyph->w > w || glyph->h > h)) {
            // Each axis shrinks on its own and is never enlarged: a 200x50 glyph asked for at
            // 100x80 becomes 100x50. Bitmaps below follow the same rule.
            return AverageDown(glyph.get(), std::min(w, glyph->w), std::min(h, glyph->h));
        }
        return glyph;
    }
    if (!assets.Exists(sprite)) {
        return nullptr;
    }
    const std::filesystem::path file = assets.FullPath(sprite);
    if (EndsWith(sprite, ".svg")) {
        return LoadSvg(sprite, file, w, h);
    }
    SurfacePtr bitmap = ToArgb(SurfacePtr(IMG_Load(file.c_str())));
    if (bitmap && w > 0 && h > 0 && (bitmap->w > w || bitmap->h > h)) {
        return AverageDown(bitmap.get(), std::min(w, bitmap->w), std::min(h, bitmap->h));
    }
    return bitmap;
}

std::optional<SvgSize> Pictures::DeclaredSvgSize(const std::filesystem::path& file) {
    std::size_t size = 0;
    void* const text = SDL_LoadFile(file.c_str(), &size);
    if (!text) {
        return std::nullopt;
    }
    // The view points into the loaded buffer, so the buffer is freed only after the size has been
    // read.
    const auto declared = SvgDeclaredSize(std::string_view(static_cast<const char*>(text), size));
    SDL_free(text);
    return declared;
}

SurfacePtr Pictures::LoadSvg(const std::string& sprite, const std::filesystem::path& file, int w,
                             int h) const {
    // The file is read even when a cached copy exists, because its content is part of the cache
    // key. `content` borrows this buffer, which therefore has to outlive both Find and Store.
    std::size_t size = 0;
    void* const text = SDL_LoadFile(file.c_str(), &size);
    if (!text) {
        return nullptr;
    }
    const std::string_view content(static_cast<const char*>(text), size);
    SurfacePtr kept =
        rasterCache && w > 0 && h > 0 ? rasterCache->Find(sprite, content, w, h) : nullptr;
    if (!kept) {
        kept = RasteriseSvg(content, w, h);
        // Store files a copy under the surface's own size, while Find asks for w x h. A surface of
        // another size would be stored where this request could not find it.
        if (kept && rasterCache && kept->w == w && kept->h == h) {
            rasterCache->Store(sprite, content, *kept);
        }
    }
    SDL_free(text);
    return kept;
}

SurfacePtr Pictures::RasteriseSvg(std::string_view text, int w, int h) {
    // Backdrops are split across cores; small pictures are not worth the threads.
    const unsigned cores = std::thread::hardware_concurrency();
    // The product is formed as long, and hardware_concurrency may return 0, which the clamp lifts
    // to 1. With 8 cores, 540x960 (518400 pixels, above the limit of 65536) uses 4 bands, while
    // 200x200 uses one.
    const int bands = static_cast<long>(w) * h >= RasterCache::kSmallestKept
                          ? static_cast<int>(std::clamp(cores, 1u, kMostBands))
                          : 1;
    SurfacePtr surface = ToArgb(RasteriseSvgInBands(text, w, h, bands));
    // The loader keeps the picture's proportions inside the box; the caller asked for the box.
    if (surface && w > 0 && h > 0 && (surface->w != w || surface->h != h)) {
        SurfacePtr exact(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
        if (exact) {
            // Blending would multiply the colours by their alpha onto the empty target and darken
            // soft edges; with it off, the pixels are scaled with their alpha intact.
            SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
            SDL_BlitScaled(surface.get(), nullptr, exact.get(), nullptr);
            return exact;
        }
    }
    // If the exact surface could not be made, the picture is returned at the size it was drawn,
    // and LoadSvg then leaves it out of the cache.
    return surface;
}

SurfacePtr Pictures::LoadEmoji(const std::string& sprite) {
    const std::string text = EmojiText(std::string_view(sprite).substr(kEmojiPrefix.size()));
    TTF_Font* const font = fonts.Emoji();
    if (text.empty() || !font) {
        return nullptr;
    }
    // The first code point decides whether the font has the emoji at all; a missing glyph would
    // otherwise come out as an empty box.
    std::uint32_t first = 0;
    // Parsing stops at the first dash, leaving just the first code. The result needs no check,
    // since EmojiText has already accepted the whole sequence.
    std::from_chars(sprite.data() + kEmojiPrefix.size(), sprite.data() + sprite.size(), first, 16);
    if (!TTF_GlyphIsProvided32(font, first)) {
        return nullptr;
    }
    const SDL_Color white{255, 255, 255, 255};
    SurfacePtr glyph = ToArgb(SurfacePtr(TTF_RenderUTF8_Blended(font, text.c_str(), white)));
    // Without text shaping a joined sequence comes out as its parts side by side; the first
    // part alone is the better picture then.
    if (glyph && glyph->w > glyph->h * 3 / 2) {
        std::string firstOnly;
        AppendUtf8(firstOnly, static_cast<char32_t>(first));
        glyph = ToArgb(SurfacePtr(TTF_RenderUTF8_Blended(font, firstOnly.c_str(), white)));
    }
    return glyph;
}

// Each target pixel averages a box of source pixels. Going from 10 wide to 4, the boxes start at
// 0, 2, 5 and 7 and each ends where the next begins, so no source pixel is skipped or counted
// twice.
SurfacePtr AverageDown(SDL_Surface* source, int w, int h) {
    if (!source || w <= 0 || h <= 0) {
        return nullptr;
    }
    // Owns the converted copy for the rest of the function, because `source` is then pointed at
    // it.
    SurfacePtr converted;
    if (source->format->format != SDL_PIXELFORMAT_ARGB8888) {
        converted.reset(SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0));
        if (!converted) {
            return nullptr;
        }
        source = converted.get();
    }
    SurfacePtr result(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!result) {
        return nullptr;
    }
    SDL_LockSurface(source);
    const auto* const in = static_cast<const std::uint8_t*>(source->pixels);
    auto* const out = static_cast<std::uint8_t*>(result->pixels);
    for (int y = 0; y < h; ++y) {
        const int y0 = y * source->h / h;
        // Keeps the box at least one pixel high when the target is taller than the source; x1 does
        // the same for the width.
        const int y1 = std::max(y0 + 1, (y + 1) * source->h / h);
        for (int x = 0; x < w; ++x) {
            const int x0 = x * source->w / w;
            const int x1 = std::max(x0 + 1, (x + 1) * source->w / w);
            std::uint64_t a = 0, r = 0, g = 0, b = 0;
            for (int sy = y0; sy < y1; ++sy) {
                const auto* row = reinterpret_cast<const std::uint32_t*>(
                    in + static_cast<std::ptrdiff_t>(sy) * source->pitch);
                for (int sx = x0; sx < x1; ++sx) {
                    const std::uint32_t p = row[sx];
                    const std::uint32_t pa = p >> 24;
                    a += pa;
                    r += std::uint64_t{(p >> 16) & 0xFF} * pa;
                    g += std::uint64_t{(p >> 8) & 0xFF} * pa;
                    b += std::uint64_t{p & 0xFF} * pa;
                }
            }
            const std::uint64_t count =
                static_cast<std::uint64_t>(y1 - y0) * static_cast<std::uint64_t>(x1 - x0);
            std::uint32_t pixel = 0;
            // Alpha is divided by the pixel count, colour by the summed alpha. One opaque red
            // pixel among three clear ones gives alpha 255 / 4 = 63 and red 65025 / 255 = 255,
            // still full red. A wholly clear box stays 0, which also avoids dividing by zero.
            if (a > 0) {
                pixel = static_cast<std::uint32_t>((a / count) << 24 | (r / a) << 16 |
                                                   (g / a) << 8 | (b / a));
            }
            reinterpret_cast<std::uint32_t*>(out + static_cast<std::ptrdiff_t>(y) *
                                                       result->pitch)[x] = pixel;
        }
    }
    SDL_UnlockSurface(source);
    return result;
}

}  // namespace sdl
