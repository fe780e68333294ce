// Audio that loads the mixer and opens the sound device the first time the game asks for a sound
// or a track, not at start-up: loading the mixer's libraries and opening a device take tens of
// milliseconds that the first frame should not wait for.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/services/Audio.h"

namespace sdl {

class MixerAudio;
class SdlLibraries;

class DeferredAudio final : public engine::Audio {
public:
    DeferredAudio(SdlLibraries& libraries, std::filesystem::path dataFolder);
    ~DeferredAudio() override;

    void CreateSoundPool(int streams) override { Open().CreateSoundPool(streams); }
    int LoadSound(const std::string& path) override { return Open().LoadSound(path); }
    void PlaySound(int sound, float volume) override { Open().PlaySound(sound, volume); }
    int LoadMusic(const std::string& path) override { return Open().LoadMusic(path); }
    void SetLooping(int track, bool looping) override { Open().SetLooping(track, looping); }
    void SetVolume(int track, float volume) override { Open().SetVolume(track, volume); }
    void SeekTo(int track, int milliseconds) override { Open().SeekTo(track, milliseconds); }
    void Play(int track) override { Open().Play(track); }
    void Pause(int track) override { Open().Pause(track); }
    void Stop(int track) override { Open().Stop(track); }
    bool IsPlaying(int track) const override { return audio && audio->IsPlaying(track); }

    // Pauses everything while the window is in the background; nothing to do before opening.
    void Suspend(bool suspended);

private:
    engine::Audio& Open();

    SdlLibraries& libraries;
    std::filesystem::path dataFolder;
    std::unique_ptr<engine::Audio> audio;
    MixerAudio* mixer = nullptr;
};

}  // namespace sdl
