// A tappable rectangle on a world object (a card): taps that no UI element takes are tested
// against these through the main camera, the highest sorting order first.
#pragma once

#include <memory>  // Event.h needs it

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/render/Affine2.h"

namespace engine {

class TapTarget : public Component {
public:
    Vec2 size{1, 1};  // world units at scale 1, centred on the object plus `offset`
    Vec2 offset{};
    int sortingOrder = 0;

    Event<> OnPointerDown;
    Event<> OnPointerUp;
    // Up over the same target that took the down.
    Event<> OnTap;

    bool HitTest(const Affine2& worldToCanvas, Vec2 canvasPoint) const;
    Vec2 CanvasCentre(const Affine2& worldToCanvas) const;
};

}  // namespace engine
