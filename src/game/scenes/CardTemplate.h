// The card template the board's pool copies: back, face frame, picture, name, health and attack
// badges, outline glow and boss banner, laid out on the 200x280 card pictures.
#pragma once

#include "engine/core/SceneObject.h"
#include "game/board/Tile.h"

namespace game {

// Card size in board units.
inline constexpr float kCardWidth = 1.08f;
inline constexpr float kCardHeight = 1.512f;

Tile& MakeCard(engine::SceneObject& parent);

}  // namespace game
