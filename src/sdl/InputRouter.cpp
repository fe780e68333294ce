/*
 * Turns SDL mouse, touch, wheel and key events into FrameHost calls in canvas coordinates. The
 * mouse and the fingers share a single pointer: whichever presses first holds it until released,
 * and presses from the other are dropped meanwhile. Route returns whether the event was passed on
 * to the host.
 */
#include "sdl/InputRouter.h"

namespace sdl {

// Mouse positions are in window points, so they are scaled to pixels before the letterbox is
// applied: x 100 at 2 pixels per point is pixel 200.
engine::Vec2 InputRouter::FromPoints(const Mapping& mapping, int x, int y) {
    return mapping.letterbox.ToCanvas({static_cast<float>(x) * mapping.pixelsPerPointX,
                                       static_cast<float>(y) * mapping.pixelsPerPointY});
}

engine::Vec2 InputRouter::FromFinger(const Mapping& mapping, float x, float y) {
    // Finger positions are fractions of the window.
    return mapping.letterbox.ToCanvas(
        {x * static_cast<float>(mapping.pixelsW), y * static_cast<float>(mapping.pixelsH)});
}

bool InputRouter::Route(const SDL_Event& event, const Mapping& mapping, FrameHost& host) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL also reports touches as mouse events under this id; letting them through would
            // press twice for one touch.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
                finger) {
                return false;
            }
            mouseDown = true;
            host.PointerDown(FromPoints(mapping, event.button.x, event.button.y));
            return true;
        case SDL_MOUSEMOTION:
            // No button is required, so the host also hears moves while nothing is pressed.
            if (event.motion.which == SDL_TOUCH_MOUSEID || finger) {
                return false;
            }
            host.PointerMove(FromPoints(mapping, event.motion.x, event.motion.y));
            return true;
        case SDL_MOUSEBUTTONUP:
            // A release counts only if its press was passed on, so the host gets no PointerUp
            // without a PointerDown.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
                !mouseDown) {
                return false;
            }
            mouseDown = false;
            host.PointerUp(FromPoints(mapping, event.button.x, event.button.y));
            return true;
        case SDL_FINGERDOWN:
            if (finger || mouseDown) {
                return false;
            }
            finger = event.tfinger.fingerId;
            host.PointerDown(FromFinger(mapping, event.tfinger.x, event.tfinger.y));
            return true;
        case SDL_FINGERMOTION:
            // An empty `finger` equals no id, so this rejects both other fingers and motion with
            // none held.
            if (finger != event.tfinger.fingerId) {
                return false;
            }
            host.PointerMove(FromFinger(mapping, event.tfinger.x, event.tfinger.y));
            return true;
        case SDL_FINGERUP:
            if (finger != event.tfinger.fingerId) {
                return false;
            }
            finger.reset();
            host.PointerUp(FromFinger(mapping, event.tfinger.x, event.tfinger.y));
            return true;
        case SDL_MOUSEWHEEL: {
            // Positive when the wheel turns away from the player, whatever the system's
            // natural-scrolling setting; the game decides which way content moves.
            const float dy = event.wheel.preciseY *
                             (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
            host.Wheel(dy);
            return true;
        }
        case SDL_KEYDOWN:
            // A held key repeats, but one press must go back only one step.
            if (event.key.repeat == 0 && (event.key.keysym.scancode == SDL_SCANCODE_ESCAPE ||
                                          event.key.keysym.scancode == SDL_SCANCODE_AC_BACK)) {
                host.BackKey();
                return true;
            }
            return false;
        default:
            return false;
    }
}

}  // namespace sdl
