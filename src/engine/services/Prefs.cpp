// What both stores share: how a saved text stands for a number.
#include "engine/services/Prefs.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine {

std::optional<std::int32_t> Prefs::WholeNumber(double value) {
    if (std::isfinite(value) && value == std::trunc(value) &&
        value >= std::numeric_limits<std::int32_t>::min() &&
        value <= std::numeric_limits<std::int32_t>::max()) {
        return static_cast<std::int32_t>(value);
    }
    return std::nullopt;
}

Prefs::TextNumber Prefs::ReadTextNumber(const std::string& text) {
    // A word ("Unlocked", "Knight") is a string, not a number gone wrong.
    const bool looksNumeric =
        !text.empty() && (std::isdigit(static_cast<unsigned char>(text.front())) != 0 ||
                          text.front() == '-' || text.front() == '+' || text.front() == '.');
    if (!looksNumeric) {
        return {TextNumber::Kind::Word, 0};
    }
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    const auto number =
        errno == 0 && end == text.c_str() + text.size() ? WholeNumber(value) : std::nullopt;
    if (!number) {
        return {TextNumber::Kind::Unusable, 0};
    }
    return {TextNumber::Kind::Number, *number};
}

}  // namespace engine
