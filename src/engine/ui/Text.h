// A UI label with rich text, laid out in its element's rectangle. The link under a press can
// be looked up with the same layout that is drawn.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextBlock.h"

namespace engine {

class Text : public Graphic {
public:
    TextSettings settings;
    bool richText = true;
    Color outline = Color::Clear();

    const std::string& GetText() const { return block_.GetText(); }
    void SetText(std::string text) { block_.SetText(std::move(text), richText); }
    const std::vector<RichRun>& Runs() const { return block_.Runs(); }

    // The layout in the element's current rectangle.
    const TextLayoutResult& CurrentLayout() const;
    // The link id under a canvas point, or empty.
    std::string FindLinkAt(Vec2 canvasPoint) const;
    // Height the text needs at `width` (content-size fitting).
    float PreferredHeight(float width) const;

    void Draw(const UiFrame& frame, Color multiply, DrawList& out) const override;

private:
    TextBlock block_;
};

}  // namespace engine
