/*
 * Measures text with SDL_ttf at whole pixel sizes and scales each answer to the size asked for,
 * keeping widths and line skips in two tables. Load fills the tables with entries not yet marked
 * as asked, Width and LineHeight mark those a layout uses, and Save writes the marked ones, so
 * labels no longer shown drop out of the file. The measuring methods are const yet change the
 * tables, the open fonts and the flags, and they take no lock.
 */
#include "sdl/SdlFontMetrics.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <system_error>

namespace sdl {

namespace {
constexpr std::size_t kMaxCachedWidths = 4096;

// Fonts open at whole pixel sizes; a fractional size is measured at the nearest one and scaled.
int PixelSize(float size) {
    // The floor of 1 also keeps callers from dividing by zero: size 0.3 rounds to 0, is measured
    // at 1 pixel and scaled by 0.3.
    return std::max(1, static_cast<int>(std::lround(size)));
}
}  // namespace

SdlFontMetrics::SdlFontMetrics(Fonts& fonts_) : fonts(fonts_) {}

// Opens a face on its first use and keeps it. The size is noted only once the font has taken it,
// so a failed change is tried again on the next call.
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
    // The separator keeps text and size apart: without it "Level 1" at 12 and "Level " at 112
    // would share the key "Level 112r".
    std::string key(text);
    key += '\x1f';
    key += std::to_string(pixels);
    key += bold ? 'b' : 'r';
    float width = 0;
    if (const auto found = widths.find(key); found != widths.end()) {
        found->second.asked = true;
        width = found->second.value;
    } else {
        int w = 0;
        int h = 0;
        // A view need not end in a zero byte, which the C call relies on.
        const std::string copy(text);
        if (TTF_SizeUTF8(Measuring(pixels, bold), copy.c_str(), &w, &h) == 0) {
            width = static_cast<float>(w);
        }
        // A full table is emptied in one go, and the labels still in use are measured again as
        // they are asked for.
        if (widths.size() >= kMaxCachedWidths) {
            widths.clear();
        }
        widths.emplace(std::move(key), Measure{width, true});
        measured = true;
    }
    // Size 17.6 is measured at 18, so a measured width of 90 comes back as 88.
    return width * size / static_cast<float>(pixels);
}

float SdlFontMetrics::LineHeight(float size) const {
    if (size <= 0) {
        return 0;
    }
    const int pixels = PixelSize(size);
    auto found = lineSkips.find(pixels);
    if (found == lineSkips.end()) {
        found = lineSkips
                    .emplace(pixels,
                             Measure{static_cast<float>(TTF_FontLineSkip(Measuring(pixels, false))),
                                     true})
                    .first;
        measured = true;
    }
    // An entry read by Load starts unmarked, and without this Save would leave it out.
    found->second.asked = true;
    return found->second.value * size / static_cast<float>(pixels);
}

namespace {
constexpr const char* kWidthsHeader = "torchdeep text measures 1";
}

// The file: the header line, the fonts' identity line, then one record a measure: "w", the
// width and the key's length on a line, then the key's bytes and a newline; "l", a pixel size
// and its line skip.
void SdlFontMetrics::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string header;
    std::string identity;
    if (!std::getline(in, header) || header != kWidthsHeader || !std::getline(in, identity) ||
        identity != fonts.TextFontsIdentity()) {
        return;
    }
    // Records go into local tables first, so a return halfway through a damaged file leaves the
    // tables in use as they were.
    std::unordered_map<std::string, Measure> readWidths;
    std::unordered_map<int, Measure> readSkips;
    std::string kind;
    while (in >> kind) {
        if (kind == "w") {
            float width = 0;
            std::size_t length = 0;
            // The key starts right after this newline and is read by its length, as a label may
            // itself hold blanks or line breaks.
            if (!(in >> width >> length) || in.get() != '\n' || length > 4096) {
                return;
            }
            std::string key(length, '\0');
            if (!in.read(key.data(), static_cast<std::streamsize>(length)) || in.get() != '\n') {
                return;
            }
            readWidths.emplace(std::move(key), Measure{width, false});
        } else if (kind == "l") {
            int pixels = 0;
            float skip = 0;
            if (!(in >> pixels >> skip)) {
                return;
            }
            readSkips.emplace(pixels, Measure{skip, false});
        } else {
            return;  // damaged: measure afresh
        }
    }
    if (readWidths.size() > kMaxCachedWidths) {
        return;
    }
    widths = std::move(readWidths);
    lineSkips = std::move(readSkips);
    loaded = widths.size() + lineSkips.size();
    measured = false;
}

void SdlFontMetrics::Save(const std::filesystem::path& file) const {
    std::size_t asked = 0;
    for (const auto& [key, width] : widths) {
        asked += width.asked ? 1 : 0;
    }
    for (const auto& [pixels, skip] : lineSkips) {
        asked += skip.asked ? 1 : 0;
    }
    // Marks are not taken back one by one, so with nothing newly measured an equal count means the
    // same entries. With 40 loaded and 35 asked for, the file is written again with 35.
    if (!measured && asked == loaded) {
        return;  // the same measures as were read
    }
    std::ostringstream out;
    // Nine significant digits bring a float back exactly.
    out.precision(9);
    out << kWidthsHeader << '\n' << fonts.TextFontsIdentity() << '\n';
    for (const auto& [key, width] : widths) {
        if (width.asked) {
            out << "w " << width.value << ' ' << key.size() << '\n' << key << '\n';
        }
    }
    for (const auto& [pixels, skip] : lineSkips) {
        if (skip.asked) {
            out << "l " << pixels << ' ' << skip.value << '\n';
        }
    }
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    // Written whole under another name first, so a crash never leaves half a table behind.
    const std::filesystem::path partial = file.string() + ".partial";
    {
        std::ofstream write(partial, std::ios::binary | std::ios::trunc);
        write << out.str();
        if (!write.flush()) {
            std::filesystem::remove(partial, error);
            return;
        }
    }
    // The partial file lies in the same folder, so the rename stays within one file system and
    // replaces the old table in one step.
    std::filesystem::rename(partial, file, error);
    if (error) {
        std::filesystem::remove(partial, error);
        return;
    }
    // Reached only after the rename, so a save that failed is tried again by the next call.
    measured = false;
    loaded = asked;
}

}  // namespace sdl
