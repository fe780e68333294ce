// What a component implements to receive the pointer from Input: presses (down, up, click),
// drags and wheel scrolls. Input looks for the nearest handler of each kind from the object
// under the pointer up through its parents.
#pragma once

#include "engine/core/Math.h"

namespace engine {

struct PointerEvent {
    Vec2 position;       // canvas pixels
    Vec2 pressPosition;  // where the press began
    Vec2 delta;          // movement since the last event
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    // Presses
    virtual bool HandlesPress() const { return false; }
    virtual void OnPointerDown(const PointerEvent& /*e*/) {}
    // The pointer went up, wherever it is (also when a drag took the press over).
    virtual void OnPointerUp(const PointerEvent& /*e*/) {}
    // Up over the handler that took the down.
    virtual void OnPointerClick(const PointerEvent& /*e*/) {}
    // The pointer moved onto or off the pressed handler while held.
    virtual void OnPressHover(bool /*over*/) {}

    // Drags
    virtual bool HandlesDrag() const { return false; }
    virtual void OnBeginDrag(const PointerEvent& /*e*/) {}
    virtual void OnDrag(const PointerEvent& /*e*/) {}
    virtual void OnEndDrag(const PointerEvent& /*e*/) {}

    // Wheel; a positive `dy` (wheel turned away from the player) brings the start of the
    // content into view: the content moves down.
    virtual bool HandlesScroll() const { return false; }
    virtual void OnScroll(float /*dy*/) {}
};

}  // namespace engine
