// Numbers read from the store come from a file a player can edit and a disk can damage: counts
// read as 0 or more and add without wrapping round, and levels stay within their upgrade tables.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/services/Prefs.h"

namespace game {

struct SavedNumbers {
    // a + b, held at the ends of the int range instead of wrapping.
    static int AddSaturated(int a, int b) {
        const std::int64_t sum = std::int64_t{a} + b;
        return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                         std::numeric_limits<int>::max()));
    }
    // A saved count (coins, runes, items): never below 0, whatever the file says.
    static int ReadCount(const engine::Prefs& prefs, const std::string& key) {
        return std::max(prefs.GetInt(key, 0), 0);
    }
    // A saved upgrade level within 0..maxLevel (0 when the table allows none).
    static int ClampLevel(int level, int maxLevel) {
        return std::clamp(level, 0, std::max(maxLevel, 0));
    }
};

}  // namespace game
