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
    releaseAt = std::numeric_limits<double>::infinity();
    // The audio is the releasing thread's until it has caught up with what is asked meanwhile.
    {
        const std::lock_guard<std::mutex> guard(lock);
        ready = false;
    }
    readyAudio = nullptr;
    OffThread([this, device] {
        device->Release();
        CatchUp(std::move(audio));
    });
}

void DeferredAudio::Update(double now) {
    releaseAt = std::numeric_limits<double>::infinity();
    DeviceAudio* const device = ReadyDevice();
    if (!device || !device->Awake()) {
        heardAt.reset();
        return;
    }
    if (!heardAt || !device->Quiet()) {
        heardAt = now;
    } else if (now - *heardAt >= kQuietBeforeRelease) {
        Release();
        return;
    }
    // A track plays on until the game stops it, and the game asks for a frame when it does (the
    // game's tracks loop). A short sound ends by itself: the device is looked at again when it
    // would be due to go.
    if (!device->IsPlaying(Real(tracks, askedCurrent))) {
        releaseAt = *heardAt + kQuietBeforeRelease;
    }
}

double DeferredAudio::SecondsUntilDue(double now) const {
    return std::max(0.0, releaseAt - now);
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

int DeferredAudio::Real(const std::vector<int>& handles, int handle) {
    return handle > 0 && handle <= static_cast<int>(handles.size())
               ? handles[static_cast<std::size_t>(handle - 1)]
               : 0;
}

int DeferredAudio::Load(std::vector<int>& handles, int& given,
                        std::function<int(engine::Audio&)> load) {
    const int handle = ++given;
    Do([&handles, handle, load = std::move(load)](engine::Audio& real) {
        handles.resize(static_cast<std::size_t>(handle), 0);
        handles[static_cast<std::size_t>(handle - 1)] = load(real);
    });
    return handle;
}

void DeferredAudio::CreateSoundPool(int streams) {
    Do([streams](engine::Audio& real) { real.CreateSoundPool(streams); });
}

int DeferredAudio::LoadSound(const std::string& path) {
    return Load(sounds, soundsGiven, [path](engine::Audio& real) { return real.LoadSound(path); });
}

void DeferredAudio::PlaySound(int sound, float volume) {
    if (engine::Audio* const real = Ready()) {
        real->PlaySound(Real(sounds, sound), volume);
    }
}

int DeferredAudio::LoadMusic(const std::string& path) {
    return Load(tracks, tracksGiven, [path](engine::Audio& real) { return real.LoadMusic(path); });
}

void DeferredAudio::SetLooping(int track, bool looping) {
    Do([this, track, looping](engine::Audio& real) {
        real.SetLooping(Real(tracks, track), looping);
    });
}

void DeferredAudio::SetVolume(int track, float volume) {
    Do([this, track, volume](engine::Audio& real) { real.SetVolume(Real(tracks, track), volume); });
}

void DeferredAudio::SeekTo(int track, int milliseconds) {
    Do([this, track, milliseconds](engine::Audio& real) {
        real.SeekTo(Real(tracks, track), milliseconds);
    });
}

void DeferredAudio::Play(int track) {
    if (track > 0 && track <= tracksGiven) {
        askedCurrent = track;
        askedPaused = false;
    }
    Do([this, track](engine::Audio& real) { real.Play(Real(tracks, track)); });
}

void DeferredAudio::Pause(int track) {
    if (track != 0 && track == askedCurrent) {
        askedPaused = true;
    }
    Do([this, track](engine::Audio& real) { real.Pause(Real(tracks, track)); });
}

void DeferredAudio::Stop(int track) {
    if (track != 0 && track == askedCurrent) {
        askedCurrent = 0;
        askedPaused = false;
    }
    Do([this, track](engine::Audio& real) { real.Stop(Real(tracks, track)); });
}

bool DeferredAudio::IsPlaying(int track) const {
    // Asking whether a track plays opens nothing.
    if (const engine::Audio* const real = Ready(false)) {
        return real->IsPlaying(Real(tracks, track));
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
