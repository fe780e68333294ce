#include "sdl/MixerAudio.h"

#include <algorithm>
#include <cmath>

#include "engine/services/Log.h"
#include "engine/services/Services.h"
#include "engine/services/SilentAudio.h"

namespace sdl {

namespace {

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

MixerAudio::MixerAudio(std::filesystem::path dataFolder) : assets(std::move(dataFolder)) {}

MixerAudio::~MixerAudio() {
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
}

std::unique_ptr<engine::Audio> MixerAudio::Make(bool soundAvailable,
                                                const std::filesystem::path& dataFolder) {
    if (soundAvailable) {
        return std::make_unique<MixerAudio>(dataFolder);
    }
    engine::Services::Log().Info("No sound device; playing silently");
    return std::make_unique<engine::SilentAudio>();
}

void MixerAudio::CreateSoundPool(int count) {
    Mix_HaltChannel(-1);
    const int channels = std::max(count, 0);
    Mix_AllocateChannels(channels);
    streams = std::make_unique<engine::SoundStreams>(channels);
}

int MixerAudio::LoadSound(const std::string& path) {
    ChunkPtr chunk;
    if (assets.Exists(path)) {
        chunk.reset(Mix_LoadWAV(assets.FullPath(path).c_str()));
    }
    if (!chunk) {
        engine::Services::Log().Warning("Cannot load the sound " + path + ": " + Mix_GetError());
        return 0;
    }
    sounds.push_back(std::move(chunk));
    return static_cast<int>(sounds.size());
}

void MixerAudio::PlaySound(int sound, float volume) {
    if (sound <= 0 || sound > static_cast<int>(sounds.size()) || !streams) {
        return;
    }
    for (int stream = 0; stream < streams->Count(); ++stream) {
        if (!Mix_Playing(stream)) {
            streams->Finish(stream);
        }
    }
    const auto start = streams->Begin();
    if (!start) {
        return;
    }
    if (start->stopsOlder) {
        Mix_HaltChannel(start->stream);
    }
    Mix_Volume(start->stream, MixerVolume(volume));
    Mix_PlayChannel(start->stream, sounds[static_cast<std::size_t>(sound - 1)].get(), 0);
}

int MixerAudio::LoadMusic(const std::string& path) {
    MusicPtr music;
    if (assets.Exists(path)) {
        music.reset(Mix_LoadMUS(assets.FullPath(path).c_str()));
    }
    if (!music) {
        engine::Services::Log().Warning("Cannot load the music " + path + ": " + Mix_GetError());
        return 0;
    }
    tracks.push_back(Track{std::move(music)});
    return static_cast<int>(tracks.size());
}

MixerAudio::Track* MixerAudio::Find(int track) {
    if (track <= 0 || track > static_cast<int>(tracks.size())) {
        return nullptr;
    }
    return &tracks[static_cast<std::size_t>(track - 1)];
}

const MixerAudio::Track* MixerAudio::Find(int track) const {
    return const_cast<MixerAudio*>(this)->Find(track);
}

void MixerAudio::SetLooping(int track, bool looping) {
    // The mixer fixes the loop count when a track starts, so this holds from its next start.
    if (Track* t = Find(track)) {
        t->looping = looping;
    }
}

void MixerAudio::SetVolume(int track, float volume) {
    if (Track* t = Find(track)) {
        t->volume = std::clamp(volume, 0.0f, 1.0f);
        if (current == track) {
            Mix_VolumeMusic(MixerVolume(t->volume));
        }
    }
}

void MixerAudio::SeekTo(int track, int milliseconds) {
    if (Track* t = Find(track)) {
        t->position = std::max(milliseconds, 0) / 1000.0;
        if (current == track) {
            Mix_SetMusicPosition(t->position);
        }
    }
}

void MixerAudio::Park() {
    if (Track* t = Find(current)) {
        const double at = Mix_GetMusicPosition(t->music.get());
        t->position = at > 0 ? at : 0;
        Mix_HaltMusic();
    }
    current = 0;
    currentPaused = false;
}

void MixerAudio::Play(int track) {
    Track* const t = Find(track);
    if (!t) {
        return;
    }
    if (current == track && Mix_PlayingMusic()) {
        if (currentPaused) {
            Mix_ResumeMusic();
            currentPaused = false;
        }
        return;
    }
    if (current == track) {
        // It ran to its end; a new play starts from the start.
        t->position = 0;
    }
    Park();
    Mix_VolumeMusic(MixerVolume(t->volume));
    if (Mix_PlayMusic(t->music.get(), t->looping ? -1 : 0) != 0) {
        engine::Services::Log().Warning(std::string("Cannot play music: ") + Mix_GetError());
        return;
    }
    if (t->position > 0) {
        Mix_SetMusicPosition(t->position);
    }
    current = track;
}

void MixerAudio::Pause(int track) {
    if (current == track && Mix_PlayingMusic() && !currentPaused) {
        Mix_PauseMusic();
        currentPaused = true;
    }
}

void MixerAudio::Stop(int track) {
    if (Track* t = Find(track)) {
        t->position = 0;
        if (current == track) {
            Mix_HaltMusic();
            current = 0;
            currentPaused = false;
        }
    }
}

bool MixerAudio::IsPlaying(int track) const {
    // The mixer reports paused music as playing.
    return track != 0 && current == track && Mix_PlayingMusic() && !currentPaused;
}

void MixerAudio::Suspend(bool suspended) {
    if (suspended) {
        Mix_Pause(-1);
        suspendedMusic = current != 0 && !currentPaused && Mix_PlayingMusic();
        if (suspendedMusic) {
            Mix_PauseMusic();
        }
    } else {
        Mix_Resume(-1);
        if (suspendedMusic) {
            Mix_ResumeMusic();
        }
        suspendedMusic = false;
    }
}

}  // namespace sdl
