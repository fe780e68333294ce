// Cost of building one frame's draw list for a busy game screen: a board of pictures, a HUD
// canvas of images and buttons, and labels with colour tags.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

// Fills a scene with a sprite board and a HUD, which both benchmarks load through scene 0. Each
// then steps the world once and leaves it still, so every iteration works on the same frame. One
// loop only builds the draw list, the other only routes a tap.
void BuildScene(Scene& scene) {
    scene.CreateObject("camera").AddComponent<Camera>();
    SceneObject& board = scene.CreateObject("board");
    for (int i = 0; i < 300; ++i) {
        SceneObject& o = board.CreateChild("card" + std::to_string(i));
        // Twenty columns by fifteen rows: card 299 is in column 19, row 14, at x = 3.6 and y = 3.
        o.localPosition = {static_cast<float>(i % 20) * 0.4f - 4,
                           static_cast<float>(i / 20) * 0.5f - 4, 0};
        // Seven turns about the y axis, from 0 to 60 in steps of 10, so most cards are seen at a
        // slant.
        o.localRotation = {0, static_cast<float>(i % 7) * 10, 0};
        auto& s = o.AddComponent<SpriteRenderer>();
        s.sprite = "Sprites/Frames/card.svg";
        // Neighbours get different orders, 0 to 4, so the order of creation is not the order of
        // drawing.
        s.sortingOrder = i % 5;
    }
    SceneObject& canvas = scene.CreateObject("hud");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>();
    for (int i = 0; i < 100; ++i) {
        SceneObject& e = canvas.CreateChild("element" + std::to_string(i));
        // Ten to a row, placed by their offset from the anchor, with y going negative for lower
        // rows: element 99 is at 950, -1425.
        e.AddComponent<RectTransform>()
            .SetAnchor({0, 1})
            .SetPosition(
                {static_cast<float>(i % 10) * 100 + 50, -static_cast<float>(i / 10) * 150 - 75})
            .SetSize({90, 140});
        auto& img = e.AddComponent<Image>();
        img.sprite = "Sprites/UI/cell.svg";
        // Every third element from 0 to 99, which makes 34 buttons.
        if (i % 3 == 0) {
            e.AddComponent<Button>();
        }
        if (i < 30) {
            SceneObject& label = e.CreateChild("label");
            label.AddComponent<RectTransform>().Stretch();
            label.AddComponent<Text>().SetText("Deal <color=red>" + std::to_string(i) +
                                               "</color> damage to <b>every</b> monster");
        }
    }
}

void BM_BuildDrawList(benchmark::State& state) {
    World world;
    world.Scenes().Register(0, "Bench", BuildScene);
    world.Scenes().LoadScene(0);
    world.Step(1.0f / 60);
    // Kept outside the loop so that Build gets the same list back each time.
    DrawList list;
    for (auto _ : state) {
        Renderer::Build(world, list);
        benchmark::DoNotOptimize(list.commands.data());
    }
    state.counters["commands"] = static_cast<double>(list.commands.size());
}
BENCHMARK(BM_BuildDrawList);

void BM_RouteTap(benchmark::State& state) {
    World world;
    world.Scenes().Register(0, "Bench", BuildScene);
    world.Scenes().LoadScene(0);
    world.Step(1.0f / 60);
    Input input;
    for (auto _ : state) {
        // No handler is attached to any button, so the time is that of routing the tap and not of
        // a reaction to it.
        input.Tap({540, 1800});
    }
}
BENCHMARK(BM_RouteTap);

}  // namespace
