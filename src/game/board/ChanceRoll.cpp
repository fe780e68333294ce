/*
 * Draws the chance first and the fraction second, so a scripted generator must supply them in that
 * order.
 */
#include "game/board/ChanceRoll.h"

#include "game/board/RandomSource.h"

namespace game {

bool PassesChanceRoll(const std::array<int, 2>& chanceMinMax, RandomSource& random) {
    const int chance = random.Range(chanceMinMax[0], chanceMinMax[1]);
    const float r = random.Value();
    // With chance 30, r = 0.25 passes and 0.5 fails.
    return r <= static_cast<float>(chance) / 100.0f;
}

}  // namespace game
