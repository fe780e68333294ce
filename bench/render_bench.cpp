// One frame of a busy game screen drawn by the SDL front end with the software renderer at
// 540x960, offscreen: a board of twelve cards with pictures, names and stat badges, the bars,
// a window with text in two languages, a radial timer and a clip.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/render/DrawList.h"
#include "sdl/DrawListRenderer.h"
#include "sdl/Fonts.h"
#include "sdl/OffscreenTarget.h"
#include "sdl/SdlLibraries.h"

namespace {

using engine::Color;
using engine::DrawImage;
using engine::DrawText;
using engine::DrawTextRun;

// Draws one fixed screen, with no scene or world behind it. GameScreen writes the draw commands by
// hand, using Label for each piece of text, and the benchmarks pass the finished list to the SDL
// renderer. One benchmark keeps its renderer, and so its caches, from frame to frame; the other
// makes a new renderer each time. Positions are laid out on 1080 by 1920, twice the target's size
// in each direction.
DrawText Label(std::string text, float x, float y, float size, bool bold = false,
               Color color = Color::White()) {
    DrawTextRun run;
    run.text = std::move(text);
    run.position = {x, y};
    run.size = size;
    run.bold = bold;
    run.color = color;
    DrawText label;
    label.runs.push_back(run);
    return label;
}

engine::DrawList GameScreen() {
    engine::DrawList list;
    list.clearColor = Color::FromHex(0x101418);
    auto& c = list.commands;
    c.push_back(DrawImage{"Sprites/Backgrounds/board_0.svg", {0, 0, 1080, 1920}});
    c.push_back(DrawImage{"Sprites/UI/top_bar.svg", {0, 0, 1080, 200}});
    c.push_back(DrawImage{"Sprites/UI/coin_icon.svg", {40, 50, 100, 100}});
    c.push_back(Label("1250", 150, 70, 56, true, Color::FromHex(0xFFD54A)));
    c.push_back(DrawImage{"Sprites/UI/rune_icon.svg", {400, 50, 100, 100}});
    c.push_back(Label("7", 510, 70, 56, true));

    // frames and glyphs are read with the same index, so both need an entry for each of the 12
    // cards.
    const char* frames[] = {"monster", "chest", "coin", "heal",         "poison",  "trap",
                            "pile",    "npc",   "boss", "questmonster", "monster", "chest"};
    const char* glyphs[] = {"1F480", "1F4B0", "1FA99", "2764",  "1F9EA",
                            "1FAA4", "1FAA8", "1F9D9", "1F409", "1F9DF-200D-2642-FE0F",
                            "1F987", "1F381"};
    for (int i = 0; i < 12; ++i) {
        // Four columns by three rows: card 6 is in column 2, row 1, at x = 60 + 2 * 250 = 560 and
        // y = 260 + 340 = 600.
        const float x = 60 + static_cast<float>(i % 4) * 250;
        const float y = 260 + static_cast<float>(i / 4) * 340;
        const std::string frame = std::string("Sprites/Cards/frame_") + frames[i] + ".svg";
        c.push_back(DrawImage{frame, {x, y, 220, 308}});
        c.push_back(DrawImage{std::string("emoji:") + glyphs[i], {x + 44, y + 40, 132, 132}});
        // Odd cards are named in Russian and even ones in English, so both alphabets have to be
        // rendered.
        c.push_back(Label(i % 2 ? "Скелет" : "Skeleton", x + 50, y + 222, 26, true));
        c.push_back(DrawImage{"Sprites/Cards/badge_health.svg", {x + 11, y + 249, 57, 57}});
        c.push_back(Label("3", x + 30, y + 258, 30, true));
        c.push_back(DrawImage{"Sprites/Cards/badge_attack.svg", {x + 152, y + 249, 57, 57}});
        c.push_back(Label("2.5", x + 160, y + 258, 30, true));
    }
    // Surrounds card 0, which lies at 60, 260 and measures 220 by 308, with 22 to spare at the
    // sides and 31 above and below.
    DrawImage outline{"Sprites/Cards/outline.svg", {38, 229, 264, 370}};
    outline.tint = Color::FromHex(0xFF4040);
    c.push_back(outline);
    // Lies over card 6 at half its width, 110 of 220, as a card in mid-turn; being tilted as well,
    // it is drawn both squeezed and rotated.
    DrawImage flipping{"Sprites/Cards/back.svg", {560, 600, 110, 308}};
    flipping.rotation = 8;
    c.push_back(flipping);

    c.push_back(DrawImage{"Sprites/UI/bottom_bar.svg", {0, 1680, 1080, 240}});
    c.push_back(DrawImage{"Sprites/UI/bar_back.svg", {240, 1300, 600, 60}});
    // Same rectangle as the bar's back; a fill of 0.62 covers 372 of its 600 units.
    DrawImage health{"Sprites/UI/bar_fill.svg", {240, 1300, 600, 60}};
    health.fill = engine::FillMethod::Horizontal;
    health.fillAmount = 0.62f;
    c.push_back(health);
    for (int i = 0; i < 4; ++i) {
        const float x = 90 + static_cast<float>(i) * 240;
        c.push_back(DrawImage{"Sprites/UI/slot.svg", {x, 1720, 160, 160}});
        DrawImage cooldown{"Sprites/UI/button_round.svg", {x + 10, 1730, 140, 140}};
        cooldown.fill = engine::FillMethod::Radial360;
        // Runs through 0.25, 0.5, 0.75 and 1, so the radial fill is drawn at four different
        // angles, the last a full circle.
        cooldown.fillAmount = 0.25f * static_cast<float>(i + 1);
        cooldown.tint = Color::Black().WithAlpha(0.5f);
        c.push_back(cooldown);
        c.push_back(DrawImage{"emoji:1F525", {x + 40, 1760, 80, 80}});
    }

    DrawImage panel{"Sprites/UI/panel.svg", {140, 1380, 800, 280}};
    panel.sliceBorder = 60;
    c.push_back(panel);
    // The clip is the panel drawn in by 40 at the sides and 20 above and below. It holds for the
    // three labels and must be matched by the PopClip after them.
    c.push_back(engine::PushClip{{180, 1400, 720, 240}});
    c.push_back(
        Label("Open two cards to begin your turn", 200, 1420, 40, false, Color::FromHex(0x3A2410)));
    c.push_back(Label("Откройте две карты, чтобы начать ход", 200, 1480, 40, false,
                      Color::FromHex(0x3A2410)));
    c.push_back(
        Label("The skeleton hits you for 2", 200, 1540, 40, true, Color::FromHex(0x9A1010)));
    c.push_back(engine::PopClip{});
    // Reaches down to 1650, past the clip's lower edge at 1640, so it has to come after the
    // PopClip to be drawn whole.
    c.push_back(engine::DrawRect{{700, 1580, 200, 70}, Color::FromHex(0x000000, 0.4f), 20});
    return list;
}

// Members are built in the order they are declared and destroyed in reverse. The renderer takes
// the target's renderer and the fonts, so it must stay below both, and the libraries must stay
// first.
struct Frame {
    Frame()
        : libraries(sdl::SdlLibraries::Mode::Offscreen),
          target(540, 960),
          renderer(target.Renderer(), TORCHDEEP_DATA_DIR, fonts) {}
    sdl::SdlLibraries libraries;
    sdl::Fonts fonts;
    sdl::OffscreenTarget target;
    sdl::DrawListRenderer renderer;
};

// A frame like any during play: every picture and label already rasterised.
void BM_RenderGameScreen(benchmark::State& state) {
    Frame frame;
    const engine::DrawList list = GameScreen();
    // This untimed draw fills the renderer's caches; the timed ones repeat the same unchanged
    // list.
    frame.renderer.Draw(list);
    for (auto _ : state) {
        frame.renderer.Draw(list);
        benchmark::DoNotOptimize(frame.target.Pixels().pixels);
    }
    state.counters["cached_MB"] =
        static_cast<double>(frame.renderer.CachedBytes()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_RenderGameScreen)->Unit(benchmark::kMillisecond);

// The first frame of a screen: every picture rasterised and every label rendered anew.
void BM_RenderGameScreenCold(benchmark::State& state) {
    // Frame is not used here, because it would keep one renderer for the whole run. Libraries,
    // fonts and target are set up once, outside the timing.
    sdl::SdlLibraries libraries(sdl::SdlLibraries::Mode::Offscreen);
    sdl::Fonts fonts;
    sdl::OffscreenTarget target(540, 960);
    const engine::DrawList list = GameScreen();
    for (auto _ : state) {
        // A new renderer for each iteration starts with empty caches; making and destroying it is
        // part of the measured time.
        sdl::DrawListRenderer renderer(target.Renderer(), TORCHDEEP_DATA_DIR, fonts);
        renderer.Draw(list);
        benchmark::DoNotOptimize(target.Pixels().pixels);
    }
}
BENCHMARK(BM_RenderGameScreenCold)->Unit(benchmark::kMillisecond);

}  // namespace
