// Reading and checking every definition file, as the game does once at start.
#include <benchmark/benchmark.h>

#include "game/content/DefinitionsLoader.h"

namespace {

void BM_LoadDefinitions(benchmark::State& state) {
    for (auto _ : state) {
        game::Definitions defs = game::LoadDefinitions(TORCHDEEP_DATA_DIR);
        benchmark::DoNotOptimize(defs.Levels().size());
    }
}
BENCHMARK(BM_LoadDefinitions)->Unit(benchmark::kMillisecond);

}  // namespace
