// Text measured with the very fonts the renderer draws with, so lines the engine wraps and links
// it finds under a tap match the pixels on screen.
#pragma once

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

private:
    // The font of one face set to `pixels`.
    TTF_Font* Measuring(int pixels, bool bold) const;

    Fonts& fonts;
    mutable FontPtr measuring[2];
    mutable int measuringSize[2] = {0, 0};
    // Labels are measured again every layout; the answers are kept, within a bound.
    mutable std::unordered_map<std::string, float> widths;
};

}  // namespace sdl
