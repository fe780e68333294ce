// A 2D affine map (rotation, scale, translation), used to carry objects and UI elements from
// their own space to canvas pixels and back for hit tests.
#pragma once

#include <cmath>
#include <numbers>

#include "engine/core/Math.h"

namespace engine {

struct Affine2 {
    // x' = a x + c y + tx, y' = b x + d y + ty
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // this after o: (this * o)(p) = this(o(p))
    constexpr Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr float Determinant() const { return a * d - b * c; }
    bool Invertible() const { return std::fabs(Determinant()) > 1e-12f; }
    Affine2 Inverse() const {
        const float det = Determinant();
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // Length of the images of the unit axes.
    float ScaleX() const { return std::hypot(a, b); }
    float ScaleY() const { return std::hypot(c, d); }
    // Angle of the image of the x axis, in degrees; clockwise on screen when y points down.
    float RotationDegrees() const { return std::atan2(b, a) * 180 / std::numbers::pi_v<float>; }

    static constexpr Affine2 Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static constexpr Affine2 Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    // Rotation by `degrees` with the sign convention of the space it is used in.
    static Affine2 Rotate(float degrees) {
        const float r = degrees * std::numbers::pi_v<float> / 180;
        const float cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
};

}  // namespace engine
