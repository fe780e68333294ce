// The game scene's tutorial pieces: the chapter title card, the guide with its finger and the
// backdrop of the first chapter, and the tutorial's pass panel.
#pragma once

#include "engine/core/Scene.h"

namespace game {

void BuildTutorial(engine::Scene& scene);

}  // namespace game
