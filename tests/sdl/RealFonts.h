// SDL's libraries offscreen and the packaged fonts with their metrics, opened once for a suite of
// tests that lay out or draw the game's own screens as a player sees them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/FontMetrics.h"
#include "game/Game.h"
#include "game/progression/TasksAndIndexes.h"
#include "sdl/Fonts.h"
#include "sdl/SdlFontMetrics.h"
#include "sdl/SdlLibraries.h"

namespace sdltest {

struct RealFonts {
    // For a suite's SetUpTestSuite / TearDownTestSuite.
    static void Open() {
        libraries = std::make_unique<sdl::SdlLibraries>(sdl::SdlLibraries::Mode::Offscreen);
        fonts = std::make_unique<sdl::Fonts>();
        metrics = std::make_unique<sdl::SdlFontMetrics>(*fonts);
    }
    static void Close() {
        engine::FontMetrics::Install(nullptr);
        metrics.reset();
        fonts.reset();
        libraries.reset();
    }
    // Text is laid out with the real fonts until Uninstall().
    static void Install() { engine::FontMetrics::Install(metrics.get()); }
    static void Uninstall() { engine::FontMetrics::Install(nullptr); }

    static inline std::unique_ptr<sdl::SdlLibraries> libraries;
    static inline std::unique_ptr<sdl::Fonts> fonts;
    static inline std::unique_ptr<sdl::SdlFontMetrics> metrics;
};

// An object's place from its scene's root, for failure messages.
inline std::string PathOf(const engine::SceneObject& object) {
    std::string path = object.Name();
    for (const engine::SceneObject* o = object.Parent(); o != nullptr; o = o->Parent()) {
        path = o->Name() + "/" + path;
    }
    return path;
}

// Starts the game in a fresh world and steps it until the main menu stands without the loading
// scene.
inline ::testing::AssertionResult ReachMainMenu(engine::World& world, int maxFrames = 600) {
    using game::TasksAndIndexes;
    world.Scenes().LoadScene(game::RegisterScenes(world));
    if (world.StepUntil(
            [&] {
                return world.Scenes().IsLoaded(TasksAndIndexes::MENU_SCENE_INDEX) &&
                       !world.Scenes().IsLoaded(TasksAndIndexes::LOADING_SCENE_INDEX);
            },
            maxFrames)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "the main menu was not up after " << maxFrames << " frames";
}

}  // namespace sdltest
