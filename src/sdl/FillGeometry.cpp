/*
 * Works out which part of a picture goes where, as destination and source rectangles or as
 * triangle lists, from plain numbers and with no state kept between calls. The bar fill cuts one
 * strip out of both the target and the picture. The radial fill walks the rectangle's outline by
 * angle and fans triangles out from the centre, and the rounded rectangle is fanned in the same
 * way. The triangle and nine-slice builders return an empty list for a size they cannot divide by
 * or fill.
 */
#include "sdl/FillGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace sdl {

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// The point of the rectangle's outline in the direction `angle` (radians, clockwise from up).
engine::Vec2 OutlinePoint(const engine::Rect& rect, float angle) {
    // A ray from the centre is stretched until it meets the nearer pair of sides. For a 200 x 100
    // rectangle and a quarter turn, dx is 1 and dy about 0, so tx is 100, ty is infinite, and the
    // point is the middle of the right side. The 1e-6 limit avoids dividing by almost nothing; dx
    // and dy are not both that small, so t stays finite.
    const engine::Vec2 centre = rect.Center();
    const float dx = std::sin(angle);
    const float dy = -std::cos(angle);
    const float halfW = rect.w / 2;
    const float halfH = rect.h / 2;
    const float tx = std::fabs(dx) > 1e-6f ? halfW / std::fabs(dx) : INFINITY;
    const float ty = std::fabs(dy) > 1e-6f ? halfH / std::fabs(dy) : INFINITY;
    const float t = std::min(tx, ty);
    return {centre.x + dx * t, centre.y + dy * t};
}

// Takes the cosine and sine ready made, so a caller turning many points works them out once. With
// y growing downwards a positive angle turns clockwise: a point straight above the centre goes to
// its right after 90 degrees.
engine::Vec2 Rotate(engine::Vec2 point, engine::Vec2 centre, float cosA, float sinA) {
    const engine::Vec2 d = point - centre;
    return {centre.x + d.x * cosA - d.y * sinA, centre.y + d.x * sinA + d.y * cosA};
}

}  // namespace

PicturePiece LinearFill(const engine::Rect& dest, engine::FillMethod method,
                        engine::FillOrigin origin, float amount, bool flipX) {
    const float a = Clamp01(amount);
    // Starts as the whole picture, which is also what a method other than Horizontal or Vertical
    // gets back.
    PicturePiece piece{dest, {0, 0, 1, 1}};
    const bool fromStart = origin == engine::FillOrigin::Start;
    if (method == engine::FillMethod::Horizontal) {
        piece.dest.w = dest.w * a;
        piece.source.w = a;
        if (!fromStart) {
            // Keeps the right edge in place. With x 10, width 200 and amount 0.25 the strip is 50
            // wide at x 160 and shows the picture from 0.75 to 1.
            piece.dest.x = dest.x + dest.w - piece.dest.w;
            piece.source.x = 1 - a;
        }
        if (flipX) {
            // Mirrors the strip's position in the picture, so 0 to 0.25 becomes 0.75 to 1. The
            // piece does not record the flip, so whoever draws it must still mirror the strip
            // itself.
            piece.source.x = 1 - piece.source.x - piece.source.w;
        }
    } else if (method == engine::FillMethod::Vertical) {
        // Vertical fills grow from the bottom, as a bar filling up does.
        piece.dest.h = dest.h * a;
        piece.source.h = a;
        if (fromStart) {
            piece.dest.y = dest.y + dest.h - piece.dest.h;
            piece.source.y = 1 - a;
        }
    }
    return piece;
}

std::vector<TexturedPoint> RadialFillTriangles(const engine::Rect& dest, engine::FillOrigin origin,
                                               float amount, bool flipX, float rotation) {
    std::vector<TexturedPoint> triangles;
    const float a = Clamp01(amount);
    // The size check also protects the divisions by width and height in `point` below.
    if (a <= 0 || dest.w <= 0 || dest.h <= 0) {
        return triangles;
    }
    const float start = origin == engine::FillOrigin::Start ? 0 : kTwoPi / 2;
    const float end = start + a * kTwoPi;

    // The wedge's edge bends only at the rectangle's corners, so the start, the corners inside
    // the sweep and the end are all the outline points needed.
    const float corner = std::atan2(dest.w, dest.h);
    const std::array<float, 4> corners{corner, kTwoPi / 2 - corner, kTwoPi / 2 + corner,
                                       kTwoPi - corner};
    std::vector<float> angles{start};
    // A sweep from the bottom can run past a full turn, so the corners are tried again one turn
    // later. On a square, 0.75 from End sweeps 180 to 450 degrees and meets 225, 315 and 405, the
    // last being the 45 degree corner.
    for (float turn = 0; turn <= kTwoPi * 2; turn += kTwoPi) {
        for (const float c : corners) {
            const float at = c + turn;
            // Strict comparisons leave out a corner that falls exactly on the start or end, which
            // would only add an empty triangle.
            if (at > start && at < end) {
                angles.push_back(at);
            }
        }
    }
    std::sort(angles.begin() + 1, angles.end());
    angles.push_back(end);

    const engine::Vec2 centre = dest.Center();
    const float radians = rotation * std::numbers::pi_v<float> / 180;
    const float cosA = std::cos(radians);
    const float sinA = std::sin(radians);
    // The picture coordinates come from the point before it is rotated, so the picture turns
    // together with the shape.
    const auto point = [&](engine::Vec2 at) {
        float u = (at.x - dest.x) / dest.w;
        const float v = (at.y - dest.y) / dest.h;
        if (flipX) {
            u = 1 - u;
        }
        return TexturedPoint{Rotate(at, centre, cosA, sinA), {u, v}};
    };
    // Each neighbouring pair of angles makes one triangle with the centre. A full square from
    // Start has 6 angles, hence 5 triangles and 15 points.
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        triangles.push_back(point(centre));
        triangles.push_back(point(OutlinePoint(dest, angles[i])));
        triangles.push_back(point(OutlinePoint(dest, angles[i + 1])));
    }
    return triangles;
}

std::vector<PicturePiece> NineSlice(const engine::Rect& dest, float destBorder, float sourceW,
                                    float sourceH, float sourceBorder) {
    std::vector<PicturePiece> pieces;
    if (sourceW <= 0 || sourceH <= 0) {
        return pieces;
    }
    const float db = std::clamp(destBorder, 0.0f, std::min(dest.w, dest.h) / 2);
    const float sb = std::clamp(sourceBorder, 0.0f, std::min(sourceW, sourceH) / 2);
    // Four cut lines per axis bound three bands. A 100 pixel width at x 0 with a border of 20 cuts
    // at 0, 20, 80 and 100; a 64 pixel picture with a border of 16 cuts at 0, 0.25, 0.75 and 1.
    const std::array<float, 4> dx{dest.x, dest.x + db, dest.x + dest.w - db, dest.x + dest.w};
    const std::array<float, 4> dy{dest.y, dest.y + db, dest.y + dest.h - db, dest.y + dest.h};
    const std::array<float, 4> sx{0, sb / sourceW, 1 - sb / sourceW, 1};
    const std::array<float, 4> sy{0, sb / sourceH, 1 - sb / sourceH, 1};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t col = 0; col < 3; ++col) {
            const engine::Rect d{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            const engine::Rect s{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            // With either border at 0 only the middle piece can remain.
            if (d.w > 0 && d.h > 0 && s.w > 0 && s.h > 0) {
                pieces.push_back({d, s});
            }
        }
    }
    return pieces;
}

std::vector<engine::Vec2> RoundedRectTriangles(const engine::Rect& rect, float radius,
                                               int segments) {
    std::vector<engine::Vec2> triangles;
    if (rect.w <= 0 || rect.h <= 0) {
        return triangles;
    }
    const float r = std::clamp(radius, 0.0f, std::min(rect.w, rect.h) / 2);
    // At least one step, since the angle below is divided by it.
    const int steps = std::max(segments, 1);
    // Corner centres clockwise from the top-left, each with the angle its arc starts at.
    const std::array<engine::Vec2, 4> centres{
        engine::Vec2{rect.x + r, rect.y + r}, engine::Vec2{rect.x + rect.w - r, rect.y + r},
        engine::Vec2{rect.x + rect.w - r, rect.y + rect.h - r},
        engine::Vec2{rect.x + r, rect.y + rect.h - r}};
    std::vector<engine::Vec2> outline;
    for (std::size_t c = 0; c < 4; ++c) {
        // Angles here run from the right and, with y downwards, clockwise: the top-left arc goes
        // from pi (left) to 1.5 pi (up).
        const float base = std::numbers::pi_v<float> * (1 + 0.5f * static_cast<float>(c));
        // Both ends of the arc are included, so the straight sides appear by joining one arc's
        // last point to the next arc's first.
        for (int i = 0; i <= steps; ++i) {
            const float angle =
                base + std::numbers::pi_v<float> / 2 * static_cast<float>(i) / steps;
            outline.push_back(
                {centres[c].x + r * std::cos(angle), centres[c].y + r * std::sin(angle)});
        }
    }
    const engine::Vec2 centre = rect.Center();
    // A fan from the centre covers the shape because the outline is convex, and the modulo closes
    // it. Four segments give 20 outline points and 20 triangles.
    for (std::size_t i = 0; i < outline.size(); ++i) {
        triangles.push_back(centre);
        triangles.push_back(outline[i]);
        triangles.push_back(outline[(i + 1) % outline.size()]);
    }
    return triangles;
}

}  // namespace sdl
