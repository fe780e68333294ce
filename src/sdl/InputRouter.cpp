/*
 * Filters SDL events through two pieces of state, the finger that holds the pointer and whether
 * the left mouse button does, so a press, its moves and its release reach the host from one
 * source. A down event claims the pointer and the matching up event frees it. Positions become
 * drawable pixels first and then pass through the letterbox to the canvas. A true result means the
 * event was taken, even where a key repeat is swallowed.
 */
#include "sdl/InputRouter.h"

namespace sdl {

// With 2 pixels per point, x = 100 is drawable pixel 200 before the letterbox takes off its offset
// and scale.
engine::Vec2 InputRouter::FromPoints(const Mapping& mapping, int x, int y) {
    return mapping.letterbox.ToCanvas({static_cast<float>(x) * mapping.pixelsPerPointX,
                                       static_cast<float>(y) * mapping.pixelsPerPointY});
}

// x = 0.5 in a drawable 1080 pixels wide is pixel 540; the pixels per point play no part here.
engine::Vec2 InputRouter::FromFinger(const Mapping& mapping, float x, float y) {
    // Finger positions are fractions of the window.
    return mapping.letterbox.ToCanvas(
        {x * static_cast<float>(mapping.pixelsW), y * static_cast<float>(mapping.pixelsH)});
}

bool InputRouter::Route(const SDL_Event& event, const Mapping& mapping, FrameHost& host) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // A press refused here leaves mouseDown false, so its release is dropped as well.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
                finger) {
                return false;
            }
            mouseDown = true;
            host.PointerUsed();
            host.PointerDown(FromPoints(mapping, event.button.x, event.button.y));
            return true;
        case SDL_MOUSEMOTION:
            // No button is needed: the host also gets moves while nothing is pressed.
            if (event.motion.which == SDL_TOUCH_MOUSEID || finger) {
                return false;
            }
            host.PointerMove(FromPoints(mapping, event.motion.x, event.motion.y));
            return true;
        case SDL_MOUSEBUTTONUP:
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
            host.PointerUsed();
            host.PointerDown(FromFinger(mapping, event.tfinger.x, event.tfinger.y));
            return true;
        case SDL_FINGERMOTION:
            // An empty optional equals no id, so this drops moves from a second finger and moves
            // while no finger owns the pointer.
            if (finger != event.tfinger.fingerId) {
                return false;
            }
            host.PointerMove(FromFinger(mapping, event.tfinger.x, event.tfinger.y));
            return true;
        case SDL_FINGERUP:
            if (finger != event.tfinger.fingerId) {
                return false;
            }
            // A second finger still on the glass does not inherit the pointer, because its down
            // event was refused; the next press, by mouse or finger, takes it.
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
            switch (event.key.keysym.scancode) {
                case SDL_SCANCODE_ESCAPE:
                case SDL_SCANCODE_AC_BACK:
                    // Repeats of a held key are taken but not passed on, so one press goes back
                    // one step.
                    if (event.key.repeat == 0) {
                        host.BackKey();
                    }
                    return true;
                // Held arrows repeat, as in any list; a held press does not.
                case SDL_SCANCODE_UP:
                    host.KeyDown(FrameHost::Key::Up);
                    return true;
                case SDL_SCANCODE_DOWN:
                    host.KeyDown(FrameHost::Key::Down);
                    return true;
                case SDL_SCANCODE_LEFT:
                    host.KeyDown(FrameHost::Key::Left);
                    return true;
                case SDL_SCANCODE_RIGHT:
                    host.KeyDown(FrameHost::Key::Right);
                    return true;
                case SDL_SCANCODE_RETURN:
                case SDL_SCANCODE_KP_ENTER:
                case SDL_SCANCODE_SPACE:
                    if (event.key.repeat == 0) {
                        host.KeyDown(FrameHost::Key::Press);
                    }
                    return true;
                default:
                    return false;
            }
        default:
            return false;
    }
}

}  // namespace sdl
