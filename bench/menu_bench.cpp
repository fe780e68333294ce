// One frame of the real main menu with a window open (the daily reward over the menu), built by
// the game's scene builders, stepped by the engine and drawn by the software renderer at
// 540x960, offscreen, every picture already rasterised.
#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/services/TestServices.h"
#include "game/Game.h"
#include "game/progression/PrefsNames.h"
#include "game/progression/TasksAndIndexes.h"
#include "sdl/DrawListRenderer.h"
#include "sdl/Fonts.h"
#include "sdl/OffscreenTarget.h"
#include "sdl/SdlFontMetrics.h"
#include "sdl/SdlLibraries.h"

namespace {

void BM_MenuFrameWithAWindowOpen(benchmark::State& state) {
    sdl::SdlLibraries libraries(sdl::SdlLibraries::Mode::Offscreen);
    sdl::Fonts fonts;
    const sdl::SdlFontMetrics metrics(fonts);
    engine::FontMetrics::Install(&metrics);
    sdl::OffscreenTarget target(540, 960);
    sdl::DrawListRenderer renderer(target.Renderer(), TORCHDEEP_DATA_DIR, fonts);
    engine::Screen::Set(540, 960);
    {
        engine::TestServices services(TORCHDEEP_DATA_DIR);
        services.prefs.SetString(std::string(game::PrefsNames::FIRST_RUN), "Passed");
        game::TasksAndIndexes::CURRENT_TASK.clear();
        engine::World world;
        world.Scenes().LoadScene(game::RegisterScenes(world));
        world.StepUntil(
            [&] {
                return world.Scenes().IsLoaded(game::TasksAndIndexes::MENU_SCENE_INDEX) &&
                       !world.Scenes().IsLoaded(game::TasksAndIndexes::LOADING_SCENE_INDEX);
            },
            600);
        world.Advance(1);
        engine::DrawList list;
        engine::Renderer::Build(world, list);
        renderer.Draw(list);
        for (auto _ : state) {
            world.Step(1.0f / 60);
            list = {};
            engine::Renderer::Build(world, list);
            renderer.Draw(list);
            benchmark::DoNotOptimize(target.Pixels().pixels);
        }
        state.counters["commands"] = static_cast<double>(list.commands.size());
    }
    engine::FontMetrics::Install(nullptr);
    engine::Screen::Reset();
}
BENCHMARK(BM_MenuFrameWithAWindowOpen)->Unit(benchmark::kMillisecond);

}  // namespace
