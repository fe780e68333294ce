/*
 * Derives one scale and one centring offset from the drawable and canvas sizes; the conversions
 * share them, so ToCanvas undoes ToPixels.
 */
#include "sdl/Letterbox.h"

#include <algorithm>

#include "engine/render/Screen.h"

namespace sdl {

Letterbox::Letterbox(int pixelsW, int pixelsH, engine::Vec2 canvas_) : canvas(canvas_) {
    // An empty canvas would divide by zero below.
    if (canvas.x <= 0 || canvas.y <= 0) {
        canvas = {engine::Screen::kReferenceWidth, engine::Screen::kReferenceHeight};
    }
    // At least one pixel each way keeps the scale above zero, which ToCanvas divides by.
    const float w = static_cast<float>(std::max(pixelsW, 1));
    const float h = static_cast<float>(std::max(pixelsH, 1));
    // The smaller ratio fits the whole canvas: 100 x 100 in 1000 x 500 gives scale 5 and offset
    // (250, 0).
    scale = std::min(w / canvas.x, h / canvas.y);
    offset = {(w - canvas.x * scale) / 2, (h - canvas.y * scale) / 2};
}

engine::Vec2 Letterbox::CanvasSizeFor(int pixelsW, int pixelsH) {
    return engine::Screen::CanvasSizeFor(static_cast<float>(pixelsW), static_cast<float>(pixelsH));
}

engine::Rect Letterbox::CanvasArea() const {
    return {offset.x, offset.y, canvas.x * scale, canvas.y * scale};
}

engine::Vec2 Letterbox::ToPixels(engine::Vec2 canvasPoint) const {
    return offset + canvasPoint * scale;
}

engine::Rect Letterbox::ToPixels(const engine::Rect& canvasRect) const {
    const engine::Vec2 origin = ToPixels(engine::Vec2{canvasRect.x, canvasRect.y});
    return {origin.x, origin.y, canvasRect.w * scale, canvasRect.h * scale};
}

engine::Vec2 Letterbox::ToCanvas(engine::Vec2 pixelPoint) const {
    return (pixelPoint - offset) * (1 / scale);
}

}  // namespace sdl
