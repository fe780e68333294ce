// Starts SDL and its image, font and sound libraries for the life of the front end and shuts
// them down in reverse order. Offscreen runs ask for no window system and no sound device.
#pragma once

namespace sdl {

class SdlLibraries {
public:
    enum class Mode { Window, Offscreen };

    // Throws std::runtime_error with SDL's reason when video or fonts cannot start. Sound is
    // optional: SoundAvailable() tells whether a device was opened.
    explicit SdlLibraries(Mode mode);
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

    bool SoundAvailable() const { return sound; }

    // Before SDL starts: the offscreen video driver (unless one is chosen already), the software
    // renderer and no GPU for window surfaces.
    static void PrepareOffscreen();

private:
    bool sound = false;
};

}  // namespace sdl
