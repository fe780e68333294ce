// The game's sound through SDL_mixer: a pool of mixer channels for short sounds and the mixer's
// music stream for the long tracks, one sounding at a time.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/Assets.h"
#include "engine/services/Audio.h"
#include "engine/services/SoundStreams.h"
#include "sdl/SdlHandles.h"

namespace sdl {

class MixerAudio final : public engine::Audio {
public:
    // The mixer must be open (SdlLibraries::SoundAvailable). Files are read from `dataFolder`.
    explicit MixerAudio(std::filesystem::path dataFolder);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    // The best audio there is: this one when a sound device was opened, silence otherwise.
    static std::unique_ptr<engine::Audio> Make(bool soundAvailable,
                                               const std::filesystem::path& dataFolder);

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

    engine::Assets assets;
    std::vector<ChunkPtr> sounds;
    std::vector<Track> tracks;
    std::unique_ptr<engine::SoundStreams> streams;
    // The track the mixer holds (playing or paused), or 0.
    int current = 0;
    bool currentPaused = false;
    // Paused for the background rather than by the game.
    bool suspendedMusic = false;
};

}  // namespace sdl
