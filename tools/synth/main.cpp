// Build-time sound synthesiser: writes the game's music loops and button click as Ogg Vorbis.
//   synth_sounds <output folder>
// writes <folder>/Music/MainMenu.ogg, <folder>/Music/Game.ogg and <folder>/Sounds/button.ogg.
// The output is the same on every run (fixed seeds, fixed stream serials).
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#if defined(__SSE__) || defined(__x86_64__)
#include <xmmintrin.h>
#endif

#include "OggWriter.h"
#include "Pieces.h"

namespace {

namespace fs = std::filesystem;

void write(const fs::path& path, const synth::Stereo& audio, float quality, const char* title,
           int serial) {
    synth::writeOggVorbis(path, audio, quality, title, serial);
    std::printf("synth_sounds: wrote %s (%.2f s)\n", path.string().c_str(),
                static_cast<double>(audio.size()) / synth::kSampleRate);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argc > 0 ? argv[0] : "synth_sounds");
        return 2;
    }
#if defined(__SSE__) || defined(__x86_64__)
    // Flush denormals to zero: decaying filters and reverb lines would otherwise crawl.
    _mm_setcsr(_mm_getcsr() | 0x8040);
#endif
    try {
        const auto started = std::chrono::steady_clock::now();
        const fs::path root = argv[1];
        fs::create_directories(root / "Music");
        fs::create_directories(root / "Sounds");
        write(root / "Music" / "MainMenu.ogg", synth::mainMenuTheme(), 0.35f, "Main menu",
              0x544D4D31);
        write(root / "Music" / "Game.ogg", synth::gameTheme(), 0.35f, "Game", 0x544D4732);
        write(root / "Sounds" / "button.ogg", synth::buttonClick(), 0.5f, "Button", 0x54534233);
        const double took =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::printf("synth_sounds: done in %.2f s\n", took);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "synth_sounds: error: %s\n", e.what());
        return 1;
    }
    return 0;
}
