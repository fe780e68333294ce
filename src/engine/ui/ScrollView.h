// A scrolled list (inventory cells): a viewport that clips and a content element moved by
// drags, with inertia after release and the wheel; the content is kept within the viewport
// (clamped, or pulled back after an elastic overshoot). Runs in real time, so it scrolls while
// the game is paused under a window.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class RectTransform;

class ScrollView : public Component, public PointerHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    float elasticity = 0.1f;  // seconds to pull back after an overshoot
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed kept after one second
    float scrollSensitivity = 60;     // canvas pixels per wheel step

    // The element that clips; it gets a RectMask. Defaults to the scroll view's own element.
    void SetViewport(RectTransform& viewport);
    RectTransform* Viewport() const;

    // 0..1 on each axis: x from the left end, y from the bottom end (1 is the top).
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetVerticalNormalizedPosition(float y);
    Vec2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }

    bool HandlesDrag() const override { return true; }
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;
    bool HandlesScroll() const override { return true; }
    void OnScroll(float dy) override;

protected:
    void Awake() override;
    void Update() override;

private:
    // Canvas-pixel move that brings the content back within the viewport.
    Vec2 OutOfBounds(Vec2 extraCanvasMove = {}) const;
    // Moves the content by a canvas-pixel delta (only along the enabled axes).
    void MoveContent(Vec2 canvasDelta);
    Vec2 ContentScale() const;
    void Clamp();

    Ref<RectTransform> viewport_;
    bool dragging_ = false;
    Vec2 dragStartContent_{};
    Vec2 velocity_{};  // anchored units per second
    Vec2 lastPosition_{};
};

}  // namespace engine
