// The game scene in play: one frame of a full board with a shuffle running (update, draw list,
// software rendering at 540x960), and the headless bot's speed in floors a second.
#include <benchmark/benchmark.h>

#include <sstream>

#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontMetrics.h"
#include "engine/render/Renderer.h"
#include "engine/services/TestServices.h"
#include "engine/ui/Input.h"
#include "engine/ui/WindowStack.h"
#include "game/Game.h"
#include "game/board/TileController.h"
#include "game/inventory/InventoryHelper.h"
#include "game/inventory/StoryWindow.h"
#include "game/level/AutoPlayer.h"
#include "game/level/LevelManager.h"
#include "game/level/MessageWindow.h"
#include "game/progression/TasksAndIndexes.h"
#include "sdl/DrawListRenderer.h"
#include "sdl/Fonts.h"
#include "sdl/OffscreenTarget.h"
#include "sdl/SdlFontMetrics.h"
#include "sdl/SdlLibraries.h"

namespace {

// A floor of the first dungeon with more cards than positions.
constexpr int kBusyFloor = 6;

void BM_GameSceneFrameBusyBoard(benchmark::State& state) {
    sdl::SdlLibraries libraries(sdl::SdlLibraries::Mode::Offscreen);
    sdl::Fonts fonts;
    sdl::SdlFontMetrics metrics(fonts);
    engine::FontMetrics::Install(&metrics);
    sdl::OffscreenTarget target(540, 960);
    sdl::DrawListRenderer renderer(target.Renderer(), TORCHDEEP_DATA_DIR, fonts);
    engine::TestServices services(TORCHDEEP_DATA_DIR, 3);
    game::TasksAndIndexes::CURRENT_TASK.clear();
    game::StartOnFloor(0, kBusyFloor);
    engine::World world;
    engine::Input input;
    world.Scenes().LoadScene(game::RegisterScenes(world));
    world.StepUntil([] { return game::LevelManager::Instance() != nullptr; }, 2000);
    // The floor's story page and any message are read to their end, as a player does, so the
    // cards are dealt and through the first shuffle.
    for (int frame = 0; frame < 60 * 30; ++frame) {
        const engine::WindowStack* stack = engine::WindowStack::Instance();
        const game::InventoryHelper* bag = game::InventoryHelper::Instance();
        if (stack && bag && stack->Top() && stack->Top() == bag->storyWindow.Get() &&
            !stack->HasPending() && bag->storyWindow->btnBack) {
            engine::Tap(bag->storyWindow->btnBack->Owner());
        } else if (auto* window = game::MessageWindow::Instance(); window && window->IsOpen()) {
            window->Press(0);
        }
        world.Step(1.0 / 60);
    }
    game::TileController& board = *game::TileController::Instance();
    if (board.GetSpawnedTilesCount() < 9) {
        state.SkipWithError("the floor dealt no full board: the benchmark would draw an empty one");
        engine::FontMetrics::Install(nullptr);
        return;
    }
    engine::DrawList list;
    for (auto _ : state) {
        if (!board.IsShuffeling()) {
            board.StartTurnShuffle();  // keep cards moving and flipping
        }
        world.Step(1.0f / 60);
        list = engine::DrawList{};
        engine::Renderer::Build(world, list);
        renderer.Draw(list);
        benchmark::DoNotOptimize(target.Pixels().pixels);
    }
    state.counters["cards"] = static_cast<double>(board.GetSpawnedTilesCount());
    state.counters["commands"] = static_cast<double>(list.commands.size());
    engine::FontMetrics::Install(nullptr);
}
BENCHMARK(BM_GameSceneFrameBusyBoard)->Unit(benchmark::kMillisecond);

// Services, world and bot are made anew in each iteration, with the same arguments, so loading the
// scenes counts towards the time of the 20 floors.
void BM_AutoplayFloors(benchmark::State& state) {
    constexpr int kFloors = 20;
    for (auto _ : state) {
        engine::TestServices services(TORCHDEEP_DATA_DIR, 7);
        game::TasksAndIndexes::CURRENT_TASK.clear();
        game::StartOnFloor(0, 0);
        engine::World world;
        engine::Input input;
        world.Scenes().LoadScene(game::RegisterScenes(world));
        std::ostringstream out;
        game::AutoPlayer bot(world, out);
        benchmark::DoNotOptimize(bot.Run(kFloors));
    }
    // The rate is floors per iteration times iterations, divided by the time: 10 iterations in 2 s
    // give 20 * 10 / 2 = 100. It uses the number of floors asked for, not what Run returns.
    state.counters["floors_per_s"] = benchmark::Counter(
        static_cast<double>(kFloors), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_AutoplayFloors)->Unit(benchmark::kMillisecond);

}  // namespace
