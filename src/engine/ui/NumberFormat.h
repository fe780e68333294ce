// How numbers are written on cards and labels: the shortest decimal form (5, 2.5), and the
// two fixed patterns the game's labels use.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Shortest decimal form after rounding to 4 decimals, so float noise (2.4999999) reads 2.5.
std::string FormatNumber(float value);

// A decimal pattern: "0" before the point keeps a leading zero, each "#" after it allows one
// more decimal and each "0" after it forces one: ".##" gives 45.68 and .5, "0.##" gives 0.5.
// Zero is written "0" even where the pattern would leave nothing.
std::string FormatPattern(double value, std::string_view pattern);

}  // namespace engine
