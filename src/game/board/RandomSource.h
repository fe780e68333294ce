// The random draws the game's rules make, behind an interface so that the engine's generator can
// serve play and a scripted source can serve tests.
#pragma once

namespace game {

class RandomSource {
public:
    virtual ~RandomSource() = default;

    // Uniform integer in [a, b); a when a == b.
    virtual int Range(int a, int b) = 0;
    // Uniform real in [a, b], both ends included.
    virtual float Range(float a, float b) = 0;
    // Uniform real in [0, 1], both ends included.
    virtual float Value() = 0;
};

}  // namespace game
