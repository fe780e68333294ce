// How the 1080-wide canvas sits in the window: the canvas grows taller for tall windows so a
// phone-shaped screen has no bars, and is centred with bars on the sides of wide windows.
#pragma once

#include "engine/core/Math.h"

namespace sdl {

class Letterbox {
public:
    static constexpr float kCanvasWidth = 1080;
    static constexpr float kMinCanvasHeight = 1920;

    // `pixelsW` x `pixelsH` is the drawable size; `canvasHeight` the height the frame was laid
    // out for (see CanvasHeightFor).
    Letterbox(int pixelsW, int pixelsH, float canvasHeight);

    // The canvas height the engine should lay out for a drawable of that shape.
    static float CanvasHeightFor(int pixelsW, int pixelsH);

    float Scale() const { return scale; }
    engine::Vec2 Offset() const { return offset; }
    // The canvas area, in drawable pixels.
    engine::Rect CanvasArea() const;

    engine::Vec2 ToPixels(engine::Vec2 canvasPoint) const;
    engine::Rect ToPixels(const engine::Rect& canvasRect) const;
    engine::Vec2 ToCanvas(engine::Vec2 pixelPoint) const;

private:
    float canvasHeight;
    float scale;
    engine::Vec2 offset;
};

}  // namespace sdl
