// The game's sound through SDL_mixer: a pool of mixer channels for short sounds and the mixer's
// music stream for the long tracks, one sounding at a time.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/Assets.h"
#include "engine/services/Audio.h"
#include "engine/services/Log.h"
#include "engine/services/SoundStreams.h"
#include "sdl/MixerLibrary.h"

namespace sdl {

class MixerAudio final : public engine::Audio {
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

    // The window went to the background or came back: everything holds, then goes on.
    void Suspend(bool suspended);

private:
    struct Track {
        MusicPtr music;
        bool looping = false;
        float volume = 1;
        // Where the track resumes, for a track that is not the one in the mixer.
        double position = 0;
    };

    Track* Find(int track);
    const Track* Find(int track) const;
    // Takes the current track out of the mixer, keeping its position.
    void Park();

    const MixerLibrary& mix;
    engine::Assets assets;
    engine::Log& log;
    std::vector<ChunkPtr> sounds;
    std::vector<Track> tracks;
    std::map<std::string, int> soundHandles;
    std::map<std::string, int> trackHandles;
    std::unique_ptr<engine::SoundStreams> streams;
    // The track the mixer holds (playing or paused), or 0.
    int current = 0;
    bool currentPaused = false;
    // Paused for the background rather than by the game.
    bool suspendedMusic = false;
};

}  // namespace sdl
