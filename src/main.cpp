// Entry point: reads the options and hands over to the desktop front end.
#include <csignal>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/Version.h"
#include "game/level/AutoPlayer.h"
#include "game/services/AdsHelper.h"
#include "sdl/App.h"
#include "sdl/Options.h"

int main(int argc, char** argv) {
    // Past a file size limit (ulimit -f) a write then fails with EFBIG, which the store reports
    // as a save it cannot write, instead of the signal ending the game without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::string program = argc > 0 ? argv[0] : "torchdeep";
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    sdl::Options options;
    try {
        options = sdl::ParseOptions(arguments);
    } catch (const sdl::OptionsError& error) {
        std::fprintf(stderr, "torchdeep: %s\n\n%s", error.what(), sdl::Usage(program).c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(sdl::Usage(program).c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("torchdeep %.*s\n", static_cast<int>(game::VersionText().size()),
                    game::VersionText().data());
        return 0;
    }
    game::AdsHelper::SetMode(options.ads == "fail" ? game::AdsHelper::Mode::Fail
                                                   : game::AdsHelper::Mode::House);
    if (options.floor) {
        game::StartOnFloor(options.floor->first, options.floor->second);
    }
    if (options.autoplay > 0) {
        try {
            return game::RunAutoplay(
                {options.saveFolder, options.dataFolder.value_or(sdl::DefaultDataFolder()),
                 options.seed, options.language, options.autoplay, options.floor});
        } catch (const std::exception& error) {
            std::fprintf(stderr, "torchdeep: %s\n", error.what());
            return 1;
        }
    }
    try {
        return sdl::RunGame(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "torchdeep: %s\n", error.what());
        return 1;
    }
}
