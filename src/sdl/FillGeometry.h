// The shapes the renderer cuts pictures into: partly filled bars and radial timers, nine-slice
// panels and rounded rectangles. Plain geometry in pixels, so it is checked without a screen.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace sdl {

// A point of a textured triangle: where it lands and which point of the picture it shows
// (0..1 across the picture).
struct TexturedPoint {
    engine::Vec2 position;
    engine::Vec2 uv;
};

// A piece of a picture: where it goes and which part of the picture (0..1 units) it shows.
struct PicturePiece {
    engine::Rect dest;
    engine::Rect source;
};

// Horizontal and vertical fills: the shown strip of `dest` and of the picture. With `flipX` the
// picture is mirrored inside `dest`, so the strip of the picture is mirrored too. The amount is
// clamped to 0..1.
PicturePiece LinearFill(const engine::Rect& dest, engine::FillMethod method,
                        engine::FillOrigin origin, float amount, bool flipX);

// A radial fill as a list of triangles (three points each): the wedge of `dest` that starts at
// the top (Start) or the bottom (End) and sweeps clockwise through amount x 360 degrees, bounded
// by the rectangle's edges. Rotated by `rotation` degrees clockwise about the centre.
std::vector<TexturedPoint> RadialFillTriangles(const engine::Rect& dest, engine::FillOrigin origin,
                                               float amount, bool flipX, float rotation);

// The nine pieces of a sliced panel: corners keep `destBorder` pixels, edges stretch one way, the
// middle both. `sourceBorder` is in picture pixels of a `sourceW` x `sourceH` picture. Borders
// larger than half the panel are shrunk to fit; empty pieces are left out.
std::vector<PicturePiece> NineSlice(const engine::Rect& dest, float destBorder, float sourceW,
                                    float sourceH, float sourceBorder);

// A filled rectangle with rounded corners as a list of triangles; `segments` per corner arc.
std::vector<engine::Vec2> RoundedRectTriangles(const engine::Rect& rect, float radius,
                                               int segments);

}  // namespace sdl
