// The text of a label with its parsed runs and its last layout, shared by UI labels and world
// labels: the markup is parsed once per change and laid out again only when the box, the
// settings or the font change.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Affine2.h"
#include "engine/render/DrawList.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class TextBlock {
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text, bool rich);
    const std::vector<RichRun>& Runs() const { return runs_; }

    const TextLayoutResult& Layout(const TextSettings& settings, Vec2 box) const;

    // Commands for the layout of `box`, whose y-down space `toCanvas` maps to canvas pixels.
    void Emit(const TextSettings& settings, Rect box, const Affine2& toCanvas, Color multiply,
              Color outline, DrawList& out) const;
    std::string LinkAt(const TextSettings& settings, Rect box, const Affine2& toCanvas,
                       Vec2 canvasPoint) const;

private:
    std::string text_;
    bool rich_ = true;
    std::vector<RichRun> runs_;
    mutable TextLayoutResult layout_;
    mutable TextSettings layoutSettings_;
    mutable Vec2 layoutBox_{-1, -1};
    mutable const FontMetrics* layoutMetrics_ = nullptr;
    mutable bool layoutValid_ = false;
};

}  // namespace engine
