#include "sdl/App.h"

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/World.h"
#include "engine/services/Assets.h"
#include "engine/services/DesktopDevice.h"
#include "engine/services/JsonLinesAnalytics.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"
#include "engine/services/SaveFolder.h"
#include "engine/services/Services.h"
#include "engine/services/SqlitePrefs.h"
#include "engine/ui/WindowStack.h"
#include "game/Game.h"
#include "game/Version.h"
#include "game/menus/LoadingController.h"
#include "game/menus/MainMenuController.h"
#include "sdl/DeferredAudio.h"
#include "sdl/Fonts.h"
#include "sdl/GameWindow.h"
#include "sdl/Screenshot.h"
#include "sdl/SdlFontMetrics.h"
#include "sdl/SdlLibraries.h"
#include "sdl/WorldHost.h"

namespace sdl {

namespace {

// Puts back what was installed before, so nothing points at services that are gone.
class InstalledServices {
public:
    explicit InstalledServices(const engine::Services::Set& services)
        : previous(engine::Services::Installed()) {
        engine::Services::Install(services);
    }
    ~InstalledServices() { engine::Services::Install(previous); }
    InstalledServices(const InstalledServices&) = delete;
    InstalledServices& operator=(const InstalledServices&) = delete;

private:
    engine::Services::Set previous;
};

class InstalledMetrics {
public:
    explicit InstalledMetrics(const engine::FontMetrics& metrics) {
        engine::FontMetrics::Install(&metrics);
    }
    ~InstalledMetrics() { engine::FontMetrics::Install(nullptr); }
    InstalledMetrics(const InstalledMetrics&) = delete;
    InstalledMetrics& operator=(const InstalledMetrics&) = delete;
};

std::filesystem::path CheckedDataFolder(const Options& options) {
    std::filesystem::path folder = options.dataFolder.value_or(DefaultDataFolder());
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        throw std::runtime_error("The data folder " + folder.string() +
                                 " does not exist (use --data DIR to name another)");
    }
    return folder;
}

}  // namespace

std::filesystem::path DefaultDataFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return "data";
    }
    return program.parent_path() / "data";
}

int RunGame(const Options& options) {
    const std::filesystem::path dataFolder = CheckedDataFolder(options);
    // First, so that a start with no display to show it on touches no save.
    const bool offscreen = options.screenshot.has_value();
    SdlLibraries libraries(offscreen ? SdlLibraries::Mode::Offscreen : SdlLibraries::Mode::Window);
    const engine::SaveFolder saves(options.saveFolder);
    engine::StreamLog log(saves.File("torchdeep.log"));
    engine::Services::InstallLog(&log);

    // A damaged store is logged by the store itself and shown by the loading screen.
    engine::SqlitePrefs prefs(saves.File(engine::SqlitePrefs::kFileName));
    engine::Assets assets(dataFolder);
    engine::Random random = options.seed ? engine::Random(*options.seed) : engine::Random();
    log.Info("Random seed " + std::to_string(random.Seed()));
    engine::DesktopDevice device(std::string(game::VersionText()), options.language);
    engine::JsonLinesAnalytics analytics(saves.File(engine::JsonLinesAnalytics::kFileName));

    Fonts fonts;
    const SdlFontMetrics metrics(fonts);
    const InstalledMetrics installedMetrics(metrics);
    DeferredAudio deferredAudio(libraries, dataFolder);

    const InstalledServices installed(
        {&prefs, &random, &deferredAudio, &device, &analytics, &assets, &log});
    engine::World world;
    world.Scenes().LoadScene(game::RegisterScenes(world));
    WorldHost host(world);

    if (offscreen) {
        TakeScreenshot({*options.screenshot, options.after, options.width, options.height}, host,
                       dataFolder, fonts);
        return 0;
    }
    GameWindow window({options.width, options.height, "Torchdeep"}, dataFolder, fonts);
    window.UseRasterCache(saves.File("cache"));
    log.Info(std::string("Drawing with the ") + window.RendererName() + " renderer");
    // Losing focus and closing the window are save points: what was written is synced, as a
    // phone may stop a game in the background without a word.
    window.Run(
        host,
        [&deferredAudio, &prefs](bool suspended) {
            deferredAudio.Suspend(suspended);
            if (suspended) {
                prefs.Flush();
            }
        },
        options.frames, options.untilMenu ? std::function<bool()>([&world] {
            return game::MainMenuController::Instance() && !world.Scenes().Busy() &&
                   !world.FindObjectOfType<game::LoadingController>();
        })
                                          : std::function<bool()>());
    prefs.Flush();
    return 0;
}

}  // namespace sdl
