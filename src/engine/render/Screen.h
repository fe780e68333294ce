// The canvas the game is laid out on and the part of it free of notches and rounded corners.
// The front end reports the window; the canvas keeps the portrait reference width of 1080 units
// and grows taller on taller windows (a wider window keeps 1080x1920 and is letterboxed).
#pragma once

#include "engine/core/Math.h"

namespace engine {

class Screen {
public:
    static constexpr float kReferenceWidth = 1080;
    static constexpr float kReferenceHeight = 1920;

    // Called by the front end when the window is created or resized. `safeArea` is in window
    // pixels, top-left origin; without one the whole window is safe.
    static void Set(float windowWidth, float windowHeight);
    static void Set(float windowWidth, float windowHeight, Rect safeArea);
    // Back to the reference canvas with the full safe area (tests).
    static void Reset();

    // Canvas size in canvas units.
    static float Width();
    static float Height();
    // The safe area in canvas units, top-left origin, inside the canvas.
    static Rect SafeArea();

    // How the canvas sits in the window: window pixels per canvas unit, and the canvas's
    // top-left corner in window pixels (non-zero when letterboxed).
    static float Scale();
    static Vec2 Offset();
    static Vec2 WindowToCanvas(Vec2 windowPixel);
};

}  // namespace engine
