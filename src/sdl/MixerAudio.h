// The game's sound through SDL_mixer: a pool of mixer channels for short sounds and the mixer's
// music stream for the long tracks, one sounding at a time. Released, the device is closed and
// what was loaded is let go (in the browser the page's sound is suspended instead); the next
// sound or track opens it again and loads it all back, under the same handles.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/Assets.h"
#include "engine/services/Log.h"
#include "engine/services/SoundStreams.h"
#include "sdl/DeviceAudio.h"
#include "sdl/MixerLibrary.h"

namespace sdl {

class MixerAudio final : public DeviceAudio {
public:
    // Plays through `mixer`, whose device must be open; this audio then closes it when it goes.
    // Files are read from `dataFolder`; what goes wrong is told to `log`, which must outlive this.
    MixerAudio(const MixerLibrary& mixer, std::filesystem::path dataFolder, engine::Log& log);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    // The best audio there is: this one when SDL's sound starts, the mixer's library `library`
    // loads and a device opens; otherwise silence, with a line in `log` that says why. Any one
    // thread may open it; the audio is then used by one thread at a time.
    static std::unique_ptr<engine::Audio> Open(const std::filesystem::path& dataFolder,
                                               engine::Log& log,
                                               const std::string& library = MixerLibrary::kName);

    void CreateSoundPool(int streams) override;
    // A file loaded before keeps its handle: a game built afresh (a start over, a change of
    // language) asks for its sounds and tracks again, and gets them without a second copy.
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

    bool Awake() const override;
    bool Quiet() const override;
    bool Release() override;
    void Suspend(bool suspended) override;

private:
    struct Sound {
        std::string path;
        ChunkPtr chunk;  // null while released, and when it could not be loaded
    };
    struct Track {
        std::string path;
        MusicPtr music;  // null while released, and when it could not be loaded
        bool looping = false;
        float volume = 1;
        // Where the track resumes, for a track that is not the one in the mixer.
        double position = 0;
    };

    Track* Find(int track);
    const Track* Find(int track) const;
    // Takes the current track out of the mixer, keeping its position.
    void Park();
    // Takes the device again if it was released; false when it cannot be had.
    bool Wake();
    // Reads the `kind` of file at `path` into `into` with the mixer's `load`; released, only
    // sees that the file is there (it is read when the device is taken again). False, said in
    // the log, when it cannot.
    template <typename Loaded>
    bool Read(const std::string& path, const char* kind, Loaded* (*load)(const char*),
              std::unique_ptr<Loaded, MixerDeleter>& into);

    const MixerLibrary& mix;
    engine::Assets assets;
    engine::Log& log;
    std::vector<Sound> sounds;
    std::vector<Track> tracks;
    std::map<std::string, int> soundHandles;
    std::map<std::string, int> trackHandles;
    std::unique_ptr<engine::SoundStreams> streams;
    // The track the mixer holds (playing or paused), or 0.
    int current = 0;
    bool currentPaused = false;
    // The track that was playing when the window went to the background, or 0.
    int suspendedTrack = 0;
    // The device is open (the mixer's channels exist): false once released, until woken.
    bool open = true;
    // Taking the device again failed once: said once, then silence. (The browser's device is
    // never closed.)
    [[maybe_unused]] bool wakeFailed = false;
    // The browser: the page's sound was suspended by a release.
    [[maybe_unused]] bool rested = false;
};

}  // namespace sdl
