// A pressable UI element. A click fires when the pointer goes up over the same button it went
// down on; a drag that a scroll view takes over cancels it. While held the button's subtree is
// drawn slightly darker and at 95% size; a button that cannot be pressed is drawn grey and
// still takes the tap, without clicking.
#pragma once

#include <memory>  // Event.h needs it

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Button : public Component, public PointerHandler {
public:
    bool interactable = true;
    Event<> onClick;
    // A click on the button while it cannot be pressed, for a short answer (a shake).
    Event<> onRefusedClick;

    static constexpr float kPressedScale = 0.95f;
    static constexpr Color kPressedTint{0.8f, 0.8f, 0.8f, 1};
    static constexpr Color kDisabledTint{0.55f, 0.55f, 0.55f, 1};

    // Interactable, enabled and not switched off by a CanvasGroup above it.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_ && hover_; }
    // The tint its subtree is drawn with for its current state.
    Color StateTint() const;

    bool HandlesPress() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerClick(const PointerEvent& e) override;
    void OnPressHover(bool over) override;

protected:
    void OnDisable() override;

private:
    void ShowPressed(bool pressed);

    bool pressed_ = false;
    bool hover_ = false;
};

}  // namespace engine
