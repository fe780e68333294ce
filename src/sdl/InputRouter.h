// Turns SDL's mouse, touch, wheel and key events into the game's input in canvas pixels. One
// pointer at a time: the first finger down owns it until it lifts, and the mouse events SDL
// makes up from touches are ignored so a tap is not seen twice.
#pragma once

#include <SDL.h>

#include <optional>

#include "sdl/FrameHost.h"
#include "sdl/Letterbox.h"

namespace sdl {

class InputRouter {
public:
    // Where the window's points land in drawable pixels (they differ on high-density screens).
    struct Mapping {
        Letterbox letterbox;
        float pixelsPerPointX = 1;
        float pixelsPerPointY = 1;
        int pixelsW = 1;
        int pixelsH = 1;
    };

    // Hands the event to the host when it is input; returns whether it was.
    bool Route(const SDL_Event& event, const Mapping& mapping, FrameHost& host);

private:
    static engine::Vec2 FromPoints(const Mapping& mapping, int x, int y);
    static engine::Vec2 FromFinger(const Mapping& mapping, float x, float y);

    std::optional<SDL_FingerID> finger;
    bool mouseDown = false;
};

}  // namespace sdl
