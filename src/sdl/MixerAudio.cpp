#include "sdl/MixerAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/services/Log.h"
#include "engine/services/SilentAudio.h"

namespace sdl {

namespace {

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

MixerAudio::MixerAudio(const MixerLibrary& mixer, std::filesystem::path dataFolder,
                       engine::Log& log_)
    : mix(mixer), assets(std::move(dataFolder)), log(log_) {}

MixerAudio::~MixerAudio() {
    mix.HaltMusic();
    mix.HaltChannel(-1);
    // What was loaded goes before the device it plays on.
    tracks.clear();
    sounds.clear();
    mix.CloseAudio();
    mix.Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<engine::Audio> MixerAudio::Open(const std::filesystem::path& dataFolder,
                                                engine::Log& log, const std::string& library) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log.Info("No sound device; playing silently");
        return std::make_unique<engine::SilentAudio>();
    }
    std::string why;
    const MixerLibrary* const mixer = MixerLibrary::Load(library, why);
    if (!mixer) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        log.Warning("Cannot load the sound library: " + why + "; playing silently");
        return std::make_unique<engine::SilentAudio>();
    }
    mixer->Init(MIX_INIT_OGG);
    if (mixer->OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        mixer->Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        log.Info("No sound device; playing silently");
        return std::make_unique<engine::SilentAudio>();
    }
    return std::make_unique<MixerAudio>(*mixer, dataFolder, log);
}

void MixerAudio::CreateSoundPool(int count) {
    mix.HaltChannel(-1);
    const int channels = std::max(count, 0);
    mix.AllocateChannels(channels);
    streams = std::make_unique<engine::SoundStreams>(channels);
}

int MixerAudio::LoadSound(const std::string& path) {
    if (const auto loaded = soundHandles.find(path); loaded != soundHandles.end()) {
        return loaded->second;
    }
    ChunkPtr chunk;
    if (assets.Exists(path)) {
        chunk = ChunkPtr(mix.LoadWAV(assets.FullPath(path).c_str()), MixerDeleter{&mix});
    }
    if (!chunk) {
        log.Warning("Cannot load the sound " + path + ": " + Mix_GetError());
        return 0;
    }
    sounds.push_back(std::move(chunk));
    return soundHandles[path] = static_cast<int>(sounds.size());
}

void MixerAudio::PlaySound(int sound, float volume) {
    if (sound <= 0 || sound > static_cast<int>(sounds.size()) || !streams) {
        return;
    }
    for (int stream = 0; stream < streams->Count(); ++stream) {
        if (!mix.Playing(stream)) {
            streams->Finish(stream);
        }
    }
    const auto start = streams->Begin();
    if (!start) {
        return;
    }
    if (start->stopsOlder) {
        mix.HaltChannel(start->stream);
    }
    mix.Volume(start->stream, MixerVolume(volume));
    mix.PlayChannel(start->stream, sounds[static_cast<std::size_t>(sound - 1)].get(), 0);
}

int MixerAudio::LoadMusic(const std::string& path) {
    if (const auto loaded = trackHandles.find(path); loaded != trackHandles.end()) {
        return loaded->second;
    }
    MusicPtr music;
    if (assets.Exists(path)) {
        music = MusicPtr(mix.LoadMUS(assets.FullPath(path).c_str()), MixerDeleter{&mix});
    }
    if (!music) {
        log.Warning("Cannot load the music " + path + ": " + Mix_GetError());
        return 0;
    }
    tracks.push_back(Track{std::move(music)});
    return trackHandles[path] = static_cast<int>(tracks.size());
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
            mix.VolumeMusic(MixerVolume(t->volume));
        }
    }
}

void MixerAudio::SeekTo(int track, int milliseconds) {
    if (Track* t = Find(track)) {
        t->position = std::max(milliseconds, 0) / 1000.0;
        if (current == track) {
            mix.SetMusicPosition(t->position);
        }
    }
}

void MixerAudio::Park() {
    if (Track* t = Find(current)) {
        const double at = mix.GetMusicPosition(t->music.get());
        t->position = at > 0 ? at : 0;
        mix.HaltMusic();
    }
    current = 0;
    currentPaused = false;
}

void MixerAudio::Play(int track) {
    Track* const t = Find(track);
    if (!t) {
        return;
    }
    if (current == track && mix.PlayingMusic()) {
        if (currentPaused) {
            mix.ResumeMusic();
            currentPaused = false;
        }
        return;
    }
    if (current == track) {
        // It ran to its end; a new play starts from the start.
        t->position = 0;
    }
    Park();
    mix.VolumeMusic(MixerVolume(t->volume));
    if (mix.PlayMusic(t->music.get(), t->looping ? -1 : 0) != 0) {
        log.Warning(std::string("Cannot play music: ") + Mix_GetError());
        return;
    }
    if (t->position > 0) {
        mix.SetMusicPosition(t->position);
    }
    current = track;
}

void MixerAudio::Pause(int track) {
    if (current == track && mix.PlayingMusic() && !currentPaused) {
        mix.PauseMusic();
        currentPaused = true;
    }
}

void MixerAudio::Stop(int track) {
    if (Track* t = Find(track)) {
        t->position = 0;
        if (current == track) {
            mix.HaltMusic();
            current = 0;
            currentPaused = false;
        }
    }
}

bool MixerAudio::IsPlaying(int track) const {
    // The mixer reports paused music as playing.
    return track != 0 && current == track && mix.PlayingMusic() && !currentPaused;
}

void MixerAudio::Suspend(bool suspended) {
    if (suspended) {
        mix.Pause(-1);
        suspendedMusic = current != 0 && !currentPaused && mix.PlayingMusic();
        if (suspendedMusic) {
            mix.PauseMusic();
        }
    } else {
        mix.Resume(-1);
        if (suspendedMusic) {
            mix.ResumeMusic();
        }
        suspendedMusic = false;
    }
}

}  // namespace sdl
