/*
 * Moves a content element behind a clipping viewport in answer to drags, the wheel and direct
 * positioning. Bounds are compared in canvas pixels, where y points down, and MoveContent converts
 * the resulting moves to anchored units, where y points up. While a drag lasts, OnDrag places the
 * content and Update only measures its speed; after release Update spends that speed as inertia,
 * pulls an elastic overshoot back and clamps.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Placement.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
Rect CanvasRect(const RectTransform& rt) {
    const UiFrame f = rt.Frame();
    return Bounds(f.toCanvas, f.local);
}

// How far the content must move on one axis to stay within the view.
float AxisFix(float contentStart, float contentSize, float viewStart, float viewSize) {
    if (contentSize <= viewSize) {
        return viewStart - contentStart;  // a short list sits at its start
    }
    // With a view from 0 to 100 and content 300 long, a start of 20 gives -20, a start of -250
    // ends at 50 and gives 50, and a start of -100 gives 0.
    if (contentStart > viewStart) {
        return viewStart - contentStart;
    }
    const float contentEnd = contentStart + contentSize, viewEnd = viewStart + viewSize;
    return contentEnd < viewEnd ? viewEnd - contentEnd : 0.0f;
}

// Eases an overshoot so that it levels off towards viewSize: 100 pixels past the end of a 400
// pixel view show as about 48. The sign is kept.
float RubberBand(float overshoot, float viewSize) {
    if (viewSize <= 0) {
        return 0;
    }
    return (1 - 1 / (std::fabs(overshoot) * 0.55f / viewSize + 1)) * viewSize *
           (overshoot < 0 ? -1.0f : 1.0f);
}
}  // namespace

void ScrollView::Awake() {
    if (!viewport_) {
        if (RectTransform* own = Owner().GetComponent<RectTransform>()) {
            SetViewport(*own);
        }
    }
}

void ScrollView::SetViewport(RectTransform& viewport) {
    viewport_ = viewport;
    if (!viewport.Owner().GetComponent<RectMask>()) {
        viewport.Owner().AddComponent<RectMask>();
    }
}

RectTransform* ScrollView::Viewport() const {
    if (RectTransform* v = viewport_.Get()) {
        return v;
    }
    return Owner().GetComponent<RectTransform>();
}

// Canvas pixels per anchored unit, taken from the parent's frame because anchoredPosition is in
// the parent's units. The floor keeps callers from dividing by zero under a parent scaled to
// nothing.
Vec2 ScrollView::ContentScale() const {
    const SceneObject* parent = content ? content->Owner().Parent() : nullptr;
    if (!parent) {
        return {1, 1};
    }
    const UiFrame f = RectTransform::FrameOf(*parent);
    return {std::max(f.toCanvas.ScaleX(), 1e-6f), std::max(f.toCanvas.ScaleY(), 1e-6f)};
}

Vec2 ScrollView::OutOfBounds(Vec2 extra) const {
    const RectTransform* view = Viewport();
    if (!content || !view) {
        return {};
    }
    const Rect c = CanvasRect(*content);
    const Rect v = CanvasRect(*view);
    return {horizontal ? AxisFix(c.x + extra.x, c.w, v.x, v.w) : 0.0f,
            vertical ? AxisFix(c.y + extra.y, c.h, v.y, v.h) : 0.0f};
}

void ScrollView::MoveContent(Vec2 canvasDelta) {
    if (!content) {
        return;
    }
    const Vec2 s = ContentScale();
    if (horizontal) {
        content->anchoredPosition.x += canvasDelta.x / s.x;
    }
    if (vertical) {
        content->anchoredPosition.y -= canvasDelta.y / s.y;  // anchored y points up
    }
}

void ScrollView::Clamp() {
    if (movementType == MovementType::Clamped) {
        const Vec2 fix = OutOfBounds();
        // Only the axis that hit an end loses its speed; the other keeps gliding.
        if (fix.x != 0) {
            velocity_.x = 0;
        }
        if (fix.y != 0) {
            velocity_.y = 0;
        }
        MoveContent(fix);
    }
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    if (!content) {
        return;
    }
    dragging_ = true;
    velocity_ = {};
    dragStartContent_ = content->anchoredPosition;
    lastPosition_ = content->anchoredPosition;
    if (velocity_.x != 0 || velocity_.y != 0 ||
        (!dragging_ && movementType == MovementType::Elastic && OutOfBounds() != Vec2{})) {
        World::Current().StepWithin(0);
    }
}

void ScrollView::OnDrag(const PointerEvent& e) {
    if (!content || !dragging_) {
        return;
    }
    // The target comes from the whole movement since the press, not from a sum of events, so
    // corrections made at the ends do not pile up. At scale 2, a movement of 60 pixels is 30
    // units.
    const Vec2 s = ContentScale();
    const Vec2 total = e.position - e.pressPosition;
    Vec2 target = dragStartContent_;
    if (horizontal) {
        target.x += total.x / s.x;
    }
    if (vertical) {
        target.y -= total.y / s.y;
    }
    content->anchoredPosition = target;
    if (movementType == MovementType::Clamped) {
        MoveContent(OutOfBounds());
    } else if (movementType == MovementType::Elastic) {
        // Past the ends the content follows the finger less and less.
        const Vec2 fix = OutOfBounds();
        const RectTransform* view = Viewport();
        const Rect v = view ? CanvasRect(*view) : Rect{};
        // With 100 pixels of overshoot in a 400 pixel view, fix is -100 and the band about 48, so
        // 48 stay visible.
        MoveContent({fix.x + RubberBand(-fix.x, v.w), fix.y + RubberBand(-fix.y, v.h)});
    }
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging_ = false;
}

void ScrollView::OnScroll(float dy) {
    if (!content) {
        return;
    }
    StopMovement();
    const bool useVertical = vertical || !horizontal;
    // Wheel away from the player shows the start: the content moves down (or right).
    MoveContent(useVertical ? Vec2{0, dy * scrollSensitivity} : Vec2{dy * scrollSensitivity, 0});
    if (movementType != MovementType::Unrestricted) {
        // Brought back at once even in Elastic mode, so the wheel does not overshoot.
        MoveContent(OutOfBounds());
    }
}

void ScrollView::Update() {
    if (!content || !World::HasCurrent()) {
        return;
    }
    const float dt = World::Current().GetClock().RealDeltaTime();
    if (dt <= 0) {
        return;
    }
    if (dragging_) {
        // Blends towards this frame's speed: at dt 0.02 a move of 10 units is 500 per second, and
        // a fifth of the difference is taken. A finger held still before release so bleeds the
        // speed off.
        const Vec2 moved = (content->anchoredPosition - lastPosition_) * (1 / dt);
        velocity_ = velocity_ + (moved - velocity_) * std::min(1.0f, dt * 10);
    } else {
        if (movementType == MovementType::Elastic) {
            const Vec2 fix = OutOfBounds();
            if (fix.x != 0 || fix.y != 0) {
                velocity_ = {};
                const float share = std::min(1.0f, dt / std::max(elasticity, 1e-3f));
                // At elasticity 0.1 and dt 0.02 the share is 0.2 of what is left. Shares alone
                // would only creep towards the end, so the last half pixel is taken whole.
                MoveContent(std::fabs(fix.x) + std::fabs(fix.y) < 0.5f ? fix : fix * share);
            }
        }
        if (inertia && (velocity_.x != 0 || velocity_.y != 0)) {
            content->anchoredPosition = content->anchoredPosition + velocity_ * dt;
            // Raising the rate to dt makes the slowdown independent of the frame rate; the decay
            // only approaches zero, so speeds below 1 are cut off.
            velocity_ = velocity_ * std::pow(decelerationRate, dt);
            if (std::hypot(velocity_.x, velocity_.y) < 1) {
                velocity_ = {};
            }
        } else if (!inertia) {
            velocity_ = {};
        }
        Clamp();
    }
    lastPosition_ = content->anchoredPosition;
}

Vec2 ScrollView::NormalizedPosition() const {
    const RectTransform* view = Viewport();
    if (!content || !view) {
        return {0, 1};
    }
    const Rect c = CanvasRect(*content);
    const Rect v = CanvasRect(*view);
    const float rangeX = c.w - v.w, rangeY = c.h - v.h;
    // Content 300 high in a view of 100, moved up by 50, gives 1 - 50 / 200 = 0.75. Content no
    // larger than the view reads as its start, 0 and 1.
    return {rangeX > 0 ? (v.x - c.x) / rangeX : 0.0f, rangeY > 0 ? 1 - (v.y - c.y) / rangeY : 1.0f};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    const RectTransform* view = Viewport();
    if (!content || !view) {
        return;
    }
    const Rect c = CanvasRect(*content);
    const Rect v = CanvasRect(*view);
    const float nx = std::clamp(position.x, 0.0f, 1.0f), ny = std::clamp(position.y, 0.0f, 1.0f);
    // The inverse of NormalizedPosition: 0.75 with the same sizes wants the content's top 50 above
    // the view's.
    const float wantX = v.x - nx * std::max(0.0f, c.w - v.w);
    const float wantY = v.y - (1 - ny) * std::max(0.0f, c.h - v.h);
    StopMovement();
    MoveContent({wantX - c.x, wantY - c.y});
}

void ScrollView::SetVerticalNormalizedPosition(float y) {
    SetNormalizedPosition({NormalizedPosition().x, y});
}

}  // namespace engine
