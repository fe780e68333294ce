// The saved list of hero upgrade indices bought without their rune part: decimal indices
// joined by ", " ("0, 2"), empty when there are none.
#pragma once

#include <string>
#include <vector>

namespace game {

struct NoRunesList {
    static std::string Append(const std::string& stored, int index);
    // Empty for an empty string or one that begins with a comma. A piece that is not a number
    // (a damaged save) is skipped rather than ending the game.
    static std::vector<int> Parse(const std::string& stored);
};

}  // namespace game
