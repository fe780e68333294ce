#include "sdl/DeferredAudio.h"

#include <system_error>
#include <utility>

#include <SDL.h>

#include "engine/services/Log.h"
#include "engine/services/Services.h"
#include "engine/services/SilentAudio.h"
#include "sdl/MixerAudio.h"
#include "sdl/SdlLibraries.h"

namespace sdl {

DeferredAudio::DeferredAudio(SdlLibraries& libraries, std::filesystem::path dataFolder)
    : open([dataFolder = std::move(dataFolder)](engine::Log& log) {
          return MixerAudio::Open(dataFolder, log);
      }) {
    if (libraries.Offscreen()) {
        // No device is tried offscreen, so there is nothing to wait for or to tell.
        audio = std::make_unique<engine::SilentAudio>();
        readyAudio = audio.get();
        ready = started = true;
    }
}

DeferredAudio::DeferredAudio(Opener open_) : open(std::move(open_)) {}

DeferredAudio::~DeferredAudio() {
    if (opener.joinable()) {
        opener.join();
    }
}

void DeferredAudio::OpenAndCatchUp(engine::Log& log) {
    std::unique_ptr<engine::Audio> opened = open(log);
    for (;;) {
        std::function<void(engine::Audio&)> next;
        {
            const std::lock_guard<std::mutex> guard(lock);
            if (waiting.empty()) {
                audio = std::move(opened);
                ready = true;
                return;
            }
            next = std::move(waiting.front());
            waiting.pop_front();
        }
        next(*opened);
    }
}

engine::Audio* DeferredAudio::Ready(bool start) const {
    if (readyAudio) {
        return readyAudio;
    }
    auto* const self = const_cast<DeferredAudio*>(this);
    if (!started && (!start || held)) {
        return nullptr;
    }
    if (!started) {
        started = true;
        engine::Log& log = engine::Services::Log();
#ifdef __EMSCRIPTEN__
        self->OpenAndCatchUp(log);  // one thread in the browser: open now
#else
        try {
            opener = std::thread([self, &log] {
                self->OpenAndCatchUp(log);
                // SDL keeps per-thread data (its error text) for any thread that calls it; a
                // thread it did not start gives that back itself.
                SDL_TLSCleanup();
            });
        } catch (const std::system_error&) {
            self->OpenAndCatchUp(log);  // no thread to spare: open now
        }
#endif
    }
    {
        const std::lock_guard<std::mutex> guard(lock);
        if (!ready) {
            return nullptr;
        }
    }
    // The opening thread is done with everything it was asked; it only has to end.
    if (opener.joinable()) {
        opener.join();
    }
    readyAudio = audio.get();
    return readyAudio;
}

void DeferredAudio::LetGo() {
    held = false;
    if (asked) {
        Ready();
    }
}

void DeferredAudio::Do(std::function<void(engine::Audio&)> call) {
    asked = true;
    if (!Ready()) {
        const std::lock_guard<std::mutex> guard(lock);
        if (!ready) {
            waiting.push_back(std::move(call));
            return;
        }
        // Opened meanwhile: the opening thread has let go, the game's thread does it now.
    }
    call(*Ready());
}

int DeferredAudio::RealSound(int sound) const {
    return sound > 0 && sound <= static_cast<int>(sounds.size())
               ? sounds[static_cast<std::size_t>(sound - 1)]
               : 0;
}

int DeferredAudio::RealTrack(int track) const {
    return track > 0 && track <= static_cast<int>(tracks.size())
               ? tracks[static_cast<std::size_t>(track - 1)]
               : 0;
}

void DeferredAudio::CreateSoundPool(int streams) {
    Do([streams](engine::Audio& real) { real.CreateSoundPool(streams); });
}

int DeferredAudio::LoadSound(const std::string& path) {
    const int handle = ++soundsGiven;
    Do([this, handle, path](engine::Audio& real) {
        sounds.resize(static_cast<std::size_t>(handle), 0);
        sounds[static_cast<std::size_t>(handle - 1)] = real.LoadSound(path);
    });
    return handle;
}

void DeferredAudio::PlaySound(int sound, float volume) {
    if (engine::Audio* const real = Ready()) {
        real->PlaySound(RealSound(sound), volume);
    }
}

int DeferredAudio::LoadMusic(const std::string& path) {
    const int handle = ++tracksGiven;
    Do([this, handle, path](engine::Audio& real) {
        tracks.resize(static_cast<std::size_t>(handle), 0);
        tracks[static_cast<std::size_t>(handle - 1)] = real.LoadMusic(path);
    });
    return handle;
}

void DeferredAudio::SetLooping(int track, bool looping) {
    Do([this, track, looping](engine::Audio& real) { real.SetLooping(RealTrack(track), looping); });
}

void DeferredAudio::SetVolume(int track, float volume) {
    Do([this, track, volume](engine::Audio& real) { real.SetVolume(RealTrack(track), volume); });
}

void DeferredAudio::SeekTo(int track, int milliseconds) {
    Do([this, track, milliseconds](engine::Audio& real) {
        real.SeekTo(RealTrack(track), milliseconds);
    });
}

void DeferredAudio::Play(int track) {
    if (track > 0 && track <= tracksGiven) {
        askedCurrent = track;
        askedPaused = false;
    }
    Do([this, track](engine::Audio& real) { real.Play(RealTrack(track)); });
}

void DeferredAudio::Pause(int track) {
    if (track != 0 && track == askedCurrent) {
        askedPaused = true;
    }
    Do([this, track](engine::Audio& real) { real.Pause(RealTrack(track)); });
}

void DeferredAudio::Stop(int track) {
    if (track != 0 && track == askedCurrent) {
        askedCurrent = 0;
        askedPaused = false;
    }
    Do([this, track](engine::Audio& real) { real.Stop(RealTrack(track)); });
}

bool DeferredAudio::IsPlaying(int track) const {
    // Asking whether a track plays opens nothing.
    if (const engine::Audio* const real = Ready(false)) {
        return real->IsPlaying(RealTrack(track));
    }
    return track != 0 && track == askedCurrent && !askedPaused;
}

void DeferredAudio::Suspend(bool suspended) {
    // Nothing to pause before the game has asked for sound.
    if (!started) {
        return;
    }
    Do([suspended](engine::Audio& real) {
        if (auto* const mixer = dynamic_cast<MixerAudio*>(&real)) {
            mixer->Suspend(suspended);
        }
    });
}

}  // namespace sdl
