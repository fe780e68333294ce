// The random draws the game's rules make come from the engine's one seedable generator, so that
// --seed reaches every draw and a test can script one (engine::ScriptedRandom). The name stays
// for the rules that take their source as an argument.
#pragma once

#include "engine/services/Random.h"
#include "engine/services/Services.h"

namespace game {

// Range(int a, int b) in [a, b) (a when a == b), Range(float a, float b) in [a, b], Value() in
// [0, 1].
using RandomSource = engine::Random;

// The run's generator, seeded by --seed: what a rule draws from unless a test hands it another.
inline RandomSource& GameRandom() {
    return engine::Services::Random();
}

// What only shows draws from here (speech, shakes, particles), never from GameRandom(): the next
// deck must not depend on how many frames a shake lasted or how many bursts were shown.
inline RandomSource& LooksRandom() {
    return engine::Services::Presentation();
}

}  // namespace game
