/*
 * Connects a UI element's rectangle and colour to a TextBlock, which keeps the runs and the cached
 * layout.
 */
#include "engine/ui/Text.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
TextSettings WithColor(const TextSettings& s, Color c) {
    TextSettings out = s;
    out.color = c;
    return out;
}
}  // namespace

const TextLayoutResult& Text::CurrentLayout() const {
    const UiFrame f = RectTransform::FrameOf(Owner());
    return block_.Layout(WithColor(settings, color), {f.local.w, f.local.h});
}

std::string Text::FindLinkAt(Vec2 canvasPoint) const {
    const UiFrame f = RectTransform::FrameOf(Owner());
    return block_.LinkAt(WithColor(settings, color), f.local, f.toCanvas, canvasPoint);
}

float Text::PreferredHeight(float width) const {
    TextSettings s = WithColor(settings, color);
    // The height is wanted at the set font size, so best fit is off. Calling TextLayout directly
    // leaves the block's cached layout for the real rectangle in place.
    s.bestFit = false;
    return TextLayout::Layout(block_.Runs(), s, {width, 0}, FontMetrics::Current()).height;
}

void Text::Draw(const UiFrame& frame, Color multiply, DrawList& out) const {
    block_.Emit(WithColor(settings, color), frame.local, frame.toCanvas, multiply, outline, out);
}

}  // namespace engine
