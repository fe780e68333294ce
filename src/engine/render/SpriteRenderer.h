// A picture in the world: the card's back, face frame and portrait, board decorations. Drawn
// at its object's world placement, ordered against other world pictures by sorting layer, then
// sorting order, then hierarchy order.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Affine2.h"
#include "engine/render/DrawList.h"

namespace engine {

class SpriteRenderer : public Component {
public:
    std::string sprite;
    Vec2 size{1, 1};         // world units at scale 1
    Vec2 pivot{0.5f, 0.5f};  // 0..1 from the bottom-left corner
    Color color = Color::White();
    int sortingLayer = 0;
    int sortingOrder = 0;
    bool flipX = false;
    // The scene's backdrop, which also fills the bars of a letterboxed window.
    bool fillsLetterbox = false;

    // The draw command for the object's current placement seen through `worldToCanvas`;
    // false when there is nothing to draw (no picture, zero size, fully transparent).
    bool BuildDraw(const Affine2& worldToCanvas, DrawImage& out) const;
    // This renderer's rectangle in object space (y down), for placement helpers.
    Rect LocalRect() const;
};

}  // namespace engine
