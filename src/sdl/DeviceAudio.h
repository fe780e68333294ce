// Audio on a sound device that can be given back while nothing sounds: the device's mixing thread
// wakes tens of times a second even to play silence, which a still screen should not pay for.
#pragma once

#include "engine/services/Audio.h"

namespace sdl {

class DeviceAudio : public engine::Audio {
public:
    // The device is taken: it mixes, silence or not.
    virtual bool Awake() const = 0;
    // Nothing sounds: no track plays and every short sound has ended.
    virtual bool Quiet() const = 0;
    // Gives the device back if nothing sounds; false (and nothing done) while something does.
    // A paused track keeps its place. May wait for the device to drain (a second, on some
    // systems): not for the game's thread. The next sound or track takes the device again.
    virtual bool Release() = 0;
    // The window went to the background or came back: the track playing holds, then goes on;
    // short sounds stop.
    virtual void Suspend(bool suspended) = 0;
};

}  // namespace sdl
