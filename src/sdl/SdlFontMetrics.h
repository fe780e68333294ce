// Text measured with the very fonts the renderer draws with, so lines the engine wraps and links
// it finds under a tap match the pixels on screen.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/FontMetrics.h"
#include "sdl/Fonts.h"

namespace sdl {

class SdlFontMetrics final : public engine::FontMetrics {
public:
    explicit SdlFontMetrics(Fonts& fonts);

    float Width(std::string_view text, float size, bool bold) const override;
    float LineHeight(float size) const override;

    // Keeps what was measured in `file` between runs, so a start lays out its first screens
    // without asking the fonts (measuring a screen's labels at their sizes takes milliseconds).
    // The file names the font files it was measured with: for other fonts, or damaged, it is
    // ignored. Best effort: a file that cannot be read or written only means measuring again.
    void Load(const std::filesystem::path& file);
    // Keeps the measures asked for since the load (a start's first screens, when saved as
    // they are up); writes only when they differ from what was loaded.
    void Save(const std::filesystem::path& file) const;

private:
    // The font of one face set to `pixels`.
    TTF_Font* Measuring(int pixels, bool bold) const;

    Fonts& fonts;
    mutable FontPtr measuring[2];
    mutable int measuringSize[2] = {0, 0};
    // Labels are measured again every layout; the answers are kept, within a bound.
    struct Measure {
        float value = 0;
        bool asked = false;  // since the load
    };
    mutable std::unordered_map<std::string, Measure> widths;
    mutable std::unordered_map<int, Measure> lineSkips;  // by pixel size
    mutable bool measured = false;                       // something new since the load
    mutable std::size_t loaded = 0;                      // measures in the file
};

}  // namespace sdl
