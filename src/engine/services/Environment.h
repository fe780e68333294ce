// How the services read environment variables, so tests can hand in their own values instead of
// changing the process environment.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

// Returns the variable's value, or nothing when it is not set.
using Environment = std::function<std::optional<std::string>(const std::string& name)>;

// The real process environment.
std::optional<std::string> ProcessEnvironment(const std::string& name);

}  // namespace engine
