// The canvas the game is laid out on and the part of it free of notches and rounded corners.
// The front end reports the window; the canvas is at least the 1080x1920 reference and grows in
// whichever direction a portrait window has to spare (taller on a 20:9 phone, wider on a 3:4
// tablet), so nothing is ever cut off. A window wider than tall keeps the reference canvas and
// is letterboxed: the game stays a column.
#pragma once

#include "engine/core/Math.h"

namespace engine {

// How far the edges of the screen are covered (a notch, rounded corners, a home bar), in window
// pixels from each side.
struct SafeInsets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    bool operator==(const SafeInsets&) const = default;
};

class Screen {
public:
    static constexpr float kReferenceWidth = 1080;
    static constexpr float kReferenceHeight = 1920;

    // Called by the front end when the window is created or resized. `safeArea` is in window
    // pixels, top-left origin; without one the whole window is safe.
    static void Set(float windowWidth, float windowHeight);
    static void Set(float windowWidth, float windowHeight, Rect safeArea);
    static void Set(float windowWidth, float windowHeight, SafeInsets insets);
    // The canvas laid out for a window of that size, in canvas units.
    static Vec2 CanvasSizeFor(float windowWidth, float windowHeight);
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
