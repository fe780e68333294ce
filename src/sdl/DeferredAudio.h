// Audio that loads the mixer and opens the sound device the first time the game asks for a sound
// or a track, not at start-up, and on a thread of its own where there are threads: loading the
// mixer's libraries, opening a device and reading the sounds take tens of milliseconds (a
// hundred where the system has to find out there is no device) that no frame should wait for.
//
// Until the device is open, what the game asks is kept in order and done on the opening thread
// once it is: the tracks and sounds are loaded there, and a track asked to play starts then.
// Handles are handed out at once; whether a track plays is answered from what was asked. A
// short sound asked for meanwhile is not heard: it would come late, after the tap it answers.
// Once everything asked is done the audio belongs to the game's thread alone.
//
// Once open, a device that has sounded nothing for a few seconds is given back (see DeviceAudio),
// on the same thread since closing a device may wait for it to drain; what is asked meanwhile is
// kept in the same way. The next sound or track takes the device again.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/Audio.h"
#include "engine/services/Log.h"
#include "sdl/DeviceAudio.h"

namespace sdl {

class SdlLibraries;

class DeferredAudio final : public engine::Audio {
public:
    // Makes the real audio, telling `log` what goes wrong; called once, off the game's thread
    // where there are threads.
    using Opener = std::function<std::unique_ptr<engine::Audio>(engine::Log& log)>;

    // The game's audio: SDL_mixer on the sound device (MixerAudio); silence offscreen, at once.
    // The log installed when sound is first asked for hears about the opening and must outlive
    // this.
    DeferredAudio(SdlLibraries& libraries, std::filesystem::path dataFolder);
    explicit DeferredAudio(Opener open);
    // Waits for an opening under way to end.
    ~DeferredAudio() override;
    DeferredAudio(const DeferredAudio&) = delete;
    DeferredAudio& operator=(const DeferredAudio&) = delete;

    void CreateSoundPool(int streams) override;
    int LoadSound(const std::string& path) override;
    void PlaySound(int sound, float volume) override;
    int LoadMusic(const std::string& path) override;
    void SetLooping(int track, bool looping) override;
    void SetVolume(int track, float volume) override;
    void SeekTo(int track, int milliseconds) override;
    void Play(int track) override;
    void Pause(int track) override;
    void Stop(int track) override;
    bool IsPlaying(int track) const override;
    void Update(double realSeconds) override;
    double SecondsUntilDue(double realSeconds) const override;

    // How long the device stays taken after the last thing it sounded.
    static constexpr double kQuietBeforeRelease = 3.0;

    // Holds the music while the window is in the background, where the device is given back at
    // once; kept in order while opening.
    void Suspend(bool suspended);

    // While held, what is asked is kept and nothing is opened (the first screens are drawing);
    // let go, the opening starts if sound was asked for. Not held unless told.
    void Hold() { held = true; }
    void LetGo();

    // True once the opening has started, and once the real audio is open and everything asked
    // before is done (tests).
    bool OpeningStarted() const { return started; }
    bool Opened() const { return Ready(false) != nullptr; }
    // True while the real audio holds its device (tests).
    bool Awake() const;

private:
    // The real audio once it is the game thread's own, else null; `start` starts the opening.
    engine::Audio* Ready(bool start = true) const;
    // Runs `call` on the real audio: now when it is ready, else in its turn on the opening thread.
    void Do(std::function<void(engine::Audio&)> call);
    void OpenAndCatchUp(engine::Log& log);
    // Does what was asked while `real` was away, then hands it to the game's thread.
    void CatchUp(std::unique_ptr<engine::Audio> real);
    // Runs `work` off the game's thread where there are threads; the audio waits meanwhile.
    void OffThread(std::function<void()> work) const;
    // The real audio if it is the game thread's and plays on a device it can give back.
    DeviceAudio* ReadyDevice() const;
    // Gives the device back on the audio's thread when nothing sounds.
    void Release();
    // The real audio's handle for one that was given out; 0 while it is not loaded.
    static int Real(const std::vector<int>& handles, int handle);
    // Gives out the next handle of `handles` and loads it in its turn.
    int Load(std::vector<int>& handles, int& given, std::function<int(engine::Audio&)> load);

    Opener open;
    mutable std::thread opener;
    mutable bool started = false;  // the opening was started (the game's thread only)
    bool held = false;
    bool asked = false;  // something was asked of the audio
    // Handed over from the opening thread under `lock`; the game thread's alone once `ready`.
    mutable std::mutex lock;
    std::deque<std::function<void(engine::Audio&)>> waiting;
    bool ready = false;
    std::unique_ptr<engine::Audio> audio;
    mutable engine::Audio* readyAudio = nullptr;  // the game thread's copy of `audio` once ready
    // The handles given out, in order, and the real audio's handle for each (0 until loaded,
    // and when it could not be): written by the opening thread until ready.
    std::vector<int> sounds;
    std::vector<int> tracks;
    int soundsGiven = 0;
    int tracksGiven = 0;
    // What was asked of the music while opening, so IsPlaying answers as the open audio will.
    int askedCurrent = 0;
    bool askedPaused = false;
    // When the open device was last seen sounding (or taken); unset while it is not held.
    std::optional<double> heardAt;
    // When the last Update found the device would be due to go; infinity when it waits for
    // nothing (released, or a track playing).
    double releaseAt = std::numeric_limits<double>::infinity();
};

}  // namespace sdl
