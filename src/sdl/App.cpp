#include "sdl/App.h"

#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>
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
#include "game/level/Recording.h"
#include "game/menus/LoadingController.h"
#include "game/menus/MainMenuController.h"
#include "game/progression/PrefsNames.h"
#include "sdl/DeferredAudio.h"
#include "sdl/Fonts.h"
#include "sdl/GameWindow.h"
#include "sdl/Heap.h"
#include "sdl/RecordingHost.h"
#include "sdl/Screenshot.h"
#include "sdl/SdlFontMetrics.h"
#include "sdl/SdlLibraries.h"
#include "sdl/StartupFailure.h"
#include "sdl/WorldHost.h"

namespace sdl {

namespace {

// Puts back what was installed before, so nothing points at services that are gone.
class InstalledServices {
public:
    // The member initializer runs before the body, so the old set is read before Install replaces
    // it.
    explicit InstalledServices(const engine::Services::Set& services)
        : previous(engine::Services::Installed()) {
        engine::Services::Install(services);
    }
    ~InstalledServices() { engine::Services::Install(previous); }
    // A copy would put the previous set back a second time, when it is destroyed.
    InstalledServices(const InstalledServices&) = delete;
    InstalledServices& operator=(const InstalledServices&) = delete;

private:
    engine::Services::Set previous;
};

// Unlike the services guard this one puts back null, not the earlier metrics, so nesting two would
// leave none installed once the inner one ends.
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
    // With an error code, a path that cannot be examined counts as no folder and gets the message
    // below instead of a filesystem exception.
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        throw std::runtime_error("The data folder " + folder.string() +
                                 " does not exist (use --data DIR to name another)");
    }
    return folder;
}

// Beside the kept pictures: what the labels measured, for the next start.
constexpr const char* kTextMeasuresFile = "text_measures";

// The run itself; throws what stops it. `language` follows what is known of the player's
// language as start-up goes on, and `started` turns true once the window is up.
int Run(const Options& options, std::string& language, bool& started);

}  // namespace

std::filesystem::path DefaultDataFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return "data";
    }
    // Built, the data sits beside the program; installed, under the prefix's share/ folder.
    const std::filesystem::path beside = program.parent_path() / "data";
    const std::filesystem::path installed =
        program.parent_path().parent_path() / "share" / "torchdeep" / "data";
    if (!std::filesystem::is_directory(beside, error) &&
        std::filesystem::is_directory(installed, error)) {
        return installed;
    }
    return beside;
}

int RunGame(const Options& options) {
    heap::MapLargeBlocksApart();
    std::string language =
        engine::DesktopDevice(std::string(game::VersionText()), options.language).SystemLanguage();
    bool started = false;
    try {
        return Run(options, language, started);
    } catch (const std::exception& error) {
        // A player who started the game from the desktop has no terminal to read.
        ReportStartupFailure(language, error.what(), started, !options.screenshot.has_value());
        return 1;
    }
}

namespace {

int Run(const Options& options, std::string& language, bool& started) {
    const std::filesystem::path dataFolder = CheckedDataFolder(options);
    // First, so that a start with no display to show it on touches no save.
    const bool offscreen = options.screenshot.has_value();
    SdlLibraries libraries(offscreen ? SdlLibraries::Mode::Offscreen : SdlLibraries::Mode::Window);
    const engine::SaveFolder saves(options.saveFolder);
    engine::StreamLog log(saves.File("torchdeep.log"));
    engine::Services::InstallLog(&log);

    // A damaged store is logged by the store itself and shown by the loading screen.
    engine::SqlitePrefs prefs(saves.File(engine::SqlitePrefs::kFileName));
    // The language the player last played in, unless --lang says otherwise.
    if (const std::string saved = prefs.GetString(std::string(game::PrefsNames::PREF_LNG));
        !saved.empty() && !options.language) {
        language = saved;
    }
    engine::Assets assets(dataFolder);
    engine::Random random = options.seed ? engine::Random(*options.seed) : engine::Random();
    log.Info("Random seed " + std::to_string(random.Seed()));
    engine::Random looks(engine::Random::PresentationSeed(random.Seed()));
    engine::DesktopDevice device(std::string(game::VersionText()), options.language);
    engine::JsonLinesAnalytics analytics(saves.File(engine::JsonLinesAnalytics::kFileName));

    // What a recording must know of the start, read before the game touches the store.
    game::RecordingStart recordingStart;
    if (options.record) {
        recordingStart.seed = random.Seed();
        recordingStart.language = device.SystemLanguage();
        recordingStart.ads = options.ads;
        recordingStart.year = device.Year();
        recordingStart.dayOfYear = device.DayOfYear();
        recordingStart.floor = options.floor;
        recordingStart.screenWidth = static_cast<float>(options.width);
        recordingStart.screenHeight = static_cast<float>(options.height);
        recordingStart.prefs = prefs.Entries().value_or(decltype(recordingStart.prefs){});
    }

    Fonts fonts;
    SdlFontMetrics metrics(fonts);
    const InstalledMetrics installedMetrics(metrics);
    DeferredAudio deferredAudio(libraries, dataFolder);
    // The sound device opens once the first screen the loading leads to is up: its libraries
    // and device are not what the player waits for, and opening them beside the first screens'
    // drawing slows that down.
    deferredAudio.Hold();

    const InstalledServices installed(
        {&prefs, &random, &deferredAudio, &device, &analytics, &assets, &log, &looks});
    std::optional<GameWindow> window;
    bool measuresKept = false;
    // --record: the run is written down, and the game steps in even frames a replay repeats.
    std::ofstream recordFile;
    std::optional<game::Recorder> recorder;
    // One pass a run of the game; a start over or a change of language runs it again, in the
    // same window, from a world built afresh.
    do {
        device.CancelQuit();
        engine::World world;
        world.Scenes().LoadScene(game::RegisterScenes(world));
        WorldHost host(world, options.safeArea);

        if (offscreen) {
            TakeScreenshot({*options.screenshot, options.after, options.width, options.height},
                           host, dataFolder, fonts);
            return 0;
        }
        if (!window) {
            metrics.Load(saves.File("cache") / kTextMeasuresFile);
            window.emplace(GameWindow::Settings{options.width, options.height, "Torchdeep"},
                           dataFolder, fonts);
            window->UseRasterCache(saves.File("cache"));
            log.Info(std::string("Drawing with the ") + window->RendererName() + " renderer");
        }
        started = true;
        std::optional<RecordingHost> recording;
        if (options.record) {
            if (!recorder) {
                recordFile.open(*options.record, std::ios::trunc);
                if (!recordFile) {
                    throw std::runtime_error("cannot write the recording " +
                                             options.record->string());
                }
                recorder.emplace(recordFile, recordingStart);
            }
            recorder->Listen(host.GetInput());
            recording.emplace(host, *recorder);
        }
        // Losing focus and closing the window are save points: what was written is synced, as
        // a phone may stop a game in the background without a word.
        window->Run(
            recording ? static_cast<FrameHost&>(*recording) : host,
            [&deferredAudio, &prefs, &recorder](bool suspended) {
                deferredAudio.Suspend(suspended);
                if (suspended) {
                    prefs.Flush();
                }
                if (recorder) {
                    recorder->Focus(!suspended);
                }
            },
            options.frames,
            options.untilMenu ? std::function<bool()>([&world] {
                return game::MainMenuController::Instance() && !world.Scenes().Busy() &&
                       !world.FindObjectOfType<game::LoadingController>();
            })
                              : std::function<bool()>(),
            [&deferredAudio, &metrics, &measuresKept, &saves] {
                deferredAudio.LetGo();
                // What the first screens measured, for the next start's.
                if (!measuresKept) {
                    metrics.Save(saves.File("cache") / kTextMeasuresFile);
                    measuresKept = true;
                }
            });
        prefs.Flush();
        if (options.frames > 0 || options.untilMenu) {
            // For timing start-up from outside: when the last frame reached the screen.
            std::printf("{\"presented_at\":%.6f}\n", window->LastPresentedAt());
            std::fflush(stdout);
        }
    } while (game::TakeRestartRequest());
    if (recorder) {
        recorder->Finish();
    }
    return 0;
}

}  // namespace

}  // namespace sdl
