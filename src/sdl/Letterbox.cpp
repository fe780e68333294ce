/*
 * Fits a canvas of fixed width inside the drawable with one scale for both axes and a centring
 * offset, fixed at construction and then used by the conversions in both directions.
 */
#include "sdl/Letterbox.h"

#include <algorithm>

namespace sdl {

Letterbox::Letterbox(int pixelsW, int pixelsH, float canvasHeight_)
    : canvasHeight(canvasHeight_ > 0 ? canvasHeight_ : kMinCanvasHeight) {
    const float w = static_cast<float>(std::max(pixelsW, 1));
    const float h = static_cast<float>(std::max(pixelsH, 1));
    // The tighter axis wins: a 1920x1080 drawable with a 1920 high canvas gives min(1.78, 0.5625),
    // so the canvas is 607.5 pixels wide with a bar of 656.25 on each side.
    scale = std::min(w / kCanvasWidth, h / canvasHeight);
    offset = {(w - kCanvasWidth * scale) / 2, (h - canvasHeight * scale) / 2};
}

float Letterbox::CanvasHeightFor(int pixelsW, int pixelsH) {
    if (pixelsW <= 0 || pixelsH <= 0) {
        return kMinCanvasHeight;
    }
    return std::max(kMinCanvasHeight,
                    kCanvasWidth * static_cast<float>(pixelsH) / static_cast<float>(pixelsW));
}

engine::Rect Letterbox::CanvasArea() const {
    return {offset.x, offset.y, kCanvasWidth * scale, canvasHeight * scale};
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
