// The board's draws go through the game's one random generator; this is the single seam where
// the board's rules meet it, so a seeded or scripted generator replays a floor exactly.
#pragma once

#include "engine/services/Random.h"
#include "engine/services/Services.h"
#include "game/board/RandomSource.h"

namespace game {

class ServicesRandomSource : public RandomSource {
public:
    int Range(int a, int b) override { return engine::Services::Random().Range(a, b); }
    float Range(float a, float b) override { return engine::Services::Random().Range(a, b); }
    float Value() override { return engine::Services::Random().Value(); }
};

inline RandomSource& BoardRandom() {
    static ServicesRandomSource source;
    return source;
}

}  // namespace game
