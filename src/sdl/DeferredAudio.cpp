/*
 * Chooses the audio backend on first use, silent when offscreen and the mixer otherwise, and keeps
 * it for the object's lifetime.
 */
#include "sdl/DeferredAudio.h"

#include "engine/services/SilentAudio.h"
#include "sdl/MixerAudio.h"
#include "sdl/SdlLibraries.h"

namespace sdl {

DeferredAudio::DeferredAudio(SdlLibraries& libraries_, std::filesystem::path dataFolder_)
    : libraries(libraries_), dataFolder(std::move(dataFolder_)) {}

DeferredAudio::~DeferredAudio() = default;

engine::Audio& DeferredAudio::Open() {
    if (!audio && libraries.Offscreen()) {
        // No device is tried offscreen, so there is nothing to tell.
        audio = std::make_unique<engine::SilentAudio>();
    }
    if (!audio) {
        audio = MixerAudio::Open(dataFolder);
        // Null when Open returned another kind of Audio; Suspend then does nothing.
        mixer = dynamic_cast<MixerAudio*>(audio.get());
    }
    return *audio;
}

void DeferredAudio::Suspend(bool suspended) {
    if (mixer) {
        mixer->Suspend(suspended);
    }
}

}  // namespace sdl
