/*
 * Opens the mixer library at run time and fills a table of function pointers that the audio code
 * calls through. Load looks in its cache first, then opens the library and resolves the symbols
 * into a local table, which it stores only when none is missing. Either failure returns null with
 * the reason in `why`.
 */
#include "sdl/MixerLibrary.h"

#include <dlfcn.h>

#include <map>

namespace sdl {

namespace {

// `Function` is deduced from the member, so the cast follows the type in SDL_mixer's header. The
// symbol's spelling is not checked by the compiler and must match the member by hand.
template <typename Function>
bool Resolve(void* library, const char* symbol, Function& function, std::string& missing) {
    // POSIX guarantees that a function's address survives the round trip through void*.
    function = reinterpret_cast<Function>(dlsym(library, symbol));
    if (!function) {
        missing += missing.empty() ? symbol : std::string(", ") + symbol;
    }
    return function != nullptr;
}

bool ResolveAll(void* library, MixerLibrary& mixer, std::string& missing) {
    bool all = true;
    // `&=` does not short-circuit as `&&` would, so the lookups go on after a failure and
    // `missing` lists every absent name, such as "Mix_Init, Mix_Quit".
    all &= Resolve(library, "Mix_Init", mixer.Init, missing);
    all &= Resolve(library, "Mix_Quit", mixer.Quit, missing);
    all &= Resolve(library, "Mix_OpenAudio", mixer.OpenAudio, missing);
    all &= Resolve(library, "Mix_CloseAudio", mixer.CloseAudio, missing);
    all &= Resolve(library, "Mix_AllocateChannels", mixer.AllocateChannels, missing);
    all &= Resolve(library, "Mix_LoadWAV", mixer.LoadWAV, missing);
    all &= Resolve(library, "Mix_FreeChunk", mixer.FreeChunk, missing);
    all &= Resolve(library, "Mix_PlayChannel", mixer.PlayChannel, missing);
    all &= Resolve(library, "Mix_Playing", mixer.Playing, missing);
    all &= Resolve(library, "Mix_Volume", mixer.Volume, missing);
    all &= Resolve(library, "Mix_HaltChannel", mixer.HaltChannel, missing);
    all &= Resolve(library, "Mix_Pause", mixer.Pause, missing);
    all &= Resolve(library, "Mix_Resume", mixer.Resume, missing);
    all &= Resolve(library, "Mix_LoadMUS", mixer.LoadMUS, missing);
    all &= Resolve(library, "Mix_FreeMusic", mixer.FreeMusic, missing);
    all &= Resolve(library, "Mix_PlayMusic", mixer.PlayMusic, missing);
    all &= Resolve(library, "Mix_PlayingMusic", mixer.PlayingMusic, missing);
    all &= Resolve(library, "Mix_PauseMusic", mixer.PauseMusic, missing);
    all &= Resolve(library, "Mix_ResumeMusic", mixer.ResumeMusic, missing);
    all &= Resolve(library, "Mix_HaltMusic", mixer.HaltMusic, missing);
    all &= Resolve(library, "Mix_VolumeMusic", mixer.VolumeMusic, missing);
    all &= Resolve(library, "Mix_SetMusicPosition", mixer.SetMusicPosition, missing);
    all &= Resolve(library, "Mix_GetMusicPosition", mixer.GetMusicPosition, missing);
    return all;
}

}  // namespace

const MixerLibrary* MixerLibrary::Load(const std::string& name, std::string& why) {
    // Only what loaded is kept: a failed name is tried afresh, which costs little.
    static std::map<std::string, MixerLibrary> loaded;
    if (const auto found = loaded.find(name); found != loaded.end()) {
        return &found->second;
    }
    // RTLD_NOW makes unresolved functions fail here instead of at a first call during play;
    // RTLD_LOCAL keeps the library's symbols out of later lookups by other libraries.
    void* const library = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        // Reading dlerror clears it, so the result is kept and tested instead of calling it twice.
        const char* const reason = dlerror();
        why = reason ? reason : "cannot open " + name;
        return nullptr;
    }
    MixerLibrary mixer;
    std::string missing;
    if (!ResolveAll(library, mixer, missing)) {
        why = name + " lacks " + missing + " (SDL_mixer 2.6 or later is needed)";
        dlclose(library);
        return nullptr;
    }
    // Map entries do not move when others are added, so the returned pointer stays valid. The
    // handle is left open because the stored function pointers lead into the library.
    return &loaded.emplace(name, mixer).first->second;
}

}  // namespace sdl
