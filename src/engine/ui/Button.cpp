/*
 * Tracks a press on a button, shows it through scale and tint, and turns clicks into events. A
 * press is accepted only while the button is interactable; hovering then switches the pressed look
 * until release or disabling clears it.
 */
#include "engine/ui/Button.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Button::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(Owner());
}

Color Button::StateTint() const {
    if (!IsInteractable()) {
        return kDisabledTint;
    }
    return IsPressed() ? kPressedTint : Color::White();
}

void Button::ShowPressed(bool pressed) {
    if (RectTransform* rt = Owner().GetComponent<RectTransform>()) {
        rt->visualScale = pressed ? kPressedScale : 1;
    }
}

void Button::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable()) {
        return;
    }
    pressed_ = true;
    hover_ = true;
    ShowPressed(true);
}

void Button::OnPressHover(bool over) {
    // A refused press never set pressed_, so moving over the button does not change its scale.
    if (!pressed_) {
        return;
    }
    hover_ = over;
    ShowPressed(over);
}

void Button::OnPointerUp(const PointerEvent&) {
    pressed_ = false;
    hover_ = false;
    ShowPressed(false);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) {
        onClick.Invoke();
    } else if (IsActiveAndEnabled()) {
        // Reached when the button is active but blocked, by its own flag or by a canvas group. An
        // inactive one reports nothing.
        onRefusedClick.Invoke();
    }
}

void Button::OnDisable() {
    pressed_ = false;
    hover_ = false;
    // Otherwise a button disabled mid-press would keep its pressed scale.
    ShowPressed(false);
}

}  // namespace engine
