/*
 * Turns a picture element into at most one draw command. Draw settles tint and placement first and
 * leaves early when nothing would show, then appends a picture command, or a plain rectangle when
 * no sprite is named.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Placement.h"

namespace engine {

void Image::SetFillAmount(float amount) {
    // std::clamp hands a NaN straight back, so it is caught first; a 0/0 share shows as an empty
    // bar.
    fillAmount_ = std::isnan(amount) ? 0 : std::clamp(amount, 0.0f, 1.0f);
}

void Image::Draw(const UiFrame& frame, Color multiply, DrawList& out) const {
    const Color tint = color * multiply;
    if (tint.a <= 0 || (type == Type::Filled && fillAmount_ <= 0)) {
        return;
    }
    const Placement p = Place(frame.toCanvas, frame.local);
    if (p.rect.w <= 0 || p.rect.h <= 0) {
        return;
    }
    DrawImage cmd = out.NewImage();
    cmd.sprite = sprite;
    cmd.rect = p.rect;
    cmd.rotation = p.rotation;
    cmd.flipX = p.mirrored;
    cmd.tint = tint;
    cmd.preserveAspect = preserveAspect;
    cmd.fillsLetterbox = fillsLetterbox;
    if (type == Type::Sliced) {
        cmd.sliceBorder = sliceBorder;
    } else if (type == Type::Filled) {
        cmd.fill = fillMethod;
        cmd.fillOrigin = fillOrigin;
        cmd.fillAmount = fillAmount_;
    }
    if (sprite.empty()) {
        // No picture: a plain rectangle of the tint (backdrops, dimmers, plain bars).
        Rect r = p.rect;
        if (type == Type::Filled && fillMethod == FillMethod::Horizontal) {
            const float w = r.w * fillAmount_;
            r = {fillOrigin == FillOrigin::Start ? r.x : r.x + r.w - w, r.y, w, r.h};
        } else if (type == Type::Filled && fillMethod == FillMethod::Vertical) {
            const float h = r.h * fillAmount_;
            // Start is the bottom edge here, as canvas y grows downwards: a rect at y 50, 100 high
            // and filled 0.25, becomes 25 high from y 125.
            r = {r.x, fillOrigin == FillOrigin::Start ? r.y + r.h - h : r.y, r.w, h};
        }
        out.commands.emplace_back(DrawRect{r, tint, 0});
        return;
    }
    out.commands.emplace_back(std::move(cmd));
}

}  // namespace engine
