/*
 * Checks that Utils::Clone returns an independent deep copy, or null for null, and that
 * Serializable accepts a type with JSON conversions and rejects one without.
 */
#include "game/util/Utils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Loot {
    std::string name;
    std::vector<int> counts;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Loot, name, counts)
};

struct NotSerializable {
    int x = 0;
};

TEST(Utils, CloneIsADeepCopyAndNoneGivesNone) {
    Loot original{"coins", {1, 2}};
    auto copy = game::Utils::Clone(&original);
    ASSERT_NE(copy, nullptr);
    // A copy sharing the vector would show this third element.
    original.counts.push_back(3);
    EXPECT_EQ(copy->name, "coins");
    EXPECT_EQ(copy->counts, (std::vector<int>{1, 2}));
    EXPECT_EQ(game::Utils::Clone<Loot>(nullptr), nullptr);
    static_assert(game::Serializable<Loot>);
    static_assert(!game::Serializable<NotSerializable>);
}

}  // namespace
