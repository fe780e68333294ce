#include "engine/services/Random.h"

#include <algorithm>
#include <chrono>

namespace engine {
namespace {

std::uint64_t ClockSeed() {
    const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
    const auto steady = std::chrono::steady_clock::now().time_since_epoch().count();
    return static_cast<std::uint64_t>(wall) ^ (static_cast<std::uint64_t>(steady) << 17);
}

}  // namespace

Random::Random() : Random(ClockSeed()) {}

Random::Random(std::uint64_t seedValue) : seed(seedValue), engine(seedValue) {}

double Random::Fraction() {
    // 53 random bits over 2^53 - 1, so that 0 and 1 are both reachable.
    constexpr double kScale = 1.0 / 9007199254740991.0;
    return static_cast<double>(engine() >> 11) * kScale;
}

int Random::Range(int a, int b) {
    if (a >= b) {
        return a;
    }
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    // Drop the few raw values that would make low results more likely than high ones.
    const std::uint64_t threshold = (0 - span) % span;
    std::uint64_t raw = engine();
    while (raw < threshold) {
        raw = engine();
    }
    return static_cast<int>(a + static_cast<std::int64_t>(raw % span));
}

float Random::Between(float a, float b, double fraction) {
    if (fraction >= 1.0) {
        return b;
    }
    const double value = a + (static_cast<double>(b) - a) * fraction;
    // Rounding to float may step just past an end.
    return std::clamp(static_cast<float>(value), std::min(a, b), std::max(a, b));
}

float Random::Range(float a, float b) {
    return Between(a, b, Fraction());
}

float Random::Value() {
    return static_cast<float>(Fraction());
}

}  // namespace engine
