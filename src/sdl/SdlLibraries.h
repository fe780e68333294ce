// Starts SDL and its image and font libraries for the life of the front end and shuts them down
// in reverse order. Offscreen runs ask for no window system. Sound is the audio's own business
// (MixerAudio), opened once the game first wants it.
#pragma once

namespace sdl {

class SdlLibraries {
public:
    enum class Mode { Window, Offscreen };

    // Throws std::runtime_error with SDL's reason when video or fonts cannot start, and in
    // window mode when there is no display to open a window on (SDL would fall back to its
    // invisible offscreen driver and play to nobody).
    explicit SdlLibraries(Mode mode);
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

    bool Offscreen() const { return mode == Mode::Offscreen; }

    // Before SDL starts: the offscreen video driver (unless one is chosen already), the software
    // renderer and no GPU for window surfaces.
    static void PrepareOffscreen();

private:
    Mode mode;
};

}  // namespace sdl
