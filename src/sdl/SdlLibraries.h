// Starts SDL and its image, font and sound libraries for the life of the front end and shuts
// them down in reverse order. Offscreen runs ask for no window system and no sound device.
#pragma once

namespace sdl {

class SdlLibraries {
public:
    enum class Mode { Window, Offscreen };

    // Throws std::runtime_error with SDL's reason when video or fonts cannot start, and in
    // window mode when there is no display to open a window on (SDL would fall back to its
    // invisible offscreen driver and play to nobody). Sound is optional and opened on demand
    // (OpenSound), so the first frame does not wait for it.
    explicit SdlLibraries(Mode mode);
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

    // Opens the sound device once; later calls give the first answer. Offscreen runs have none.
    bool OpenSound();
    bool SoundAvailable() const { return sound; }
    bool Offscreen() const { return mode == Mode::Offscreen; }

    // Before SDL starts: the offscreen video driver (unless one is chosen already), the software
    // renderer and no GPU for window surfaces.
    static void PrepareOffscreen();

private:
    Mode mode;
    bool soundTried = false;
    bool sound = false;
};

}  // namespace sdl
