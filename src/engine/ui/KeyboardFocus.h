// Play by keys: the arrow keys move a focus over what can be pressed on top of the screen (the
// buttons of the top window, or the cards and buttons of the board when no window covers them),
// and Enter or Space presses it through the same routing as a tap, so a covered thing is never
// pressed. The focus is drawn as a frame around what it holds; a pointer press hides it.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class SceneObject;

class KeyboardFocus {
public:
    enum class Direction { Up, Down, Left, Right };

    // Moves to the nearest pressable thing that way; the first move takes the one nearest the
    // middle of the screen (or of where the focus last was).
    void Move(Direction direction);
    // Taps what has the focus; false when nothing has it.
    bool Press();
    void Hide() { focused_.Reset(); }

    // What has the focus, while it can still be pressed; null otherwise.
    SceneObject* Focused() const;
    // Its rectangle in canvas pixels, for the frame drawn around it.
    std::optional<Rect> FocusRect() const;

    // What could take the focus now, with its rectangle in canvas pixels.
    struct Candidate {
        SceneObject* object;
        Rect rect;
    };
    static std::vector<Candidate> Candidates();

    // The frame's thickness and colour.
    static constexpr float kFrame = 8;
    static constexpr Color kFrameColor{1.0f, 0.85f, 0.3f, 1};

private:
    Ref<SceneObject> focused_;
    std::optional<Vec2> lastAt_;
};

}  // namespace engine
