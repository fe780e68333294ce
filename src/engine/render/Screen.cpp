/*
 * Keeps a single process-wide fit of the canvas into the window. The window-size and inset forms
 * of Set reduce to the safe-rectangle form, which works out a whole State and stores it in one
 * assignment; the getters and WindowToCanvas only read it. Before the first Set, and after Reset
 * or a window with no area, they describe the reference canvas at scale 1.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {

namespace {
struct State {
    float width = Screen::kReferenceWidth;
    float height = Screen::kReferenceHeight;
    Rect safe{0, 0, Screen::kReferenceWidth, Screen::kReferenceHeight};
    float scale = 1;
    Vec2 offset{};
};
State state;
}  // namespace

void Screen::Set(float windowWidth, float windowHeight) {
    Set(windowWidth, windowHeight, Rect{0, 0, windowWidth, windowHeight});
}

Vec2 Screen::CanvasSizeFor(float windowWidth, float windowHeight) {
    if (windowWidth <= 0 || windowHeight <= 0 || windowWidth > windowHeight) {
        return {kReferenceWidth, kReferenceHeight};
    }
    // At most one side grows: a 1080x2400 window gives max(1080, 864) by max(1920, 2400), so
    // 1080x2400, while 1536x2048 gives 1440x1920.
    return {std::max(kReferenceWidth, kReferenceHeight * windowWidth / windowHeight),
            std::max(kReferenceHeight, kReferenceWidth * windowHeight / windowWidth)};
}

void Screen::Set(float windowWidth, float windowHeight, SafeInsets insets) {
    Set(windowWidth, windowHeight,
        Rect{insets.left, insets.top, windowWidth - insets.left - insets.right,
             windowHeight - insets.top - insets.bottom});
}

void Screen::Set(float windowWidth, float windowHeight, Rect safeArea) {
    if (windowWidth <= 0 || windowHeight <= 0) {
        Reset();
        return;
    }
    State s;
    const Vec2 canvas = CanvasSizeFor(windowWidth, windowHeight);
    s.width = canvas.x;
    s.height = canvas.y;
    // A portrait window is filled exactly; a landscape one is matched on height.
    s.scale = std::min(windowWidth / s.width, windowHeight / s.height);
    // Centres the canvas in what is left over: a 1920x1080 window has scale 0.5625, the canvas
    // covers 607.5 pixels across, and the x offset is 656.25.
    s.offset = {(windowWidth - s.width * s.scale) / 2, (windowHeight - s.height * s.scale) / 2};
    const Vec2 topLeft = {(safeArea.x - s.offset.x) / s.scale, (safeArea.y - s.offset.y) / s.scale};
    const Vec2 bottomRight = {(safeArea.x + safeArea.w - s.offset.x) / s.scale,
                              (safeArea.y + safeArea.h - s.offset.y) / s.scale};
    const float left = std::clamp(topLeft.x, 0.0f, s.width);
    const float top = std::clamp(topLeft.y, 0.0f, s.height);
    // The lower bound is left, not 0, so a safe area outside the canvas or insets that overlap
    // give zero width rather than a negative one.
    const float right = std::clamp(bottomRight.x, left, s.width);
    const float bottom = std::clamp(bottomRight.y, top, s.height);
    s.safe = {left, top, right - left, bottom - top};
    state = s;
}

void Screen::Reset() {
    state = State{};
}

float Screen::Width() {
    return state.width;
}
float Screen::Height() {
    return state.height;
}
Rect Screen::SafeArea() {
    return state.safe;
}
float Screen::Scale() {
    return state.scale;
}
Vec2 Screen::Offset() {
    return state.offset;
}

Vec2 Screen::WindowToCanvas(Vec2 windowPixel) {
    return {(windowPixel.x - state.offset.x) / state.scale,
            (windowPixel.y - state.offset.y) / state.scale};
}

}  // namespace engine
