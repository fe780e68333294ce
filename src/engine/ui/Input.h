// Pointer and back-key input, fed by the front end in canvas pixels between frames (before
// World::Step), so handlers run on the main thread outside any update. A press goes to the
// top-most raycast target under it: UI canvases from the highest sorting order and the
// last-drawn element down, then world tap targets by sorting order. Any target blocks what is
// under it, button or not; a button that cannot be pressed takes the tap without clicking.
// What is being destroyed is gone at once: it is not hit, and a handler that took a press
// hears nothing more once it is destroying.
#pragma once

#include <cstdint>
#include <memory>  // Event.h needs it

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/KeyboardFocus.h"

namespace engine {

class Component;
class PointerHandler;
class SceneObject;
class TapTarget;

class Input {
public:
    Input();
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // The most recently created live instance, or a process-wide default.
    static Input& Current();

    // Canvas pixels.
    void PointerDown(Vec2 position);
    void PointerMove(Vec2 position);
    void PointerUp(Vec2 position);
    // Down then up at one point.
    void Tap(Vec2 position);
    // Positive `dy`: the wheel turned away from the player, towards the top of a list.
    void Wheel(float dy);
    void BackKey();

    // Taps the centre of a UI element or world tap target through the normal routing, so a
    // covered button is not pressed; returns whether the tap reached `object` or its children.
    bool TapObject(SceneObject& object);

    // Raised when the back key is pressed.
    static Event<> OnBackKey;
    // True during the frame that follows a back-key press.
    bool BackKeyDown() const;

    // The keyboard's focus (arrow keys, Enter and Space).
    KeyboardFocus& Focus() { return focus_; }
    const KeyboardFocus& Focus() const { return focus_; }

    bool IsPointerDown() const { return down_; }
    Vec2 PointerPosition() const { return last_; }

    // A movement beyond this many canvas pixels makes a press a drag.
    static constexpr float kDragThreshold = 20;

    struct Hit {
        SceneObject* object = nullptr;  // the UI element hit
        TapTarget* world = nullptr;     // or the world target, when no UI element was hit
    };
    Hit Raycast(Vec2 position) const;

private:
    enum class Kind { Press, Drag, Scroll };
    static PointerHandler* FindHandler(SceneObject* from, Kind kind, Ref<Component>* ref);

    Input* previous_ = nullptr;
    bool down_ = false;
    bool dragging_ = false;
    Vec2 pressAt_{};
    Vec2 last_{};
    Ref<Component> press_;
    Ref<Component> drag_;
    Ref<TapTarget> worldPress_;
    uint64_t backFrame_ = ~uint64_t{0};
    KeyboardFocus focus_;
};

// Shorthand for scenario tests: Input::Current().TapObject(object).
bool Tap(SceneObject& object);

}  // namespace engine
