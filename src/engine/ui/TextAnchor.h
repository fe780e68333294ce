// Where content sits inside a rectangle: a text's alignment, a layout group's child alignment.
#pragma once

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// 0, 0.5 or 1 across (left to right) and down (top to bottom).
constexpr float AnchorX(TextAnchor a) {
    return static_cast<int>(a) % 3 * 0.5f;
}
constexpr float AnchorY(TextAnchor a) {
    return static_cast<int>(a) / 3 * 0.5f;
}

}  // namespace engine
