#include "sdl/DeferredAudio.h"

#include <algorithm>
#include <limits>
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
    CatchUp(open(log));
}

void DeferredAudio::CatchUp(std::unique_ptr<engine::Audio> real) {
    for (;;) {
        std::function<void(engine::Audio&)> next;
        {
            const std::lock_guard<std::mutex> guard(lock);
            if (waiting.empty()) {
                audio = std::move(real);
                ready = true;
                return;
            }
            next = std::move(waiting.front());
            waiting.pop_front();
        }
        next(*real);
    }
}

void DeferredAudio::OffThread(std::function<void()> work) const {
#ifdef __EMSCRIPTEN__
    work();  // one thread in the browser: now
#else
    try {
        opener = std::thread([work] {
            work();
            // SDL keeps per-thread data (its error text) for any thread that calls it; a
            // thread it did not start gives that back itself.
            SDL_TLSCleanup();
        });
    } catch (const std::system_error&) {
        work();  // no thread to spare: now
    }
#endif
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
        OffThread([self, &log] { self->OpenAndCatchUp(log); });
    }
    {
        const std::lock_guard<std::mutex> guard(lock);
        if (!ready) {
            return nullptr;
        }
    }
    // The audio's thread is done with everything it was asked; it only has to end.
    if (opener.joinable()) {
        opener.join();
    }
    readyAudio = audio.get();
    return readyAudio;
}

DeviceAudio* DeferredAudio::ReadyDevice() const {
    return dynamic_cast<DeviceAudio*>(Ready(false));
}

bool DeferredAudio::Awake() const {
    const DeviceAudio* const device = ReadyDevice();
    return device && device->Awake();
}

void DeferredAudio::Release() {
    DeviceAudio* const device = ReadyDevice();
    if (!device || !device->Awake() || !device->Quiet()) {
        return;
    }
    heardAt.reset();
    // The audio is the releasing thread's until it has caught up with what is asked meanwhile.
    std::unique_ptr<engine::Audio> real;
    {
        const std::lock_guard<std::mutex> guard(lock);
        real = std::move(audio);
        ready = false;
    }
    readyAudio = nullptr;
    auto* const self = this;
    auto held = std::make_shared<std::unique_ptr<engine::Audio>>(std::move(real));
    OffThread([self, held, device] {
        device->Release();
        self->CatchUp(std::move(*held));
    });
}

void DeferredAudio::Update(double now) {
    DeviceAudio* const device = ReadyDevice();
    if (!device || !device->Awake()) {
        heardAt.reset();
        return;
    }
    if (!heardAt || !device->Quiet()) {
        heardAt = now;
    } else if (now - *heardAt >= kQuietBeforeRelease) {
        Release();
    }
}

double DeferredAudio::SecondsUntilDue(double now) const {
    // A track plays on until the game stops it, and the game asks for a frame when it does (the
    // game's tracks loop). A short sound ends by itself: the device is looked at again when it
    // would be due to go.
    const DeviceAudio* const device = ReadyDevice();
    if (!heardAt || !device || !device->Awake() || device->IsPlaying(RealTrack(askedCurrent))) {
        return std::numeric_limits<double>::infinity();
    }
    return std::max(0.0, *heardAt + kQuietBeforeRelease - now);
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
        if (auto* const device = dynamic_cast<DeviceAudio*>(&real)) {
            device->Suspend(suspended);
        }
    });
    // No frames come in the background to see that nothing sounds: the device goes now.
    if (suspended) {
        Release();
    }
}

}  // namespace sdl
