// In the browser SDL_mixer is linked into the program (nothing can be loaded at run time), so
// its functions are handed out directly.
#include <SDL_mixer.h>

#include "sdl/MixerLibrary.h"

namespace sdl {

// Neither argument is used, so there is no folder to search and no error text to write. The result
// is never null, and each call returns the same table.
const MixerLibrary* MixerLibrary::Load(const std::string&, std::string&) {
    // Filled once, on the first call, by a lambda, so the table can be const afterwards. Nothing
    // looks functions up by name here: a pointer added to MixerLibrary needs its own line below,
    // and a function absent from the linked SDL_mixer stops the build.
    static const MixerLibrary linked = [] {
        MixerLibrary mixer;
        mixer.Init = &::Mix_Init;
        mixer.Quit = &::Mix_Quit;
        mixer.OpenAudio = &::Mix_OpenAudio;
        mixer.CloseAudio = &::Mix_CloseAudio;
        mixer.AllocateChannels = &::Mix_AllocateChannels;
        mixer.LoadWAV = &::Mix_LoadWAV;
        mixer.FreeChunk = &::Mix_FreeChunk;
        mixer.PlayChannel = &::Mix_PlayChannel;
        mixer.Playing = &::Mix_Playing;
        mixer.Volume = &::Mix_Volume;
        mixer.HaltChannel = &::Mix_HaltChannel;
        mixer.Pause = &::Mix_Pause;
        mixer.Resume = &::Mix_Resume;
        mixer.LoadMUS = &::Mix_LoadMUS;
        mixer.FreeMusic = &::Mix_FreeMusic;
        mixer.PlayMusic = &::Mix_PlayMusic;
        mixer.PlayingMusic = &::Mix_PlayingMusic;
        mixer.PauseMusic = &::Mix_PauseMusic;
        mixer.ResumeMusic = &::Mix_ResumeMusic;
        mixer.HaltMusic = &::Mix_HaltMusic;
        mixer.VolumeMusic = &::Mix_VolumeMusic;
        mixer.SetMusicPosition = &::Mix_SetMusicPosition;
        mixer.GetMusicPosition = &::Mix_GetMusicPosition;
        return mixer;
    }();
    return &linked;
}

}  // namespace sdl
