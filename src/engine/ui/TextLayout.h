// Lays parsed rich-text runs out in a box: word wrap within the width, explicit line breaks,
// alignment, line spacing and best-fit shrinking. Drawing and link lookup use the same result,
// so a tap finds exactly the words it sees.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/FontMetrics.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

struct TextSettings {
    float fontSize = 40;
    Color color = Color::White();
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1;  // multiplier of the font's line height
    bool bestFit = false;   // shrink from maxSize down to minSize until the text fits
    float minSize = 10;
    float maxSize = 40;
    bool operator==(const TextSettings&) const = default;
};

struct LaidOutRun {
    std::string text;
    Rect box;  // in the layout box, y down: left, top of its line, width, line height
    float size = 0;
    bool bold = false;
    Color color;
    std::string link;
};

struct TextLayoutResult {
    std::vector<LaidOutRun> runs;
    float fontSize = 0;      // the base size used (after best fit)
    float width = 0;         // widest line
    float height = 0;        // all lines
    bool brokeWord = false;  // a word had to be cut between characters
};

class TextLayout {
public:
    static TextLayoutResult Layout(const std::vector<RichRun>& runs, const TextSettings& settings,
                                   Vec2 box, const FontMetrics& metrics);
    // The link under `point` (layout-box units), or empty.
    static std::string LinkAt(const TextLayoutResult& layout, Vec2 point);
};

}  // namespace engine
