// Catalogue texts that carry a value: "{0}" in them stands for a name, a code or an amount.
#pragma once

#include <string>
#include <string_view>

namespace game {

// Every "{0}" in `pattern` replaced by `value`; a text without one comes back unchanged.
std::string FormatPattern(std::string_view pattern, std::string_view value);
// The same with a number written as cards and labels write them (5, 2.5).
std::string FormatPattern(std::string_view pattern, float value);

}  // namespace game
