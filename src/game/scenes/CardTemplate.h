// The card template the board's pool copies: back, face frame, picture, name, health and attack
// badges, outline glow and boss banner, laid out on the 200x280 card pictures.
#pragma once

#include "engine/core/SceneObject.h"
#include "game/board/Tile.h"

namespace game {

// Card size in board units.
inline constexpr float kCardWidth = 1.08f;
inline constexpr float kCardHeight = 1.512f;

// A card's name plate and its font sizes, and the size of its health and attack numbers, in
// board units (the board is drawn at up to twice these).
inline constexpr engine::Vec2 kCardNameBox{0.86f * kCardWidth, 0.09f * kCardHeight};
inline constexpr float kCardNameSize = 0.11f;
inline constexpr float kCardNameMinSize = 0.055f;
inline constexpr float kCardNumberSize = 0.26f;

// A card's speech bubble, in board units from the card's centre: inside the card's own top.
inline constexpr engine::Vec2 kBubbleSize{1.39f * kCardWidth, 0.6f * kCardHeight};
inline constexpr float kBubbleCentreY = (kCardHeight - kBubbleSize.y) / 2;

Tile& MakeCard(engine::SceneObject& parent);

}  // namespace game
