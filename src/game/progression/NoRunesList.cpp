/*
 * Turns a list of indices into one saved string and back. Append adds to the end without looking
 * for duplicates, and Parse returns the numbers in their stored order.
 */
#include "game/progression/NoRunesList.h"

#include <charconv>
#include <string_view>

namespace game {

std::string NoRunesList::Append(const std::string& stored, int index) {
    if (stored.empty()) {
        return std::to_string(index);
    }
    return stored + ", " + std::to_string(index);
}

std::vector<int> NoRunesList::Parse(const std::string& stored) {
    std::vector<int> indices;
    if (stored.empty() || stored.front() == ',') {
        return indices;
    }
    std::string_view rest(stored);
    while (true) {
        const size_t comma = rest.find(',');
        std::string_view piece = rest.substr(0, comma);
        while (!piece.empty() && piece.front() == ' ') {
            piece.remove_prefix(1);
        }
        int value = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // The whole piece must be a number that fits an int: "0, 2x, 3" gives 0 and 3, and an
        // empty piece is dropped too.
        if (error == std::errc() && end == piece.data() + piece.size()) {
            indices.push_back(value);
        }
        if (comma == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(comma + 1);
    }
    return indices;
}

}  // namespace game
