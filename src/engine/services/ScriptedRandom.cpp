/*
 * Answers draws from a queue first, and from the seeded generator once the queue is empty. Each
 * scripted draw removes the front value, then checks its type and range and throws through
 * Mismatch if either is wrong. Scripted draws do not advance the generator underneath, so its own
 * sequence goes on from where it was.
 */
#include "engine/services/ScriptedRandom.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

[[noreturn]] void Mismatch(const std::string& draw, const std::string& queued) {
    throw std::logic_error("scripted random: " + draw + " met queued " + queued);
}

// Names the type as well as the value, since a wrong type is one cause of a mismatch: "int 40",
// "float 0.500000".
std::string Describe(const std::variant<int, float>& value) {
    if (const int* number = std::get_if<int>(&value)) {
        return "int " + std::to_string(*number);
    }
    return "float " + std::to_string(std::get<float>(value));
}

}  // namespace

ScriptedRandom::ScriptedRandom(std::uint64_t seed) : Random(seed) {}

ScriptedRandom& ScriptedRandom::QueueInt(int value) {
    queue.emplace_back(value);
    return *this;
}

ScriptedRandom& ScriptedRandom::QueueFloat(float value) {
    queue.emplace_back(value);
    return *this;
}

int ScriptedRandom::Range(int a, int b) {
    if (queue.empty()) {
        return Random::Range(a, b);
    }
    const auto next = queue.front();
    queue.pop_front();
    const std::string draw = "Range(" + std::to_string(a) + ", " + std::to_string(b) + ")";
    const int* value = std::get_if<int>(&next);
    if (value == nullptr) {
        Mismatch(draw, Describe(next));
    }
    // The upper end is excluded: Range(2, 5) accepts 2, 3 and 4, while Range(5, 5) accepts just 5.
    const bool inside = a >= b ? *value == a : (*value >= a && *value < b);
    if (!inside) {
        Mismatch(draw, Describe(next));
    }
    return *value;
}

float ScriptedRandom::Range(float a, float b) {
    if (queue.empty()) {
        return Random::Range(a, b);
    }
    const auto next = queue.front();
    queue.pop_front();
    const std::string draw = "Range(" + std::to_string(a) + "f, " + std::to_string(b) + "f)";
    const float* value = std::get_if<float>(&next);
    // Both ends are accepted, in either order: Range(3f, 1f) takes 1 to 3. A queued int 2 is
    // refused, as nothing is converted.
    if (value == nullptr || *value < std::min(a, b) || *value > std::max(a, b)) {
        Mismatch(draw, Describe(next));
    }
    return *value;
}

float ScriptedRandom::Value() {
    if (queue.empty()) {
        return Random::Value();
    }
    const auto next = queue.front();
    queue.pop_front();
    const float* value = std::get_if<float>(&next);
    if (value == nullptr || *value < 0.0f || *value > 1.0f) {
        Mismatch("Value()", Describe(next));
    }
    return *value;
}

}  // namespace engine
