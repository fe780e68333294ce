// Component lookups as the per-frame walks make them (input routing, drawing): a board of 200
// cards, each with six components and two children, searched for one kind of component, next
// to the same search done by a cast of every component.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace {

// Runs one search in two ways over boards of the same shape: through the engine's
// GetComponentsInChildren, and through ScanByCast, which tries a dynamic_cast on each component.
// Both collect into a vector that is kept between iterations, and report how many they found.
// Equal counts show that the two timings are for the same work.
class Part : public engine::Component {};
class Picture : public engine::Component {};
// Derives from Picture, so a search for Picture has to accept derived types and not just an exact
// match.
class Label : public Picture {};
class Target : public engine::Component {};

struct Board {
    Board() {
        world.Scenes().Register(0, "Bench", [](engine::Scene&) {});
        engine::Scene& scene = world.Scenes().LoadScene(0);
        engine::SceneObject& root = scene.CreateObject("board");
        for (int i = 0; i < 200; ++i) {
            engine::SceneObject& card = root.CreateChild("card");
            for (int j = 0; j < 4; ++j) {
                card.AddComponent<Part>();
            }
            card.AddComponent<Target>();
            card.AddComponent<Picture>();
            card.CreateChild("face").AddComponent<Picture>();
            card.CreateChild("label").AddComponent<Label>();
        }
        // The scene in world owns the object; the pointer is good for as long as this Board lives.
        board = &root;
    }
    engine::World world;
    engine::SceneObject* board = nullptr;
};

// Visits an object before its children and only appends, so the caller clears the vector. Each
// card yields three matches, its own picture, the face and the label: 600 for 200 cards.
void ScanByCast(const engine::SceneObject& o, std::vector<Picture*>& out) {
    for (const auto& c : o.Components()) {
        if (auto* p = dynamic_cast<Picture*>(c.get())) {
            out.push_back(p);
        }
    }
    for (const auto& child : o.Children()) {
        ScanByCast(*child, out);
    }
}

void BM_ComponentsInChildren(benchmark::State& state) {
    Board b;
    std::vector<Picture*> found;
    // Room for more than the 600 matches, and clear() keeps the capacity, so the vector does not
    // grow while timed.
    found.reserve(1000);
    for (auto _ : state) {
        found.clear();
        b.board->GetComponentsInChildren(found);
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["found"] = static_cast<double>(found.size());
}
BENCHMARK(BM_ComponentsInChildren);

void BM_ComponentsInChildrenByCast(benchmark::State& state) {
    Board b;
    std::vector<Picture*> found;
    found.reserve(1000);
    for (auto _ : state) {
        found.clear();
        ScanByCast(*b.board, found);
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["found"] = static_cast<double>(found.size());
}
BENCHMARK(BM_ComponentsInChildrenByCast);

}  // namespace
