// Rich-text markup of labels, parsed into runs of one style: <color=red>, <color=#50CDF3> or
// #RRGGBBAA, <b>, <size=N> or <size=N%>, <link="id"> or <link=id>, each closed by its </tag>.
// Tags nest; an unclosed tag lasts to the end; a closing tag with nothing open is dropped;
// anything else in angle brackets is shown as written.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct RichRun {
    std::string text;
    std::optional<Color> color;  // none: the label's own colour
    bool bold = false;
    float size = 0;       // 0: the label's size
    float sizeScale = 1;  // from percentage sizes, applied after `size`
    std::string link;     // empty outside links

    bool SameStyle(const RichRun& o) const {
        return color == o.color && bold == o.bold && size == o.size && sizeScale == o.sizeScale &&
               link == o.link;
    }
    bool operator==(const RichRun&) const = default;
};

class RichText {
public:
    static std::vector<RichRun> Parse(std::string_view markup);
    // Named colours (red, green, ...) and #RRGGBB / #RRGGBBAA.
    static std::optional<Color> ParseColor(std::string_view value);
    // The text without its markup.
    static std::string Plain(const std::vector<RichRun>& runs);
};

}  // namespace engine
