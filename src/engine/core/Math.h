// Small value types shared by the whole engine: vectors, rectangles and colours.
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

// Equality on these types compares floats exactly, with no tolerance, so results of arithmetic may
// differ by rounding.
struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vec2&) const = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    // Multiplies axis by axis: {2, 3, 1} scaled by {4, 5, 1} gives {8, 15, 1}.
    constexpr Vec3 Scaled(Vec3 o) const { return {x * o.x, y * o.y, z * o.z}; }
    constexpr bool operator==(const Vec3&) const = default;
    static constexpr Vec3 One() { return {1, 1, 1}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}
// t is not clamped: from 2 to 6, 0.25 gives 3 and 1.5 overshoots to 8.
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// Rectangle with its origin at the top-left corner, y growing downwards (canvas pixels).
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    // Left and top edges are inside, right and bottom are not, so a point on the shared edge of
    // two adjoining rectangles belongs to one of them. A zero width or height contains nothing.
    constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h;
    }
    constexpr Vec2 Center() const { return {x + w / 2, y + h / 2}; }
    constexpr bool operator==(const Rect&) const = default;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    // Tints channel by channel, alpha included: white changes nothing, and two alphas of 0.5 give
    // 0.25.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color FromRgba8(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // 0xRRGGBB.
    static constexpr Color FromHex(uint32_t rgb, float alpha = 1) {
        // 0xFF8000 splits into 255, 128 and 0, giving 1, about 0.502 and 0. Bits above the low 24
        // are masked off, so alpha comes from the parameter alone.
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f,
                alpha};
    }
};

}  // namespace engine
