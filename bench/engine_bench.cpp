// One engine frame of a busy scene: 500 objects with a behaviour each, 100 running tweens and
// 20 routines that wake every frame.
#include <benchmark/benchmark.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace {

// Times World::Step alone, on a scene the benchmark fills beforehand. Each Bob adds the frame's
// time to its phase and writes it to its object's height, while the tweens run on the first 100 of
// those same objects. The routines hang on the first 20 and all add to one counter.
class Bob : public engine::Component {
public:
    float phase = 0;

protected:
    void Update() override {
        phase += engine::World::Current().GetClock().DeltaTime();
        Owner().localPosition.y = phase;
    }
};

class Ticker : public engine::Component {};

// Never returns: each wake adds one and suspends again. The counter is held by reference, so it
// must exist whenever the routine resumes.
engine::Routine EveryFrame(int& counter) {
    for (;;) {
        co_await engine::NextFrame();
        ++counter;
    }
}

void KeepTweening(engine::World& world, engine::SceneObject& o) {
    world.GetTweens().Move(o, {o.localPosition.x, 10, 0}, 1000.0f).SetEase(engine::Ease::InOutSine);
}

void BM_EngineFrame(benchmark::State& state) {
    engine::World world;
    world.Scenes().Register(0, "Bench", [](engine::Scene&) {});
    engine::Scene& scene = world.Scenes().LoadScene(0);
    std::vector<engine::SceneObject*> objects;
    for (int i = 0; i < 50; ++i) {
        engine::SceneObject& group = scene.CreateObject("group");
        for (int j = 0; j < 10; ++j) {
            engine::SceneObject& o = group.CreateChild("item");
            o.AddComponent<Bob>();
            objects.push_back(&o);
        }
    }
    for (int i = 0; i < 100; ++i) {
        KeepTweening(world, *objects[static_cast<size_t>(i)]);
    }
    int counter = 0;
    for (int i = 0; i < 20; ++i) {
        objects[static_cast<size_t>(i)]->AddComponent<Ticker>().StartRoutine(EveryFrame(counter));
    }
    // The first step is taken outside the loop, so one-off work of the first frame is not timed.
    world.Step(1.0f / 60);
    for (auto _ : state) {
        world.Step(1.0f / 60);
    }
    benchmark::DoNotOptimize(counter);
    // 50 groups of 10 items; the group objects themselves are left out.
    state.counters["objects"] = 500;
}
BENCHMARK(BM_EngineFrame);

}  // namespace
