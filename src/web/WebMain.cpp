// Entry point in the browser: installs the services over the page's saves folder and packaged
// data, builds the world from the game's scenes and hands the frame loop to the browser. Every
// object lives on the heap for the page's life, since main returns to the browser at once.
#include <emscripten.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/services/Assets.h"
#include "engine/services/JsonLinesAnalytics.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"
#include "engine/services/SaveFolder.h"
#include "engine/services/Services.h"
#include "engine/services/SqlitePrefs.h"
#include "game/Game.h"
#include "game/Version.h"
#include "game/services/AdsHelper.h"
#include "sdl/DeferredAudio.h"
#include "sdl/Fonts.h"
#include "sdl/SdlFontMetrics.h"
#include "sdl/SdlLibraries.h"
#include "sdl/WorldHost.h"
#include "web/Browser.h"
#include "web/SyncedPrefs.h"
#include "web/WebDevice.h"
#include "web/WebWindow.h"

namespace {

// Where the page puts things: the packaged data, and the saves folder it keeps in IndexedDB.
constexpr const char* kDataFolder = "/data";
constexpr const char* kSavesFolder = "/saves";

// clang-format off
EM_JS(void, PageFailed, (const char* message), {
    if (Module.torchdeepFailed) {
        Module.torchdeepFailed(UTF8ToString(message));
    }
});
// clang-format on

sdl::FontFiles PackagedFonts() {
    const std::filesystem::path fonts = std::filesystem::path(kDataFolder) / "Fonts";
    return {fonts / "DejaVuSans.ttf", fonts / "DejaVuSans-Bold.ttf", fonts / "NotoColorEmoji.ttf"};
}

// One run of the game in the page, in the order things must start and end.
struct WebGame {
    sdl::SdlLibraries libraries{sdl::SdlLibraries::Mode::Window};
    engine::SaveFolder saves{std::filesystem::path(kSavesFolder)};
    engine::StreamLog log{saves.File("torchdeep.log")};
    engine::SqlitePrefs store{saves.File(engine::SqlitePrefs::kFileName)};
    // The notice names the store the player knows of: the browser's, not the page's file.
    web::SyncedPrefs prefs{store,
                           "the browser's storage for this page",
                           {&web::StorageProblem, &web::SyncProblem, &web::SyncSaves}};
    engine::Assets assets{kDataFolder};
    engine::Random random;
    web::WebDevice device{std::string(game::VersionText())};
    engine::JsonLinesAnalytics analytics{saves.File(engine::JsonLinesAnalytics::kFileName)};
    sdl::Fonts fonts{PackagedFonts()};
    sdl::SdlFontMetrics metrics{fonts};
    sdl::DeferredAudio audio{libraries, kDataFolder};
    engine::World world;
    std::unique_ptr<sdl::WorldHost> host;
    std::unique_ptr<web::WebWindow> window;

    void Start() {
        engine::Services::InstallLog(&log);
        log.Info("Random seed " + std::to_string(random.Seed()));
        engine::FontMetrics::Install(&metrics);
        engine::Services::Install({&prefs, &random, &audio, &device, &analytics, &assets, &log});
        world.Scenes().LoadScene(game::RegisterScenes(world));
        host = std::make_unique<sdl::WorldHost>(world);
        window = std::make_unique<web::WebWindow>(kDataFolder, fonts);
        log.Info("Running in the browser");
        // The page going to the background is a save point, as on a phone.
        window->Start(
            *host,
            [this](bool suspended) {
                audio.Suspend(suspended);
                if (suspended) {
                    prefs.Flush();
                }
            },
            [this] {
                prefs.Flush();
                web::ShowEnded();
            });
    }
};

WebGame* running = nullptr;

}  // namespace

extern "C" {

// For tests and the curious, from the page: the names of the loaded scenes, comma-separated
// ("Persistent,MainMenu"). The text stays valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* torchdeep_scenes() {
    static std::string names;
    names.clear();
    if (running) {
        for (const engine::Scene* scene : running->world.Scenes().LoadedScenes()) {
            names += (names.empty() ? "" : ",") + scene->Name();
        }
    }
    return names.c_str();
}
}

int main() {
    game::AdsHelper::SetMode(game::AdsHelper::Mode::House);
    try {
        // Lives as long as the page: the browser runs its frames after main has returned.
        running = new WebGame();
        running->Start();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "torchdeep: %s\n", error.what());
        PageFailed(error.what());
        return 1;
    }
    return 0;
}
