// Press events of any UI element or world object for game code that needs the position (a
// label whose link under the press is looked up), without a button's looks.
#pragma once

#include <memory>  // Event.h needs it

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class PointerEvents : public Component, public PointerHandler {
public:
    Event<Vec2> onPointerDown;
    Event<Vec2> onPointerUp;
    Event<Vec2> onClick;

    bool HandlesPress() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override { onPointerDown.Invoke(e.position); }
    void OnPointerUp(const PointerEvent& e) override { onPointerUp.Invoke(e.position); }
    void OnPointerClick(const PointerEvent& e) override { onClick.Invoke(e.position); }
};

}  // namespace engine
