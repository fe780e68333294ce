// What one frame draws, in canvas pixels (origin top-left, y down), back to front. The engine
// fills it from the scene; a front end turns it into pixels. No front-end types appear here.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };
enum class FillOrigin { Start, End };  // left/bottom/top(radial) first, or the opposite end

// A picture named by data: "Sprites/UI/panel.svg", "Sprites/x.png" or "emoji:1F480".
struct DrawImage {
    std::string sprite;
    Rect rect;           // where the whole picture goes, before rotation
    float rotation = 0;  // degrees, clockwise on screen, about the rect's centre
    Color tint = Color::White();
    FillMethod fill = FillMethod::None;
    FillOrigin fillOrigin = FillOrigin::Start;
    float fillAmount = 1;  // the share of the picture shown, 0..1
    bool flipX = false;
    // Nine-slice border in picture pixels of a 1x-scale picture; 0 = stretch the whole picture.
    float sliceBorder = 0;
    // Fit the whole picture inside `rect` keeping its proportions, centred.
    bool preserveAspect = false;
    // The scene's backdrop: where the window shows bars beside the canvas, this picture also
    // covers them (keeping its proportions), so a wide window never shows flat black.
    bool fillsLetterbox = false;

    bool operator==(const DrawImage&) const = default;
};

struct DrawRect {
    Rect rect;
    Color color;
    float cornerRadius = 0;

    bool operator==(const DrawRect&) const = default;
};

// One run of laid-out text: a single line segment in one colour, size and weight.
struct DrawTextRun {
    std::string text;  // UTF-8
    Vec2 position;     // top-left of the run's line box, canvas pixels
    float size = 32;   // font pixel size at canvas scale
    bool bold = false;
    Color color = Color::White();
    bool underline = false;
    float rotation = 0;  // degrees about `pivot`
    Vec2 pivot;
    // Horizontal squash about `pivot` (a label on a card turning about its vertical axis, a
    // card growing wider than tall); `position` is where the run stands before it.
    float scaleX = 1;

    bool operator==(const DrawTextRun&) const = default;
};

struct DrawText {
    std::vector<DrawTextRun> runs;
    // Optional outline for legibility over pictures.
    Color outline = Color::Clear();

    bool operator==(const DrawText&) const = default;
};

struct PushClip {
    Rect rect;

    bool operator==(const PushClip&) const = default;
};
struct PopClip {
    bool operator==(const PopClip&) const = default;
};

using DrawCommand = std::variant<DrawImage, DrawRect, DrawText, PushClip, PopClip>;

struct DrawList {
    float canvasWidth = 1080;
    float canvasHeight = 1920;
    Color clearColor = Color::Black();
    std::vector<DrawCommand> commands;

    // Empties the list for the next frame, keeping the storage of its pictures and texts (their
    // names and runs) for NewImage and NewText to hand out again: a steady frame then builds its
    // list without allocating.
    void Clear();
    // A command to fill in and add, on storage an earlier frame used where there is some.
    DrawImage NewImage();
    DrawText NewText();

    // The same picture: a window that showed one list need not present an equal one again.
    bool operator==(const DrawList& other) const {
        return canvasWidth == other.canvasWidth && canvasHeight == other.canvasHeight &&
               clearColor == other.clearColor && commands == other.commands;
    }

private:
    std::vector<DrawImage> spareImages;
    std::vector<DrawText> spareTexts;
};

}  // namespace engine
