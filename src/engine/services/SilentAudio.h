// Audio that makes no sound, for headless runs (autoplay, screenshots) and a missing sound device.
// Loads hand out handles so the game's bookkeeping works; nothing ever plays.
#pragma once

#include "engine/services/Audio.h"

namespace engine {

class SilentAudio final : public Audio {
public:
    void CreateSoundPool(int) override {}
    int LoadSound(const std::string&) override { return ++sounds; }
    void PlaySound(int, float) override {}
    int LoadMusic(const std::string&) override { return ++tracks; }
    void SetLooping(int, bool) override {}
    void SetVolume(int, float) override {}
    void SeekTo(int, int) override {}
    void Play(int) override {}
    void Pause(int) override {}
    void Stop(int) override {}
    bool IsPlaying(int) const override { return false; }

private:
    int sounds = 0;
    int tracks = 0;
};

}  // namespace engine
