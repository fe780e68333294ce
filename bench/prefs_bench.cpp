// Cost of one committed preference write on the SQLite store, the operation every coin pickup
// and every upgrade pays.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/services/SqlitePrefs.h"

namespace {

class BenchFolder {
public:
    BenchFolder()
        : path(std::filesystem::temp_directory_path() /
               ("torchdeep-bench-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~BenchFolder() { std::filesystem::remove_all(path); }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    std::filesystem::path path;
};

void BM_PrefsSetInt(benchmark::State& state) {
    const BenchFolder folder;
    engine::SqlitePrefs prefs(folder.path / engine::SqlitePrefs::kFileName);
    // A store of realistic size: a few hundred keys as a played-through save holds.
    for (int i = 0; i < 300; ++i) {
        prefs.SetInt("INVENTORY_ITEM_" + std::to_string(i), i);
    }
    const std::string key = "Coins Amount";
    int coins = 0;
    for (auto _ : state) {
        prefs.SetInt(key, ++coins);
    }
    if (prefs.GetInt(key, -1) != coins) {
        state.SkipWithError("the last write was not stored");
    }
}
BENCHMARK(BM_PrefsSetInt)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PrefsGetInt(benchmark::State& state) {
    const BenchFolder folder;
    engine::SqlitePrefs prefs(folder.path / engine::SqlitePrefs::kFileName);
    prefs.SetInt("Coins Amount", 7);
    for (auto _ : state) {
        benchmark::DoNotOptimize(prefs.GetInt("Coins Amount", 0));
    }
}
BENCHMARK(BM_PrefsGetInt);

}  // namespace
