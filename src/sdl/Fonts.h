// The fonts the front end draws and measures with: DejaVu Sans (regular and bold) for Latin and
// Cyrillic text, opened at each pixel size in use, and Noto Color Emoji for emoji pictures.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <list>
#include <string>
#include <utility>

#include "sdl/SdlHandles.h"

namespace sdl {

// Where the font files are; the defaults are the system's.
struct FontFiles {
    std::filesystem::path regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::filesystem::path bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    std::filesystem::path emoji = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
};

class Fonts {
public:
    // Checks that the text fonts open; throws std::runtime_error naming the file otherwise. A
    // missing emoji font only turns emoji pictures into placeholders. TTF must be initialised.
    explicit Fonts(FontFiles files = FontFiles());

    // The text font at `pixelSize` (clamped to 1..512). Never null; valid until the next call.
    TTF_Font* Text(int pixelSize, bool bold);
    // A text font of its own for measuring at changing sizes (TTF_SetFontSize), so measuring
    // many sizes does not open the font file again for each. Never null.
    FontPtr OpenForMeasuring(bool bold) const;
    // The emoji font at its one bitmap size, or null when it could not be opened.
    TTF_Font* Emoji();

    // Names the text fonts' files as they are now (path, size, time of change), so what was
    // measured with them can be known for theirs later.
    std::string TextFontsIdentity() const;

    // The one size the colour emoji font carries its bitmaps at.
    static constexpr int kEmojiStrikeSize = 109;

    // Text fonts open at this many sizes at most, each with its glyphs cached: a tween of a
    // text's size passes through many, and texts once drawn are kept as pictures anyway.
    static constexpr std::size_t kMaxOpenFonts = 8;
    std::size_t OpenTextFonts() const { return textFonts.size(); }

private:
    FontPtr Open(const std::filesystem::path& file, int pixelSize) const;

    FontFiles files;
    // The text fonts open, the most recently used first, by size and weight.
    std::list<std::pair<std::uint32_t, FontPtr>> textFonts;
    FontPtr emoji;
    bool emojiTried = false;
};

}  // namespace sdl
