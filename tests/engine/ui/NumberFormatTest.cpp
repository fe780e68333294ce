/*
 * Pins down how numbers become display text, both in the shortest form and through a pattern, with
 * tables of values and expected strings.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/NumberFormat.h"

using namespace engine;

namespace {

// At most four decimals survive and trailing zeros go, so 0.00004 gives "0" and negative zero
// loses its sign.
TEST(NumberFormat, ShortestDecimalForm) {
    const std::vector<std::pair<float, std::string>> cases = {
        {5, "5"},
        {2.5f, "2.5"},
        {0.25f, "0.25"},
        {-3, "-3"},
        {0, "0"},
        {-0.0f, "0"},
        {2.4999999f, "2.5"},
        {1.0000001f, "1"},
        {0.1f + 0.2f, "0.3"},
        {1234567, "1234567"},
        {0.00004f, "0"},
        {-1.5f, "-1.5"},
        {0.12345f, "0.1235"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(FormatNumber(value), text) << value;
    }
}

TEST(NumberFormat, Patterns) {
    struct Case {
        double value;
        const char* pattern;
        std::string text;
    };
    // A # digit appears only when needed and a 0 digit is always written. With ".##" the leading
    // zero is dropped, yet zero itself still gives "0".
    const std::vector<Case> cases = {
        {45.678, ".##", "45.68"}, {0.5, ".##", ".5"},   {5, ".##", "5"},
        {12.3, ".##", "12.3"},    {0.004, ".##", "0"},  {0, ".##", "0"},
        {-0.5, ".##", "-.5"},     {0.5, "0.##", "0.5"}, {3, "0.##", "3"},
        {2.345, "0.00", "2.35"},  {2, "0.00", "2.00"},  {7.6, "0", "8"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatPattern(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
    }
}

}  // namespace
