// How the canvas sits in the window: a portrait window is filled exactly (the canvas grows
// taller or wider to its shape), a landscape one shows the reference canvas as a column with
// bars at its sides, which the renderer fills with the scene's backdrop.
#pragma once

#include "engine/core/Math.h"

namespace sdl {

class Letterbox {
public:
    // `pixelsW` x `pixelsH` is the drawable size; `canvas` the size the frame was laid out for
    // (see CanvasSizeFor).
    Letterbox(int pixelsW, int pixelsH, engine::Vec2 canvas);

    // The canvas size the engine lays out for a drawable of that shape.
    static engine::Vec2 CanvasSizeFor(int pixelsW, int pixelsH);

    float Scale() const { return scale; }
    engine::Vec2 Offset() const { return offset; }
    engine::Vec2 CanvasSize() const { return canvas; }
    // The canvas area, in drawable pixels.
    engine::Rect CanvasArea() const;

    engine::Vec2 ToPixels(engine::Vec2 canvasPoint) const;
    engine::Rect ToPixels(const engine::Rect& canvasRect) const;
    engine::Vec2 ToCanvas(engine::Vec2 pixelPoint) const;

private:
    engine::Vec2 canvas;
    float scale;
    engine::Vec2 offset;
};

}  // namespace sdl
