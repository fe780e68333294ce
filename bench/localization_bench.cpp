// Start-up cost of the game's data: reading and checking every definition, then reading one
// language's whole text catalogue and writing it into those definitions. Both happen on the
// loading screen of every start.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/services/TestServices.h"
#include "game/content/DefinitionsLoader.h"
#include "game/localization/LanguageHelper.h"
#include "game/localization/LocalizationHandler.h"

namespace {

// The catalogue component as the persistent scene holds it.
struct Catalogue {
    explicit Catalogue(const char* deviceLanguage) : services(TORCHDEEP_DATA_DIR) {
        services.device.language = deviceLanguage;
        world.Scenes().Register(3, "Persistent", [](engine::Scene& scene) {
            engine::SceneObject& object = scene.CreateObject("Language");
            auto& handler = object.AddComponent<game::LocalizationHandler>();
            object.AddComponent<game::LanguageHelper>().localizationHandler = &handler;
        });
        world.Scenes().LoadScene(3);
    }
    engine::TestServices services;
    engine::World world;
};

const char* DeviceLanguage(const benchmark::State& state) {
    return state.range(0) == 0 ? "en" : "ru";
}

void BM_ApplyCatalogue(benchmark::State& state) {
    Catalogue catalogue(DeviceLanguage(state));
    game::Definitions definitions = game::LoadDefinitions(TORCHDEEP_DATA_DIR);
    for (auto _ : state) {
        game::LanguageHelper::Required().Init(definitions);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ApplyCatalogue)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// What a start pays in all, with the 10 ms goal in mind (content_bench times the definitions
// alone): the definitions, the start-up check of the catalogue, then the catalogue applied.
void BM_DefinitionsAndCatalogue(benchmark::State& state) {
    Catalogue catalogue(DeviceLanguage(state));
    const std::string_view code = game::LanguageHelper::LanguageCodeFor(DeviceLanguage(state));
    for (auto _ : state) {
        game::Definitions definitions = game::LoadDefinitions(TORCHDEEP_DATA_DIR);
        game::LanguageHelper::CheckCatalogue(code, &definitions.Tuning());
        game::LanguageHelper::Required().Init(definitions);
        benchmark::DoNotOptimize(definitions);
    }
}
BENCHMARK(BM_DefinitionsAndCatalogue)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
