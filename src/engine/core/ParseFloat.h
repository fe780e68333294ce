// Reads a decimal number that must fill the whole text, the way std::from_chars does: no spaces,
// no leading plus, the dot as the decimal mark whatever the locale.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

#if !defined(__cpp_lib_to_chars)
#include <cerrno>
#include <cstdlib>
#include <string>
#endif

namespace engine {

inline std::optional<float> ParseFloat(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
#if defined(__cpp_lib_to_chars)
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
#else
    // Older libc++ (the browser build's) has no floating-point from_chars; the browser build's C
    // library reads numbers in the C locale only.
    const char first = text.front();
    if (first == '+' || first == ' ' || (first >= '\t' && first <= '\r')) {
        return std::nullopt;
    }
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    const float value = std::strtof(copy.c_str(), &end);
    if (errno == ERANGE || end != copy.c_str() + copy.size()) {
        return std::nullopt;
    }
    return value;
#endif
}

}  // namespace engine
