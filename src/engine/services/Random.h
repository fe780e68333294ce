// The one source of random draws for the whole game. The same seed gives the same draws on every
// run and every machine, which is what makes a replay of taps reproduce a game.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    // Seeded from the clock; Seed() tells which seed was picked, so a run can be replayed.
    Random();
    explicit Random(std::uint64_t seed);
    virtual ~Random() = default;
    Random(const Random&) = default;
    Random& operator=(const Random&) = default;

    // Draws. An integer from [a, b), which never equals b and is a when a >= b; a real number
    // from [a, b], where either end may come out; a fraction from [0, 1].
    virtual int Range(int a, int b);
    virtual float Range(float a, float b);
    virtual float Value();

    std::uint64_t Seed() const { return seed; }

    // Where a fraction from [0, 1] lands in [a, b]: exactly a at 0 and exactly b at 1.
    static float Between(float a, float b, double fraction);

    // The seed of the presentation's own generator in a run seeded with `seed`: fixed by it, so
    // a replay looks the same too, yet a different stream from the rules'.
    static std::uint64_t PresentationSeed(std::uint64_t seed) { return seed ^ 0x5DEECE66DULL; }

protected:
    // A fraction from [0, 1], both ends included, from the next raw draw.
    double Fraction();

private:
    std::uint64_t seed;
    // The engine's output is fixed by the C++ standard; the mapping to ranges is ours, because the
    // standard distributions differ between library vendors.
    std::mt19937_64 engine;
};

}  // namespace engine
