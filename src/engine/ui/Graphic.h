// Base of what a UI element shows (pictures, text): a tint, whether it takes taps, and how it
// turns into draw commands for its resolved frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UiFrame.h"

namespace engine {

class Graphic : public Component {
public:
    Color color = Color::White();
    // A target takes taps and so stops them reaching what lies under it, button or not.
    bool raycastTarget = true;

    // Appends this graphic's commands; `multiply` carries inherited opacity and button tints.
    virtual void Draw(const UiFrame& frame, Color multiply, DrawList& out) const = 0;
    // Whether `canvasPoint` falls on this graphic.
    virtual bool HitTest(const UiFrame& frame, Vec2 canvasPoint) const;
};

}  // namespace engine
