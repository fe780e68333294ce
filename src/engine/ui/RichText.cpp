/*
 * Turns label markup into a flat list of runs, each holding text of one style. Parse scans for
 * bracketed candidates and hands each to ApplyTag, which pushes or pops on a Style; the text
 * passed since the last accepted tag is then emitted under the style that held before it. A
 * rejected tag leaves both the style and the pending text as they were, so it ends up shown as
 * written. Tag and colour names match by exact, lowercase spelling.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <charconv>
#include <utility>

#include "engine/core/ParseFloat.h"

namespace engine {

namespace {

struct NamedColor {
    std::string_view name;
    uint32_t rgb;
};

// The colour names labels may use, with their usual web values.
constexpr std::array<NamedColor, 23> kNamedColors{{
    {"aqua", 0x00FFFF},    {"black", 0x000000},    {"blue", 0x0000FF},      {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},    {"darkblue", 0x0000A0}, {"fuchsia", 0xFF00FF},   {"green", 0x008000},
    {"grey", 0x808080},    {"gray", 0x808080},     {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},
    {"magenta", 0xFF00FF}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xFFA500},  {"purple", 0x800080},   {"red", 0xFF0000},       {"silver", 0xC0C0C0},
    {"teal", 0x008080},    {"white", 0xFFFFFF},    {"yellow", 0xFFFF00},
}};

// Strips one pair of matching quotes; a mismatched pair such as "id' stays as it is. The length
// check keeps a single quote character from counting as both ends.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        return v.substr(1, v.size() - 2);
    }
    return v;
}

bool IsHex(std::string_view s) {
    for (const char c : s) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) {
            return false;
        }
    }
    return true;
}

// Zero and negative numbers are refused because a run's size of 0 means the label's own size; the
// tag that held them is then shown as text.
std::optional<float> ParseNumber(std::string_view s) {
    const std::optional<float> value = ParseFloat(s);
    if (!value || *value <= 0) {
        return std::nullopt;
    }
    return value;
}

// The tags open at one point of the markup. Values are stacks, so closing a tag brings back the
// value around it, while bold needs only a depth.
struct Style {
    std::vector<Color> colors;
    int bold = 0;
    std::vector<std::pair<float, float>> sizes;  // size, scale
    std::vector<std::string> links;

    RichRun Run() const {
        RichRun r;
        if (!colors.empty()) {
            r.color = colors.back();
        }
        r.bold = bold > 0;
        if (!sizes.empty()) {
            r.size = sizes.back().first;
            r.sizeScale = sizes.back().second;
        }
        if (!links.empty()) {
            r.link = links.back();
        }
        return r;
    }
};

// Applies a tag to the style; false when it is not a tag we know (then it is shown).
bool ApplyTag(std::string_view tag, Style& style) {
    // Only the first '=' splits, so link=a=b carries the id a=b; without one, substr takes the
    // whole tag as the name.
    const size_t eq = tag.find('=');
    const std::string_view name = tag.substr(0, eq);
    const std::string_view value =
        eq == std::string_view::npos ? std::string_view{} : Unquote(tag.substr(eq + 1));
    const bool hasValue = eq != std::string_view::npos;
    if (name == "b" && !hasValue) {
        ++style.bold;
    } else if (name == "/b" && !hasValue) {
        style.bold = style.bold > 0 ? style.bold - 1 : 0;
    } else if (name == "i" || name == "/i") {
        // Italics are not drawn; the tag is still markup, not text.
    } else if (name == "color" && hasValue) {
        const std::optional<Color> c = RichText::ParseColor(value);
        if (!c) {
            return false;
        }
        style.colors.push_back(*c);
    } else if (name == "/color" && !hasValue) {
        if (!style.colors.empty()) {
            style.colors.pop_back();
        }
    } else if (name == "size" && hasValue) {
        // A percentage multiplies the enclosing scale and keeps the enclosing size: size=50%
        // inside size=30 pushes {30, 0.5}, drawn at 15, and a second 50% inside that pushes {30,
        // 0.25}. A plain number starts afresh at scale 1.
        const auto [size, scale] =
            style.sizes.empty() ? std::pair<float, float>{0, 1} : style.sizes.back();
        if (!value.empty() && value.back() == '%') {
            const std::optional<float> pct = ParseNumber(value.substr(0, value.size() - 1));
            if (!pct) {
                return false;
            }
            style.sizes.emplace_back(size, scale * *pct / 100);
        } else {
            const std::optional<float> n = ParseNumber(value);
            if (!n) {
                return false;
            }
            style.sizes.emplace_back(*n, 1.0f);
        }
    } else if (name == "/size" && !hasValue) {
        if (!style.sizes.empty()) {
            style.sizes.pop_back();
        }
    } else if (name == "link" && hasValue) {
        style.links.emplace_back(value);
    } else if (name == "/link" && !hasValue) {
        if (!style.links.empty()) {
            style.links.pop_back();
        }
    } else {
        return false;
    }
    return true;
}

void Append(std::vector<RichRun>& runs, const Style& style, std::string_view text) {
    if (text.empty()) {
        return;
    }
    RichRun run = style.Run();
    // Text split only by tags that changed nothing joins the run before it: a, an empty bold pair,
    // then c give one run ac.
    if (!runs.empty() && runs.back().SameStyle(run)) {
        runs.back().text.append(text);
        return;
    }
    run.text = std::string(text);
    runs.push_back(std::move(run));
}

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view value) {
    if (!value.empty() && value.front() == '#') {
        const std::string_view hex = value.substr(1);
        if ((hex.size() != 6 && hex.size() != 8) || !IsHex(hex)) {
            return std::nullopt;
        }
        // Eight digits just fill the 32 bits, so from_chars cannot overflow after the length and
        // digit checks.
        uint32_t v = 0;
        std::from_chars(hex.data(), hex.data() + hex.size(), v, 16);
        if (hex.size() == 6) {
            return Color::FromHex(v);
        }
        return Color::FromRgba8(static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16),
                                static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v));
    }
    for (const NamedColor& named : kNamedColors) {
        if (named.name == value) {
            return Color::FromHex(named.rgb);
        }
    }
    return std::nullopt;
}

std::vector<RichRun> RichText::Parse(std::string_view markup) {
    std::vector<RichRun> runs;
    Style style;
    size_t textStart = 0;
    size_t i = 0;
    while (i < markup.size()) {
        if (markup[i] != '<') {
            ++i;
            continue;
        }
        const size_t close = markup.find('>', i + 1);
        if (close == std::string_view::npos) {
            break;
        }
        // A '<' inside the candidate starts a new candidate ("a < b <b>").
        const size_t inner = markup.find('<', i + 1);
        // npos is the largest value, so having no further '<' fails this test too.
        if (inner < close) {
            i = inner;
            continue;
        }
        // ApplyTag changes the style in place, yet the text before the tag belongs to the old one,
        // so a copy is kept for Append.
        Style before = style;
        if (ApplyTag(markup.substr(i + 1, close - i - 1), style)) {
            Append(runs, before, markup.substr(textStart, i - textStart));
            textStart = close + 1;
        }
        i = close + 1;
    }
    // What remains is shown under whatever tags are still open, including a '<' that never met its
    // '>'.
    Append(runs, style, markup.substr(textStart));
    return runs;
}

std::string RichText::Plain(const std::vector<RichRun>& runs) {
    std::string out;
    for (const RichRun& r : runs) {
        out += r.text;
    }
    return out;
}

}  // namespace engine
