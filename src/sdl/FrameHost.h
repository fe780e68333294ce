// What a front end drives: the game's screen size, its input, one step of its time and the
// drawing of its frame. The window loop and the screenshot run both work through this.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace sdl {

class FrameHost {
public:
    virtual ~FrameHost() = default;

    // The drawable size of the window (or the offscreen frame), in pixels; all of it is safe to
    // use on a desktop.
    virtual void ScreenChanged(int pixelsW, int pixelsH) = 0;

    // Input, in canvas pixels.
    virtual void PointerDown(engine::Vec2 canvasPoint) = 0;
    virtual void PointerMove(engine::Vec2 canvasPoint) = 0;
    virtual void PointerUp(engine::Vec2 canvasPoint) = 0;
    virtual void Wheel(float dy) = 0;
    virtual void BackKey() = 0;
    // The keys that play without a pointer: arrows move the focus, Enter and Space press it.
    enum class Key { Up, Down, Left, Right, Press };
    virtual void KeyDown(Key /*key*/) {}
    // A pointer was used: the keyboard's focus hides until the next arrow.
    virtual void PointerUsed() {}

    // One frame that lasted `seconds` of real time, then what it shows.
    virtual void Step(float seconds) = 0;
    virtual void Build(engine::DrawList& list) = 0;

    // Real seconds until the game has something to do without input: 0 while anything moves (the
    // window keeps stepping it at the display's pace), a timer's remaining wait, or infinity.
    virtual double SecondsUntilDue() const = 0;
    // A scene is being loaded: its frames are work to finish, not a pace to keep.
    virtual bool Loading() const { return false; }

    // The game asked to end.
    virtual bool QuitRequested() const = 0;
};

}  // namespace sdl
