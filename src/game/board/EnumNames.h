// Name <-> value mapping of the game's enumerations: the names are written in data files and in
// saved keys, so every enumeration lists its names once, in value order.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// Specialised next to each enumeration with `static constexpr std::array names`.
template <class E>
struct EnumNames;

template <class E>
constexpr std::size_t EnumCount() {
    return EnumNames<E>::names.size();
}

// The name of a value, or "" for a value outside the enumeration.
template <class E>
constexpr std::string_view EnumName(E value) {
    const auto index = static_cast<std::size_t>(value);
    if (static_cast<long long>(value) < 0 || index >= EnumNames<E>::names.size()) {
        return {};
    }
    return EnumNames<E>::names[index];
}

// The value of an exact (case-sensitive) name.
template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (std::size_t i = 0; i < EnumNames<E>::names.size(); ++i) {
        if (EnumNames<E>::names[i] == name) {
            return static_cast<E>(i);
        }
    }
    return std::nullopt;
}

// All names joined by ", ", for error messages.
template <class E>
std::string EnumNameList() {
    std::string list;
    for (const std::string_view name : EnumNames<E>::names) {
        if (!list.empty()) {
            list += ", ";
        }
        list += name;
    }
    return list;
}

}  // namespace game
