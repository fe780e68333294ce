/*
 * Both formatters print a fixed number of decimals first and trim the text afterwards, so rounding
 * happens once and zero is judged on the rounded digits.
 */
#include "engine/ui/NumberFormat.h"

#include <cmath>
#include <cstdio>

namespace engine {

namespace {

std::string Fixed(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

// Removes trailing zeros past `keep` decimals, and the point when no decimal is left.
void StripZeros(std::string& s, size_t keep) {
    const size_t dot = s.find('.');
    // Without a point the zeros are significant: 100 must not become 1.
    if (dot == std::string::npos) {
        return;
    }
    while (s.size() > dot + 1 + keep && s.back() == '0') {
        s.pop_back();
    }
    if (s.back() == '.') {
        s.pop_back();
    }
}

bool IsZero(const std::string& s) {
    for (const char c : s) {
        if (c != '0' && c != '.' && c != '-') {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string FormatNumber(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    // The largest float takes 39 digits, a sign, the point and 4 decimals, 45 characters, which
    // fits the buffer in Fixed.
    std::string s = Fixed(static_cast<double>(value), 4);
    StripZeros(s, 0);
    // -0.00001 prints as "-0.0000" and strips to "-0", which becomes "0" here.
    return IsZero(s) ? "0" : s;
}

std::string FormatPattern(double value, std::string_view pattern) {
    const size_t dot = pattern.find('.');
    const std::string_view whole = pattern.substr(0, dot);
    const std::string_view fraction =
        dot == std::string_view::npos ? std::string_view{} : pattern.substr(dot + 1);
    size_t required = 0;
    for (const char c : fraction) {
        if (c == '0') {
            ++required;
        }
    }
    const bool leadingZero = whole.find('0') != std::string_view::npos;
    std::string s = Fixed(value, static_cast<int>(fraction.size()));
    StripZeros(s, required);
    if (IsZero(s) && required == 0) {
        return "0";
    }
    // Reached with forced decimals: -0.001 under "0.00" gives "-0.00", then "0.00".
    if (s.front() == '-' && IsZero(s)) {
        s.erase(0, 1);
    }
    if (!leadingZero) {
        // The sign is stepped over, so -0.5 under ".##" becomes "-.5".
        const size_t at = s.front() == '-' ? 1 : 0;
        if (s.compare(at, 2, "0.") == 0) {
            s.erase(at, 1);
        }
    }
    return s;
}

}  // namespace engine
