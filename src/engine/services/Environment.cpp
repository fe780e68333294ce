/*
 * Copies the variable's value out of the process environment, keeping unset apart from set but
 * empty.
 */
#include "engine/services/Environment.h"

#include <cstdlib>

namespace engine {

std::optional<std::string> ProcessEnvironment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) {
        return std::nullopt;
    }
    return std::string(value);
}

}  // namespace engine
