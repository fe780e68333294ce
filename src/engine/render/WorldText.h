// A label in the world (a card's name, health and attack), with the same rich text and layout
// as UI labels. Its box and font size are in world units; it is ordered among the world
// pictures by sorting layer and order.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/render/Affine2.h"
#include "engine/render/DrawList.h"
#include "engine/ui/TextBlock.h"

namespace engine {

class WorldText : public Component {
public:
    float fontSize = 0.3f;  // world units
    // When above zero and below fontSize, a text too long for its box shrinks down to this
    // size (wrapping where it may) rather than spilling out.
    float minFontSize = 0;
    Vec2 size{2, 0.5f};  // the layout box, world units
    Vec2 pivot{0.5f, 0.5f};
    Color color = Color::White();
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    float lineSpacing = 1;
    bool richText = true;
    Color outline = Color::Clear();
    int sortingLayer = 0;
    int sortingOrder = 0;

    const std::string& GetText() const { return block_.GetText(); }
    void SetText(std::string text) { block_.SetText(std::move(text), richText); }

    void Draw(const Affine2& worldToCanvas, DrawList& out) const;
    std::string FindLinkAt(Vec2 canvasPoint) const;

private:
    // Laid out in canvas pixels at the scale the label is seen, so fonts are measured at the
    // size they are drawn.
    struct Placed {
        TextSettings settings;
        Rect box;
        Affine2 toCanvas;
    };
    Placed Place(const Affine2& worldToCanvas) const;

    TextBlock block_;
};

}  // namespace engine
