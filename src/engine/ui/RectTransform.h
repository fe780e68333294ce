// Placement of a UI element inside its parent's rectangle: anchors as fractions of the parent
// (0,0 bottom-left, 1,1 top-right), a pivot, a position of the pivot from the anchors and a size
// beyond the anchors' span, all with y pointing up as in the familiar engine model. The
// object's localPosition adds to the anchored position and its localScale and z rotation act
// about the pivot, so move, scale and rotate tweens work on UI as on anything else.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiFrame.h"

namespace engine {

class SceneObject;

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};
    // A passing scale on top of localScale (press feedback), so it never fights animations.
    float visualScale = 1;

    // Shorthands used by scene builders.
    RectTransform& Stretch();  // fill the parent exactly
    RectTransform& SetAnchors(Vec2 min, Vec2 max);
    RectTransform& SetAnchor(Vec2 both);
    RectTransform& SetPivot(Vec2 p);
    RectTransform& SetPosition(Vec2 anchored);
    RectTransform& SetSize(Vec2 size);

    // Resolved placement, computed from the canvas down each time it is asked.
    UiFrame Frame() const;
    UiFrame ResolveIn(const UiFrame& parent) const;
    // The element's rectangle (bounds when rotated) in canvas pixels, scale included.
    Rect WorldRect() const;
    // The element's size in its parent's layout units (before scale).
    Vec2 Size() const;
    bool ContainsCanvasPoint(Vec2 canvasPoint) const;

    // The frame that the children of `object` are laid out in.
    static UiFrame FrameOf(const SceneObject& object);
};

}  // namespace engine
