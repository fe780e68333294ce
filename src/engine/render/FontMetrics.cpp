#include "engine/render/FontMetrics.h"

namespace engine {

namespace {
const EstimatedFontMetrics estimate;
const FontMetrics* installed = nullptr;
}  // namespace

const FontMetrics& FontMetrics::Current() {
    return installed ? *installed : estimate;
}

void FontMetrics::Install(const FontMetrics* metrics) {
    installed = metrics;
}

float EstimatedFontMetrics::Width(std::string_view text, float size, bool bold) const {
    // Count code points, not bytes, so Cyrillic measures like Latin.
    float count = 0;
    for (const unsigned char c : text) {
        if ((c & 0xC0) != 0x80) {
            count += 1;
        }
    }
    return count * size * (bold ? 0.6f : 0.55f);
}

}  // namespace engine
