/*
 * Fills the "{0}" marks of a text in one pass from left to right; a number is first turned into
 * text and then takes the same path.
 */
#include "game/localization/TextPattern.h"

#include "engine/ui/NumberFormat.h"

namespace game {

namespace {
constexpr std::string_view kPlaceholder = "{0}";
}

std::string FormatPattern(std::string_view pattern, std::string_view value) {
    std::string out;
    out.reserve(pattern.size() + value.size());
    std::size_t from = 0;
    for (std::size_t at = pattern.find(kPlaceholder); at != std::string_view::npos;
         at = pattern.find(kPlaceholder, from)) {
        out.append(pattern.substr(from, at - from));
        out.append(value);
        // The search goes on behind the mark in `pattern`, so a "{0}" inside `value` is copied as
        // it stands.
        from = at + kPlaceholder.size();
    }
    out.append(pattern.substr(from));
    return out;
}

std::string FormatPattern(std::string_view pattern, float value) {
    return FormatPattern(pattern, engine::FormatNumber(value));
}

}  // namespace game
