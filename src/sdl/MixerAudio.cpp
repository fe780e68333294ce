/*
 * Keeps sounds and tracks in two vectors whose entries outlive their loaded data, so a handle,
 * which is an index plus one, stays valid while the device is closed. PlaySound and Play go
 * through Wake, which reopens the device and reloads the files; Release undoes that once Quiet
 * agrees. One track at a time is in the mixer, named by `current`, and Park saves its position
 * before another takes its place. PlaySound needs CreateSoundPool to have been called first, and
 * does nothing without it.
 */
#include "sdl/MixerAudio.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <cmath>

#include "engine/services/Log.h"
#include "engine/services/SilentAudio.h"

namespace sdl {

namespace {

// The clamp matters below zero too, since SDL_mixer takes a negative volume as a query and changes
// nothing. 0.5 gives 64 of 128.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Shared by Open and Wake, so a device taken again is asked for with the same settings: two output
// channels and a buffer of 1024 sample frames.
int OpenDevice(const MixerLibrary& mix) {
    return mix.OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024);
}

#ifdef __EMSCRIPTEN__
// The page's sound: SDL mixes on the page's main thread for as long as it runs, so released it
// is suspended rather than closed (a new one would wait for the next touch to be allowed out).
// clang-format off
EM_JS(int, PageSoundRunning, (), {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    return context && context.state === "running" ? 1 : 0;
});
// Both calls return promises; the empty catch keeps a refusal from surfacing as an unhandled
// rejection.
EM_JS(void, PageSoundRun, (int run), {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (context) {
        (run ? context.resume() : context.suspend()).catch(() => {});
    }
});
// clang-format on
#endif

}  // namespace

MixerAudio::MixerAudio(const MixerLibrary& mixer, std::filesystem::path dataFolder,
                       engine::Log& log_)
    : mix(mixer), assets(std::move(dataFolder)), log(log_) {}

MixerAudio::~MixerAudio() {
    // After a release the device is already closed, so the halts and CloseAudio are skipped. Quit
    // and SDL_QuitSubSystem run either way, to balance the Init calls made in Open.
    if (open) {
        mix.HaltMusic();
        mix.HaltChannel(-1);
    }
    // What was loaded goes before the device it plays on.
    tracks.clear();
    sounds.clear();
    if (open) {
        mix.CloseAudio();
    }
    mix.Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<engine::Audio> MixerAudio::Open(const std::filesystem::path& dataFolder,
                                                engine::Log& log, const std::string& library) {
    // Each failure below undoes the steps that had succeeded, latest first, and returns silent
    // audio, so the caller never gets null.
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
    if (OpenDevice(*mixer) != 0) {
        mixer->Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        log.Info("No sound device; playing silently");
        return std::make_unique<engine::SilentAudio>();
    }
    return std::make_unique<MixerAudio>(*mixer, dataFolder, log);
}

void MixerAudio::CreateSoundPool(int count) {
    const int channels = std::max(count, 0);
    // While released there are no channels to size; Wake allocates them from the pool's count.
    if (open) {
        mix.HaltChannel(-1);
        mix.AllocateChannels(channels);
    }
    streams = std::make_unique<engine::SoundStreams>(channels);
}

// While released this returns true and leaves `into` null, so LoadSound and LoadMusic can give out
// a handle before there is any data. Wake calls it again to fill the same slot.
template <typename Loaded>
bool MixerAudio::Read(const std::string& path, const char* kind, Loaded* (*load)(const char*),
                      std::unique_ptr<Loaded, MixerDeleter>& into) {
    if (!assets.Exists(path)) {
        log.Warning(std::string("Cannot load the ") + kind + " " + path + ": no such file");
        return false;
    }
    if (!open) {
        return true;  // read when the device is taken again
    }
    into = std::unique_ptr<Loaded, MixerDeleter>(load(assets.FullPath(path).c_str()),
                                                 MixerDeleter{&mix});
    // Mix_GetError is a macro for SDL_GetError, so it needs no entry in the loaded library.
    if (!into) {
        log.Warning(std::string("Cannot load the ") + kind + " " + path + ": " + Mix_GetError());
    }
    return into != nullptr;
}

int MixerAudio::LoadSound(const std::string& path) {
    if (const auto loaded = soundHandles.find(path); loaded != soundHandles.end()) {
        return loaded->second;
    }
    Sound sound{path, nullptr};
    if (!Read(path, "sound", mix.LoadWAV, sound.chunk)) {
        return 0;
    }
    sounds.push_back(std::move(sound));
    // The size after the push is the handle: the first sound gets 1, and 0 is left to mean
    // failure. A failed load is not remembered, so asking again tries again.
    return soundHandles[path] = static_cast<int>(sounds.size());
}

void MixerAudio::PlaySound(int sound, float volume) {
    // Wake comes last, so a bad handle or a missing pool does not open the device.
    if (sound <= 0 || sound > static_cast<int>(sounds.size()) || !streams || !Wake()) {
        return;
    }
    Mix_Chunk* const chunk = sounds[static_cast<std::size_t>(sound - 1)].chunk.get();
    if (!chunk) {
        return;
    }
    // The pool is not told when a sound ends, so finished channels are handed back here, before
    // one is chosen.
    for (int stream = 0; stream < streams->Count(); ++stream) {
        if (!mix.Playing(stream)) {
            streams->Finish(stream);
        }
    }
    const auto start = streams->Begin();
    if (!start) {
        return;
    }
    // Halted before the volume changes, so the older sound is not heard at the new one's level.
    if (start->stopsOlder) {
        mix.HaltChannel(start->stream);
    }
    mix.Volume(start->stream, MixerVolume(volume));
    mix.PlayChannel(start->stream, chunk, 0);
}

int MixerAudio::LoadMusic(const std::string& path) {
    if (const auto loaded = trackHandles.find(path); loaded != trackHandles.end()) {
        return loaded->second;
    }
    Track track;
    track.path = path;
    if (!Read(path, "music", mix.LoadMUS, track.music)) {
        return 0;
    }
    tracks.push_back(std::move(track));
    return trackHandles[path] = static_cast<int>(tracks.size());
}

MixerAudio::Track* MixerAudio::Find(int track) {
    if (track <= 0 || track > static_cast<int>(tracks.size())) {
        return nullptr;
    }
    // The pointer holds only until the next LoadMusic, whose push_back may move the tracks.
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
        // A track that is not current gets its volume in Play. `current` is nonzero only while the
        // device is open, since Release parks first, so `open` is not checked here.
        if (current == track) {
            mix.VolumeMusic(MixerVolume(t->volume));
        }
    }
}

void MixerAudio::SeekTo(int track, int milliseconds) {
    if (Track* t = Find(track)) {
        // The mixer counts in seconds: 1500 becomes 1.5, and negative values become 0.
        t->position = std::max(milliseconds, 0) / 1000.0;
        if (current == track) {
            mix.SetMusicPosition(t->position);
        }
    }
}

void MixerAudio::Park() {
    // The position has to be read before the halt. SDL_mixer answers -1 when it cannot tell, which
    // is kept as 0. With no current track, Find gives null and only the flags are reset.
    if (Track* t = Find(current); t && open) {
        const double at = mix.GetMusicPosition(t->music.get());
        t->position = at > 0 ? at : 0;
        mix.HaltMusic();
    }
    current = 0;
    currentPaused = false;
}

void MixerAudio::Play(int track) {
    Track* const t = Find(track);
    if (!t || !Wake() || !t->music) {
        return;
    }
    // Playing a track that is already in the mixer resumes it or changes nothing; it does not
    // restart it.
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
    // -1 loops without end and 0 plays once. On failure `current` stays 0, as Park left it.
    if (mix.PlayMusic(t->music.get(), t->looping ? -1 : 0) != 0) {
        log.Warning(std::string("Cannot play music: ") + Mix_GetError());
        return;
    }
    // Seeking acts on the music being played, so it has to follow PlayMusic.
    if (t->position > 0) {
        mix.SetMusicPosition(t->position);
    }
    current = track;
}

void MixerAudio::Pause(int track) {
    if (current == track && open && mix.PlayingMusic() && !currentPaused) {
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

// Handle 0 is refused by name, as it would equal `current` when the mixer holds no track.
bool MixerAudio::IsPlaying(int track) const {
    // The mixer reports paused music as playing.
    return track != 0 && current == track && open && mix.PlayingMusic() && !currentPaused;
}

void MixerAudio::Suspend(bool suspended) {
    if (suspended) {
        // Only a track that is sounding is remembered, so one the game had paused stays paused on
        // return.
        suspendedTrack = IsPlaying(current) ? current : 0;
        if (suspendedTrack != 0) {
            mix.PauseMusic();
            currentPaused = true;
        }
        // A click cut short is not missed; held, it would keep the device from being let go.
        if (open) {
            mix.HaltChannel(-1);
        }
    } else {
        const int track = suspendedTrack;
        suspendedTrack = 0;
        if (track != 0) {
            // If the device was released meanwhile, Play wakes it and seeks to the position Park
            // saved.
            Play(track);
        }
    }
}

bool MixerAudio::Awake() const {
#ifdef __EMSCRIPTEN__
    return PageSoundRunning() != 0;
#else
    return open;
#endif
}

bool MixerAudio::Quiet() const {
    // Paused music counts as quiet, so a release can go ahead with a track still held. Playing(-1)
    // is the number of channels sounding.
    return !open ||
           ((current == 0 || currentPaused || !mix.PlayingMusic()) && mix.Playing(-1) == 0);
}

bool MixerAudio::Release() {
    if (!Awake()) {
        return true;
    }
    if (!Quiet()) {
        return false;
    }
#ifdef __EMSCRIPTEN__
    PageSoundRun(0);
    rested = true;
#else
    // Park asks the mixer for the position through the loaded music, so it must run before that is
    // freed.
    Park();
    mix.HaltChannel(-1);
    // What was loaded goes before the device it plays on; its paths stay, to be loaded again.
    for (Track& track : tracks) {
        track.music.reset();
    }
    for (Sound& sound : sounds) {
        sound.chunk.reset();
    }
    mix.CloseAudio();
    open = false;
    if (streams) {
        // A fresh pool of the same size forgets streams that were busy when the channels were
        // halted.
        streams = std::make_unique<engine::SoundStreams>(streams->Count());
    }
#endif
    return true;
}

bool MixerAudio::Wake() {
#ifdef __EMSCRIPTEN__
    // Only what was suspended here: until the page is touched the browser holds its sound back,
    // and the page lets it out on that touch.
    if (rested) {
        rested = false;
        PageSoundRun(1);
    }
    return true;
#else
    if (open) {
        return true;
    }
    // One failure is final: later sounds stay silent without trying the device or filling the log
    // again.
    if (wakeFailed) {
        return false;
    }
    if (OpenDevice(mix) != 0) {
        wakeFailed = true;
        log.Warning(std::string("Cannot open the sound device again: ") + Mix_GetError() +
                    "; playing silently");
        return false;
    }
    // Must be set before the loops below, because Read loads nothing while `open` is false.
    open = true;
    if (streams) {
        mix.AllocateChannels(streams->Count());
    }
    // Each file returns to its own slot, which keeps handles valid. One that fails is logged and
    // stays null, which PlaySound and Play check for.
    for (Sound& sound : sounds) {
        Read(sound.path, "sound", mix.LoadWAV, sound.chunk);
    }
    for (Track& track : tracks) {
        Read(track.path, "music", mix.LoadMUS, track.music);
    }
    return true;
#endif
}

}  // namespace sdl
