/*
 * Opens fonts through SDL_ttf and keeps them for reuse. Text searches, reorders and trims one list
 * of open text fonts, while the emoji font is opened on first request and held apart. A measuring
 * font bypasses both and belongs to its caller.
 */
#include "sdl/Fonts.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

namespace sdl {

Fonts::Fonts(FontFiles files_) : files(std::move(files_)) {
    // Both weights stay in the list afterwards, so the first request at size 32 opens nothing.
    for (const bool bold : {false, true}) {
        Text(32, bold);
    }
}

FontPtr Fonts::Open(const std::filesystem::path& file, int pixelSize) const {
    return FontPtr(TTF_OpenFont(file.c_str(), pixelSize));
}

TTF_Font* Fonts::Text(int pixelSize, bool bold) {
    const int size = std::clamp(pixelSize, 1, 512);
    // The lowest bit holds the weight, so keys never collide: size 32 gives 64 regular and 65
    // bold.
    const std::uint32_t key = static_cast<std::uint32_t>(size) * 2 + (bold ? 1 : 0);
    for (auto open = textFonts.begin(); open != textFonts.end(); ++open) {
        if (open->first == key) {
            // Splicing relinks the node without moving the font, so `open` still points to it on
            // the next line.
            textFonts.splice(textFonts.begin(), textFonts, open);
            return open->second.get();
        }
    }
    const std::filesystem::path& file = bold ? files.bold : files.regular;
    FontPtr font = Open(file, size);
    if (!font) {
        throw std::runtime_error("Cannot open the font " + file.string() + ": " + TTF_GetError());
    }
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    textFonts.emplace_front(key, std::move(font));
    // Trimming after the insert drops the least recently used font, never the new one at the
    // front.
    if (textFonts.size() > kMaxOpenFonts) {
        textFonts.pop_back();
    }
    return textFonts.front().second.get();
}

FontPtr Fonts::OpenForMeasuring(bool bold) const {
    const std::filesystem::path& file = bold ? files.bold : files.regular;
    FontPtr font = Open(file, 32);
    if (!font) {
        throw std::runtime_error("Cannot open the font " + file.string() + ": " + TTF_GetError());
    }
    // Same hinting as in Text, since hinting can change glyph widths.
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    return font;
}

std::string Fonts::TextFontsIdentity() const {
    std::string identity;
    for (const std::filesystem::path& file : {files.regular, files.bold}) {
        std::error_code error;
        const auto bytes = std::filesystem::file_size(file, error);
        const auto changed = std::filesystem::last_write_time(file, error);
        const auto since = static_cast<long long>(changed.time_since_epoch().count());
        identity += file.string() + ' ' +
                    std::to_string(error ? 0ull : static_cast<unsigned long long>(bytes)) + ' ' +
                    std::to_string(error ? 0ll : since) + ';';
    }
    return identity;
}

TTF_Font* Fonts::Emoji() {
    if (!emojiTried) {
        // Set before opening, so a failed open is not retried on each call.
        emojiTried = true;
        emoji = Open(files.emoji, kEmojiStrikeSize);
    }
    return emoji.get();
}

}  // namespace sdl
