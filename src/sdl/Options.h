// The program's command-line options: what each means, its default, and the checks that turn a
// mistyped command into a clear message instead of a surprising run.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace sdl {

struct Options {
    bool help = false;
    bool version = false;
    std::optional<std::filesystem::path> dataFolder;
    std::optional<std::filesystem::path> saveFolder;
    std::optional<std::uint64_t> seed;
    std::optional<std::string> language;
    std::optional<std::filesystem::path> screenshot;
    float after = 3;
    // Quit after presenting this many frames in the window (start-up timing); 0 = play on.
    int frames = 0;
    // Quit after presenting the first frame of the main menu once it takes taps (start-up timing).
    bool untilMenu = false;
    // --floor D:F: start straight on floor F of dungeon D (0-based, as saved).
    std::optional<std::pair<int, int>> floor;
    // --autoplay N: play N floors headless and report each as a JSON line; 0 = play by hand.
    int autoplay = 0;
    int width = 540;
    int height = 960;
    // "house" (our own adverts) or "fail" (every advert fails to load).
    std::string ads = "house";
};

// A bad command line; the message says which option and why.
class OptionsError : public std::runtime_error {
public:
    explicit OptionsError(const std::string& message) : std::runtime_error(message) {}
};

// Reads the arguments after the program name. "--name value" and "--name=value" both work; a
// repeated option keeps its last value. Throws OptionsError.
Options ParseOptions(std::span<const std::string> arguments);

// The help text listing every option.
std::string Usage(std::string_view program);

}  // namespace sdl
