// The engine at board scale: 200 cards, each with a back and a face picture, a world-space
// label, a tap target, an animator looping a clip with events, and a running tween. Measures
// building the frame's draw list, routing a tap, one frame's update, and the allocations a
// steady frame makes (counted by this program's own operator new).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TapTarget.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

// Four benchmarks measure the same board, and each makes its own. Loading scene 0 runs BuildBoard,
// which creates the cards, and Board's constructor then adds the tweens and runs the warm-up, all
// before timing starts. The world, the input and the draw list live together in Board, so the
// timed loops work on objects that have already settled. Two loops step the world and two leave it
// still, which keeps the update's cost apart from drawing and tap routing.
constexpr int kCards = 200;
constexpr float kFrame = 1.0f / 60;

class CountEvents : public Component {
public:
    int events = 0;
    void OnAnimationEvent(std::string_view) override { ++events; }
};

// The clip is 2 s long, so a loop takes 120 frames of 1/60 s. Its track finds what it scales by
// the name "face", which must match the child made in BuildBoard.
std::shared_ptr<const AnimationClip> Breathe() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "breathe";
    clip->length = 2;
    clip->wrap = WrapMode::Loop;
    clip->tracks.push_back(
        {"face", AnimProperty::ScaleY, AnimationCurve::EaseInOut(0, 1, 2, 1.02f)});
    clip->events = {{0.5f, "half"}, {1.5f, "most"}};
    return clip;
}

// The camera has to be created before the board: Board and BM_BoardRouteTap fetch the board as
// Roots()[1].
void BuildBoard(Scene& scene) {
    scene.CreateObject("camera").AddComponent<Camera>();
    SceneObject& board = scene.CreateObject("board");
    // One clip is made ahead of the loop and shared by all 200 animators.
    const auto clip = Breathe();
    for (int i = 0; i < kCards; ++i) {
        SceneObject& card = board.CreateChild("card" + std::to_string(i));
        // Twenty columns by ten rows; the integer division picks the row. Card 47 is in column 7,
        // row 2, at x = 7 * 0.4 - 4 = -1.2 and y = 2 * 0.9 - 4.5 = -2.7.
        card.localPosition = {static_cast<float>(i % 20) * 0.4f - 4,
                              static_cast<float>(i / 20) * 0.9f - 4.5f, 0};
        card.localScale = {0.35f, 0.35f, 1};
        auto& back = card.CreateChild("back").AddComponent<SpriteRenderer>();
        back.sprite = "Sprites/Cards/frame_monster.svg";
        back.sortingOrder = 1;
        auto& face = card.CreateChild("face").AddComponent<SpriteRenderer>();
        face.sprite = "emoji:1F480";
        face.sortingOrder = 2;
        SceneObject& label = card.CreateChild("label");
        auto& canvas = label.AddComponent<Canvas>();
        canvas.renderMode = Canvas::RenderMode::WorldSpace;
        canvas.sortingOrder = 3;
        label.AddComponent<RectTransform>().SetSize({200, 60});
        // Brings the 200 by 60 label down to 2 by 0.6 in the card's space, and the card's own 0.35
        // makes that 0.7 by 0.21 in the world.
        label.localScale = {0.01f, 0.01f, 1};
        SceneObject& name = label.CreateChild("name");
        name.AddComponent<RectTransform>().Stretch();
        name.AddComponent<Text>().SetText("Skeleton <color=red>" + std::to_string(i % 9) +
                                          "</color>");
        card.AddComponent<TapTarget>().size = {2, 3};
        card.AddComponent<CountEvents>();
        auto& animator = card.AddComponent<Animator>();
        animator.AddClip(clip);
        animator.Play("breathe");
    }
}

struct Board {
    World world;
    Input input;
    DrawList list;

    Board() {
        world.Scenes().Register(0, "Board", BuildBoard);
        world.Scenes().LoadScene(0);
        world.Step(kFrame);
        SceneObject* cards = world.Scenes().GetScene(0)->Roots()[1].get();
        // Moving one unit over 1,000,000 s keeps 200 tweens busy while the cards hardly leave
        // their places.
        for (const auto& card : cards->Children()) {
            // Long enough never to end while measured.
            world.GetTweens().Move(*card, card->localPosition + Vec3{0, 1, 0}, 1e6f);
        }
        // Warm up: the first frames fill caches and reach their steady sizes.
        for (int i = 0; i < 120; ++i) {
            // 120 frames of 1/60 s are 2 s, one whole loop of the clip, so the frames that raise
            // events belong to the warm-up too.
            world.Step(kFrame);
            Renderer::Build(world, list);
        }
    }
};

void BM_BoardBuildDrawList(benchmark::State& state) {
    Board board;
    for (auto _ : state) {
        Renderer::Build(board.world, board.list);
        benchmark::DoNotOptimize(board.list.commands.data());
    }
    state.counters["commands"] = static_cast<double>(board.list.commands.size());
}
BENCHMARK(BM_BoardBuildDrawList)->Unit(benchmark::kMillisecond);

void BM_BoardRouteTap(benchmark::State& state) {
    Board board;
    SceneObject& card = *board.world.Scenes().GetScene(0)->Roots()[1]->Children()[47];
    int taps = 0;
    // The handler refers to taps, so taps is declared first and outlives the subscription.
    const auto subscription = card.GetComponent<TapTarget>()->OnTap.Subscribe([&taps] { ++taps; });
    const Vec2 point = card.GetComponent<TapTarget>()->CanvasCentre(Camera::MainWorldToCanvas()) +
                       Vec2{0, 60};  // below the name label, which takes its own taps
    for (auto _ : state) {
        board.input.Tap(point);
    }
    benchmark::DoNotOptimize(subscription);
    // Taps received divided by iterations: 1 means one call for each tap sent, 0 that none reached
    // this card.
    state.counters["card taps"] = benchmark::Counter(taps, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BoardRouteTap)->Unit(benchmark::kMillisecond);

void BM_BoardFrameUpdate(benchmark::State& state) {
    Board board;
    for (auto _ : state) {
        board.world.Step(kFrame);
    }
}
BENCHMARK(BM_BoardFrameUpdate)->Unit(benchmark::kMicrosecond);

// A whole steady frame, update and draw list, with its allocations counted.
void BM_BoardFrameAllocations(benchmark::State& state) {
    Board board;
    long long inUpdate = 0;
    long long inDraw = 0;
    for (auto _ : state) {
        // Three readings split the frame in two. With 1000 before, 1004 after the step and 1010
        // after the build, 4 go to the update and 6 to the draw list.
        const long long before = AllocationCount();
        board.world.Step(kFrame);
        const long long stepped = AllocationCount();
        Renderer::Build(board.world, board.list);
        inUpdate += stepped - before;
        inDraw += AllocationCount() - stepped;
    }
    const auto perFrame = [](long long n) {
        return benchmark::Counter(static_cast<double>(n), benchmark::Counter::kAvgIterations);
    };
    // The count stays at 0 in such a build, and reporting it would look like a frame without
    // allocations, so no counters are set.
    if (!AllocationsCounted()) {
        state.SetLabel("allocations not counted in a sanitised build");
        return;
    }
    state.counters["allocs/frame"] = perFrame(inUpdate + inDraw);
    state.counters["in update"] = perFrame(inUpdate);
    state.counters["in draw list"] = perFrame(inDraw);
}
BENCHMARK(BM_BoardFrameAllocations)->Unit(benchmark::kMicrosecond);

}  // namespace
