// The chance roll of every loot draw: a whole-percent chance drawn from [min, max), kept when a
// fraction drawn from [0, 1] is at most chance / 100.
#pragma once

#include <array>
#include "game/board/RandomSource.h"

namespace game {

bool PassesChanceRoll(const std::array<int, 2>& chanceMinMax, RandomSource& random);

}  // namespace game
