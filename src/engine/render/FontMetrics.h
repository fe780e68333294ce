// Measures text so the engine can lay it out (wrap lines, place runs, find the link under a
// tap). The front end installs one built on the real fonts; headless runs use an estimate.
#pragma once

#include <string_view>

namespace engine {

class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    // Width in pixels of `text` (UTF-8) at `size` pixels.
    virtual float Width(std::string_view text, float size, bool bold) const = 0;
    // Height of one line at `size` pixels.
    virtual float LineHeight(float size) const { return size * 1.2f; }

    // The metrics in use; never null (an estimate until a front end installs its own).
    static const FontMetrics& Current();
    static void Install(const FontMetrics* metrics);  // nullptr restores the estimate
};

// Average-width estimate, deterministic, used where no font is loaded (tests, headless).
class EstimatedFontMetrics : public FontMetrics {
public:
    float Width(std::string_view text, float size, bool bold) const override;
};

}  // namespace engine
