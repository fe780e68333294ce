// SDL_mixer, loaded when the game first wants sound instead of linked into the program: linking
// it loads a dozen and more codec libraries at start-up, and the first frame needs none of them.
#pragma once

#include <SDL_mixer.h>

#include <memory>
#include <string>

namespace sdl {

// The mixer's functions that the front end calls, resolved from the loaded library.
struct MixerLibrary {
    // The name the library is installed under (the libsdl2-mixer package).
    static constexpr const char* kName = "libSDL2_mixer-2.0.so.0";

    // Loads `name` once and resolves every function below. The library then stays loaded for
    // the rest of the process, since not every codec library it brings survives being unloaded.
    // Null when the library or one of its functions cannot be found, with the reason in `why`.
    // Main thread only.
    static const MixerLibrary* Load(const std::string& name, std::string& why);

    decltype(&::Mix_Init) Init = nullptr;
    decltype(&::Mix_Quit) Quit = nullptr;
    decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&::Mix_LoadWAV) LoadWAV = nullptr;
    decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&::Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&::Mix_Playing) Playing = nullptr;
    decltype(&::Mix_Volume) Volume = nullptr;
    decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&::Mix_Pause) Pause = nullptr;
    decltype(&::Mix_Resume) Resume = nullptr;
    decltype(&::Mix_LoadMUS) LoadMUS = nullptr;
    decltype(&::Mix_FreeMusic) FreeMusic = nullptr;
    decltype(&::Mix_PlayMusic) PlayMusic = nullptr;
    decltype(&::Mix_PlayingMusic) PlayingMusic = nullptr;
    decltype(&::Mix_PauseMusic) PauseMusic = nullptr;
    decltype(&::Mix_ResumeMusic) ResumeMusic = nullptr;
    decltype(&::Mix_HaltMusic) HaltMusic = nullptr;
    decltype(&::Mix_VolumeMusic) VolumeMusic = nullptr;
    decltype(&::Mix_SetMusicPosition) SetMusicPosition = nullptr;
    decltype(&::Mix_GetMusicPosition) GetMusicPosition = nullptr;
};

// Frees sounds and tracks through the library that made them.
struct MixerDeleter {
    const MixerLibrary* mixer = nullptr;
    void operator()(Mix_Chunk* chunk) const { mixer->FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { mixer->FreeMusic(music); }
};

using ChunkPtr = std::unique_ptr<Mix_Chunk, MixerDeleter>;
using MusicPtr = std::unique_ptr<Mix_Music, MixerDeleter>;

}  // namespace sdl
