// Pixels of frames drawn by the SDL front end, offscreen with the software renderer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>

#include "OffscreenFixture.h"
#include "sdl/SdlFontMetrics.h"

namespace sdltest {
namespace {

using engine::Color;
using engine::DrawImage;
using engine::FillMethod;
using engine::FillOrigin;
using engine::Rect;

// The colour expected wherever Sprites/solid.svg is drawn without a tint.
constexpr Rgba kPicture{200, 100, 50};
constexpr Rgba kGreen{0, 255, 0};
constexpr Rgba kBlue{0, 0, 255};
// The placeholder colour drawn in place of a picture that cannot be loaded.
constexpr Rgba kMagenta{255, 0, 255};

using RendererTest = OffscreenFixture;

// What an origin means depends on the method. Start is the left edge for Horizontal, the bottom
// edge for Vertical and the top for Radial360, while End is the right edge for Horizontal and the
// bottom for Radial360.
struct FillCase {
    const char* name;
    FillMethod method;
    FillOrigin origin;
    float amount;
    // Points as fractions of the picture's rect, and whether the picture shows there.
    std::vector<std::tuple<float, float, bool>> samples;
};

TEST_F(RendererTest, FilledPicturesShowOnlyTheirShare) {
    // Radial fills sweep clockwise around the centre. A quarter from the top therefore shows only
    // the top right quadrant, three quarters leave out only the top left one, and a half starting
    // at the bottom covers the left side.
    const std::vector<FillCase> cases{
        {"half from the left",
         FillMethod::Horizontal,
         FillOrigin::Start,
         0.5f,
         {{0.1f, 0.5f, true}, {0.4f, 0.5f, true}, {0.6f, 0.5f, false}, {0.9f, 0.5f, false}}},
        {"half from the right",
         FillMethod::Horizontal,
         FillOrigin::End,
         0.5f,
         {{0.1f, 0.5f, false}, {0.9f, 0.5f, true}}},
        {"quarter from the bottom",
         FillMethod::Vertical,
         FillOrigin::Start,
         0.25f,
         {{0.5f, 0.9f, true}, {0.5f, 0.6f, false}, {0.5f, 0.1f, false}}},
        {"empty", FillMethod::Horizontal, FillOrigin::Start, 0.0f, {{0.05f, 0.5f, false}}},
        {"radial quarter from the top",
         FillMethod::Radial360,
         FillOrigin::Start,
         0.25f,
         {{0.75f, 0.25f, true},
          {0.25f, 0.25f, false},
          {0.25f, 0.75f, false},
          {0.75f, 0.75f, false}}},
        {"radial three quarters",
         FillMethod::Radial360,
         FillOrigin::Start,
         0.75f,
         {{0.75f, 0.25f, true}, {0.75f, 0.75f, true}, {0.25f, 0.75f, true}, {0.25f, 0.25f, false}}},
        {"radial half from the bottom",
         FillMethod::Radial360,
         FillOrigin::End,
         0.5f,
         {{0.25f, 0.5f, true}, {0.75f, 0.5f, false}}},
    };
    const Rect rect{200, 400, 400, 300};
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::DrawList list = ListWith();
        DrawImage image = Picture("Sprites/solid.svg", rect);
        image.fill = c.method;
        image.fillOrigin = c.origin;
        image.fillAmount = c.amount;
        list.commands.push_back(image);
        Draw(list);
        for (const auto& [fx, fy, shown] : c.samples) {
            // Fractions are turned into canvas points: 0.1, 0.5 in this rect is 200 + 40 = 240
            // across and 400 + 150 = 550 down. The samples keep away from the fill's edges, where
            // blending would blur the answer.
            const Rgba pixel = At(rect.x + fx * rect.w, rect.y + fy * rect.h);
            EXPECT_TRUE(Near(pixel, shown ? kPicture : kBackground, 4))
                << "at " << fx << ", " << fy << " got " << Describe(pixel);
        }
    }
}

TEST_F(RendererTest, TintMultipliesThePictureAndAlphaBlends) {
    engine::DrawList list = ListWith(Color::Black());
    DrawImage tinted = Picture("Sprites/solid.svg", {100, 100, 200, 200});
    // Each channel is multiplied on its own: 200, 100, 50 times 0.5, 1, 0.2 gives the 100, 100, 10
    // expected below.
    tinted.tint = {0.5f, 1.0f, 0.2f, 1.0f};
    DrawImage faded = Picture("Sprites/blue.png", {400, 100, 200, 200});
    // A white tint leaves the colour alone, so only the alpha acts. Over the black background,
    // half alpha simply halves each channel of the picture.
    faded.tint = Color::White().WithAlpha(0.5f);
    list.commands.push_back(tinted);
    list.commands.push_back(faded);
    Draw(list);
    EXPECT_TRUE(Near(At(200, 200), {100, 100, 10})) << Describe(At(200, 200));
    EXPECT_TRUE(Near(At(500, 200), {20, 40, 120})) << Describe(At(500, 200));
}

// The picture is green on its left half and blue on its right. A clockwise quarter turn brings the
// green half to the top, and a half turn gives the same colours as mirroring because each half is
// one flat colour.
TEST_F(RendererTest, RotationAndMirroringMoveThePictureHalves) {
    struct Case {
        const char* name;
        float rotation;
        bool flipX;
        Rgba left, right, top, bottom;
    };
    const std::vector<Case> cases{
        {"as drawn", 0, false, kGreen, kBlue, kGreen, kGreen},
        {"mirrored", 0, true, kBlue, kGreen, kBlue, kBlue},
        {"quarter turn clockwise", 90, false, kBlue, kBlue, kGreen, kBlue},
        {"half turn", 180, false, kBlue, kGreen, kBlue, kBlue},
    };
    // A square keeps the picture on the same area after a quarter turn, so one set of sample
    // points serves all the cases. Its middle row, y 500, is then the seam between the halves, and
    // the colour expected there is that of the lower, blue half.
    const Rect rect{300, 300, 400, 400};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::DrawList list = ListWith();
        DrawImage image = Picture("Sprites/halves.svg", rect);
        image.rotation = c.rotation;
        image.flipX = c.flipX;
        list.commands.push_back(image);
        Draw(list);
        // Left/right sample the middle row; top/bottom sample the left column after turning.
        EXPECT_TRUE(Near(At(360, 500), c.left, 8)) << Describe(At(360, 500));
        EXPECT_TRUE(Near(At(640, 500), c.right, 8)) << Describe(At(640, 500));
        EXPECT_TRUE(Near(At(360, 340), c.top, 8)) << Describe(At(360, 340));
        EXPECT_TRUE(Near(At(360, 660), c.bottom, 8)) << Describe(At(360, 660));
    }
}

TEST_F(RendererTest, NineSliceKeepsTheBorderWidthWhenStretched) {
    engine::DrawList list = ListWith();
    DrawImage panel = Picture("Sprites/framed.svg", {100, 800, 800, 200});
    panel.sliceBorder = 20;
    list.commands.push_back(panel);
    Draw(list);
    // The panel spans x 100 to 900 and y 800 to 1000. With a border of 20, x 110 and x 890 lie in
    // the red frame, while x 140 and x 860 lie in the green middle; y 810 checks the top edge the
    // same way.
    EXPECT_TRUE(Near(At(110, 900), {255, 0, 0}, 8)) << Describe(At(110, 900));
    // Stretched whole, the frame would be 160 wide on the left; sliced it stays 20.
    EXPECT_TRUE(Near(At(140, 900), kGreen, 8)) << Describe(At(140, 900));
    EXPECT_TRUE(Near(At(500, 810), {255, 0, 0}, 8)) << Describe(At(500, 810));
    EXPECT_TRUE(Near(At(860, 900), kGreen, 8)) << Describe(At(860, 900));
    EXPECT_TRUE(Near(At(890, 900), {255, 0, 0}, 8)) << Describe(At(890, 900));
}

TEST_F(RendererTest, EmojiComeOutInColour) {
    engine::DrawList list = ListWith();
    list.commands.push_back(Picture("emoji:1F480", {100, 100, 240, 240}));
    // Several code points joined by 200D, the zero-width joiner, have to come out as one picture.
    list.commands.push_back(Picture("emoji:1F9DF-200D-2642-FE0F", {400, 100, 240, 240}));
    list.commands.push_back(Picture("emoji:1F525", {700, 100, 120, 120}));
    Draw(list);
    for (const Rect area :
         {Rect{100, 100, 240, 240}, Rect{400, 100, 240, 240}, Rect{700, 100, 120, 120}}) {
        // A flat fill could not reach this many colours, so a plain block in place of the emoji
        // fails here.
        EXPECT_GE(DistinctColours(area), 6) << "at x " << area.x;
        // No pixel can match a negative colour, so the right-hand count is simply the total for
        // the area. Equality means that not one pixel comes within 10 of the placeholder's
        // magenta.
        EXPECT_EQ(CountDiffering(area, kMagenta, 10), CountDiffering(area, {-99, -99, -99}, 0))
            << "placeholder drawn at x " << area.x;
    }
    EXPECT_TRUE(log.Entries().empty());
}

// Three ways to fail are covered: a file that is not there, an emoji name that is not hexadecimal,
// and a path that climbs out of the data folder.
TEST_F(RendererTest, MissingPicturesShowMagentaAndAreReportedOnce) {
    engine::DrawList list = ListWith();
    list.commands.push_back(Picture("Sprites/nowhere.svg", {100, 100, 200, 200}));
    list.commands.push_back(Picture("emoji:ZZZ", {400, 100, 200, 200}));
    list.commands.push_back(Picture("../outside.png", {700, 100, 200, 200}));
    Draw(list);
    // The second frame repeats the same failures. Three log entries instead of six show that a
    // picture is reported once and not on every frame.
    Draw(list);
    EXPECT_TRUE(Near(At(200, 200), kMagenta));
    EXPECT_TRUE(Near(At(500, 200), kMagenta));
    EXPECT_TRUE(Near(At(800, 200), kMagenta));
    ASSERT_EQ(log.Entries().size(), 3u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Sprites/nowhere.svg"));
}

TEST_F(RendererTest, TextFillsItsBoxAndStaysInsideTheClip) {
    // Measures with the same fonts object as the renderer, so the widths computed below can be
    // held against the pixels drawn.
    const sdl::SdlFontMetrics metrics(*fonts);
    engine::DrawList list = ListWith();
    struct Line {
        std::string text;
        engine::Vec2 at;
        bool bold;
    };
    // Regular Latin and bold Cyrillic, so that both styles and both scripts have to find real
    // glyphs.
    const std::vector<Line> lines{{"Open two cards", {100, 300}, false},
                                  {"Откройте две карты", {100, 420}, true}};
    engine::DrawText text;
    for (const Line& line : lines) {
        engine::DrawTextRun run;
        run.text = line.text;
        run.position = line.at;
        run.size = 64;
        run.bold = line.bold;
        run.color = Color::FromHex(0xF0E0A0);
        text.runs.push_back(run);
    }
    list.commands.push_back(text);

    // A long line cut by a clip that ends at x 500 and whose parent clip ends at y 640.
    list.commands.push_back(engine::PushClip{{0, 560, 1080, 80}});
    // Nested clips intersect, which leaves x 100 to 500 and y 560 to 640. The text starts at y 580
    // with size 64, so it would run past the lower edge as well as the right one.
    list.commands.push_back(engine::PushClip{{100, 520, 400, 400}});
    engine::DrawText clipped;
    engine::DrawTextRun longRun;
    longRun.text = "Бесконечный коридор тянется вдаль";
    longRun.position = {100, 580};
    longRun.size = 64;
    clipped.runs.push_back(longRun);
    list.commands.push_back(clipped);
    list.commands.push_back(engine::PopClip{});
    list.commands.push_back(engine::PopClip{});
    Draw(list);

    for (const Line& line : lines) {
        SCOPED_TRACE(line.text);
        const float w = metrics.Width(line.text, 64, line.bold);
        const float h = metrics.LineHeight(64);
        const Rect inside{line.at.x, line.at.y, w, h};
        // Glyph strokes cover a good share of a line box; a blank or boxed run would not.
        const int cells = static_cast<int>(w * h / 4);
        // The box is counted at one cell per 2x2 canvas units, matching an output at half the
        // canvas scale. At least a tenth must be inked, which a blank run fails, and at most two
        // thirds, which a solid block fails.
        EXPECT_GT(CountDiffering(inside, kBackground), cells / 10);
        EXPECT_LT(CountDiffering(inside, kBackground), cells * 2 / 3);
        // A strip starting 8 units after the measured width must stay empty. If the metrics came
        // out narrower than the drawn text, glyphs would show up here.
        EXPECT_EQ(CountDiffering({line.at.x + w + 8, line.at.y, 200, h}, kBackground), 0);
    }
    // The first check makes sure the clipped line was drawn at all, since the two after it would
    // also pass on an empty frame. Those start 2 units outside the clip to allow for its edge.
    EXPECT_GT(CountDiffering({100, 580, 400, 60}, kBackground), 200);
    EXPECT_EQ(CountDiffering({502, 560, 578, 120}, kBackground), 0);
    EXPECT_EQ(CountDiffering({100, 642, 400, 40}, kBackground), 0);
}

// The two clips share no point, so their intersection is empty. An empty clip has to mean that
// nothing is drawn; taken for "no clip", it would let the white rectangle cover the whole canvas.
TEST_F(RendererTest, DisjointNestedClipsDrawNothing) {
    engine::DrawList list = ListWith();
    list.commands.push_back(engine::PushClip{{0, 0, 400, 400}});
    list.commands.push_back(engine::PushClip{{600, 600, 200, 200}});
    list.commands.push_back(engine::DrawRect{{0, 0, 1080, 1920}, Color::White()});
    list.commands.push_back(engine::PopClip{});
    // Back in the outer clip only.
    list.commands.push_back(engine::DrawRect{{0, 0, 100, 1920}, Color::FromHex(0x0000FF)});
    list.commands.push_back(engine::PopClip{});
    // One pop too many must not lift the canvas clip or crash.
    list.commands.push_back(engine::PopClip{});
    Draw(list);
    // Nothing of the white rectangle, neither where the outer clip allows nor anywhere else.
    EXPECT_TRUE(Near(At(200, 200), kBackground)) << Describe(At(200, 200));
    EXPECT_TRUE(Near(At(700, 700), kBackground)) << Describe(At(700, 700));
    // The blue bar is 1920 tall, but the outer clip is back in force and ends at y 400: the bar
    // shows at y 200 and is cut off at y 500.
    EXPECT_TRUE(Near(At(50, 200), kBlue)) << Describe(At(50, 200));
    EXPECT_TRUE(Near(At(50, 500), kBackground)) << Describe(At(50, 500));
}

TEST_F(RendererTest, RoundedRectanglesLeaveTheirCornersEmpty) {
    engine::DrawList list = ListWith();
    // The last value is the corner radius. The point 104, 104 is about 79 units from the corner
    // circle's centre at 160, 160, beyond the radius of 60, so it stays background, while 300, 104
    // lies on the straight part of the top edge.
    list.commands.push_back(engine::DrawRect{{100, 100, 400, 200}, Color::White(), 60});
    list.commands.push_back(engine::DrawRect{{600, 100, 400, 200}, Color::White(), 0});
    Draw(list);
    EXPECT_TRUE(Near(At(104, 104), kBackground));
    EXPECT_TRUE(Near(At(496, 296), kBackground));
    EXPECT_TRUE(Near(At(300, 200), {255, 255, 255}));
    EXPECT_TRUE(Near(At(300, 104), {255, 255, 255}));
    // With radius 0 the same spot in the corner is filled.
    EXPECT_TRUE(Near(At(604, 104), {255, 255, 255}));
}

// Follows the picture cache by its size in bytes. The output has half the canvas scale, so a
// 400-unit picture takes 200 x 200 pixels of 4 bytes each, and any extra raster shows up as
// growth.
TEST_F(RendererTest, ScaleTweensReuseOneRasterisationUntilTheySettle) {
    engine::DrawList list = ListWith();
    list.commands.push_back(Picture("Sprites/solid.svg", {100, 100, 400, 400}));
    // Changes the rect of the one command in place, so successive frames differ only in the
    // picture's size.
    const auto drawAt = [&](float size) {
        std::get<DrawImage>(list.commands[0]).rect = {100, 100, size, size};
        Draw(list);
    };
    drawAt(400);
    const std::size_t settled = renderer->CachedBytes();
    EXPECT_EQ(settled, 200u * 200u * 4u);
    // Growing by a canvas pixel a frame: one bucketed raster serves the whole tween.
    drawAt(402);
    const std::size_t tweening = renderer->CachedBytes();
    EXPECT_GT(tweening, settled);
    // Sizes 403 to 414 need 201.5 to 207 pixels, all served by the raster made at 402. The byte
    // count would grow if any of them were rasterised anew.
    for (float size = 403; size <= 414; size += 1) {
        drawAt(size);
    }
    EXPECT_EQ(renderer->CachedBytes(), tweening);
    // This point lies inside the 414-unit rect but on the far corner of the 400-unit one, so the
    // cached raster must really be stretched to the current size.
    EXPECT_TRUE(Near(At(500, 500), kPicture, 4));
    // Held at one size, it is rasterised once more at exactly its pixels.
    for (int frame = 0; frame < 12; ++frame) {
        drawAt(414);
    }
    // The exact raster of 414 / 2 = 207 pixels a side is added, and the tween's raster is still in
    // the cache at this point.
    EXPECT_EQ(renderer->CachedBytes(), tweening + 207u * 207u * 4u);
}

// A full-screen picture zooming in grows through a new size every frame: what it leaves behind
// is let go as it goes, not kept at every size it passed.
TEST_F(RendererTest, AZoomHoldsAboutAScreenOfRastersAndSettlesExactly) {
    constexpr std::size_t kScreen = 540u * 960u * 4u;
    engine::DrawList list = ListWith();
    list.commands.push_back(Picture("Sprites/solid.svg", {0, 0, 40, 72}));
    std::size_t most = 0;
    for (float scale = 1; scale < 27; scale *= 1.15f) {
        std::get<DrawImage>(list.commands[0]).rect = {0, 0, 40 * scale, 72 * scale};
        Draw(list);
        most = std::max(most, renderer->CachedBytes());
        ASSERT_TRUE(Near(At(20 * scale, 36 * scale), kPicture, 4)) << scale;
    }
    EXPECT_LE(most, 2 * kScreen + kScreen / 8);
    // Held at its last size, it is drawn from a raster of exactly its pixels.
    const Rect last = std::get<DrawImage>(list.commands[0]).rect;
    const std::size_t exact = static_cast<std::size_t>(std::lround(last.w / 2)) *
                              static_cast<std::size_t>(std::lround(last.h / 2)) * 4;
    const std::size_t pictures = renderer->CachedPictures();
    for (int frame = 0; frame < 12; ++frame) {
        Draw(list);
    }
    EXPECT_EQ(renderer->CachedPictures(), pictures + 1);
    EXPECT_LE(renderer->CachedBytes(), most + exact);
}

// Copies of one picture a pixel apart in size (cards whose edges round differently) each keep
// their own exact raster rather than taking turns as one that keeps changing size.
TEST_F(RendererTest, CopiesAPixelApartStaySettled) {
    engine::DrawList list = ListWith();
    list.commands.push_back(Picture("Sprites/solid.svg", {100, 100, 132, 186}));
    list.commands.push_back(Picture("Sprites/solid.svg", {300, 100, 134, 186}));
    for (int frame = 0; frame < 15; ++frame) {
        Draw(list);
    }
    EXPECT_EQ(renderer->CachedPictures(), 2u);
    EXPECT_EQ(renderer->CachedBytes(), (66u + 67u) * 93u * 4u);
}

// The pictures and texts kept follow the output: a few screens of a small window, at most the
// cap on a large phone screen.
TEST_F(RendererTest, TheBudgetFollowsTheOutput) {
    Draw(ListWith());
    EXPECT_EQ(renderer->CacheBudget(),
              (sdl::DrawListRenderer::kPictureScreens + sdl::DrawListRenderer::kTextScreens) *
                  540u * 960u * 4u);
    sdl::OffscreenTarget large(1080, 2400);
    sdl::DrawListRenderer onLarge(large.Renderer(), dataFolder, *fonts);
    onLarge.Draw(ListWith());
    EXPECT_EQ(onLarge.CacheBudget(), sdl::DrawListRenderer::kDefaultCacheBytes);
}

// Text fonts stay open at a few sizes, the most recently used kept.
TEST_F(RendererTest, TextFontsStayOpenAtAFewSizes) {
    TTF_Font* const recent = fonts->Text(20, false);
    for (int size = 21; size < 60; ++size) {
        fonts->Text(size, size % 2 == 0);
        ASSERT_EQ(fonts->Text(20, false), recent) << size;
        EXPECT_LE(fonts->OpenTextFonts(), sdl::Fonts::kMaxOpenFonts);
    }
}

TEST_F(RendererTest, WideOutputsLetterboxTheCanvas) {
    // A landscape target needs its own renderer; the fixture's fonts and data folder are shared
    // with it.
    sdl::OffscreenTarget wide(960, 540);
    sdl::DrawListRenderer onWide(wide.Renderer(), dataFolder, *fonts);
    engine::DrawList list = ListWith(Color::FromHex(0x336699));
    // Reaches past the canvas's left edge into where the bar is.
    list.commands.push_back(engine::DrawRect{{-500, 0, 600, 1920}, Color::White()});
    onWide.Draw(list);
    // Canvas 1080x1920 at scale 540/1920: 303.75 pixels wide, centred.
    const Uint32 bar = wide.PixelAt(100, 270);
    const Uint32 canvas = wide.PixelAt(480, 270);
    // The canvas starts at (960 - 303.75) / 2 = 328.125 pixels, so pixel 340 is about canvas x 42.
    // That is inside the white rectangle, which ends at canvas x 100.
    const Uint32 rect = wide.PixelAt(340, 270);
    // The mask drops the alpha byte, so only the colour is compared.
    EXPECT_EQ(bar & 0xFFFFFF, 0u);
    EXPECT_EQ(canvas & 0xFFFFFF, 0x336699u);
    EXPECT_EQ(rect & 0xFFFFFF, 0xFFFFFFu);
}

// A new screen's pictures are read side by side before it is drawn; the frame must come out as
// it does when its pictures are read one at a time (here one new picture a frame).
TEST_F(RendererTest, PicturesReadAheadTogetherDrawAsReadOneByOne) {
    // A round picture, its corners clear: drawn as if untransparent it would hide what is under.
    std::ofstream(dataFolder / "Sprites/round.svg")
        << "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100' "
           "viewBox='0 0 100 100'><circle cx='50' cy='50' r='40' fill='#00ff00'/></svg>";
    engine::DrawList list = ListWith();
    const auto add = [&list](DrawImage image) { list.commands.push_back(image); };
    add(Picture("Sprites/solid.svg", {20, 20, 300, 300}));
    add(Picture("Sprites/round.svg", {20, 20, 300, 300}));
    add(Picture("Sprites/halves.svg", {340, 20, 300, 300}));
    DrawImage turned = Picture("Sprites/halves.svg", {660, 20, 300, 200});
    turned.rotation = 30;
    add(turned);
    DrawImage panel = Picture("Sprites/framed.svg", {20, 360, 700, 300});
    panel.sliceBorder = 20;
    add(panel);
    DrawImage kept = Picture("Sprites/framed.svg", {740, 360, 300, 150});
    kept.preserveAspect = true;
    add(kept);
    add(Picture("Sprites/blue.png", {20, 700, 128, 128}));
    add(Picture("Sprites/blue.png", {200, 700, 40, 40}));  // averaged down
    add(Picture("Sprites/nowhere.svg", {300, 700, 100, 100}));
    add(Picture("emoji:1F480", {450, 700, 200, 200}));
    DrawImage tinted = Picture("Sprites/solid.svg", {700, 700, 300, 300});  // the same raster
    tinted.tint = {0.3f, 1, 1, 0.6f};
    add(tinted);
    list.commands.push_back(engine::PushClip{{20, 1100, 400, 200}});
    add(Picture("Sprites/halves.svg", {0, 1000, 800, 400}));
    list.commands.push_back(engine::PopClip{});
    list.commands.push_back(engine::PushClip{{600, 1100, 0, 0}});
    add(Picture("Sprites/hidden.svg", {600, 1100, 100, 100}));  // never drawn, never looked for
    list.commands.push_back(engine::PopClip{});
    add(Picture("Sprites/framed.svg", {500, 1500, 500, 400}));
    // Labels between and over them, one outlined: rendered ahead while the pictures are read.
    for (const auto& [words, y, outlined] :
         {std::tuple{"Daily reward", 1450.0f, true}, std::tuple{"Забрать", 1700.0f, false}}) {
        engine::DrawText label;
        engine::DrawTextRun run;
        run.text = words;
        run.position = {520, y};
        run.size = 60;
        run.color = Color::FromHex(0xF0E0A0);
        label.runs.push_back(run);
        if (outlined) {
            label.outline = Color::FromHex(0x402010);
        }
        list.commands.push_back(label);
    }
    add(Picture("Sprites/round.svg", {500, 1650, 200, 200}));

    Draw(list);
    const SDL_Surface& together = target->Pixels();
    const std::vector<Uint32> first(
        static_cast<const Uint32*>(together.pixels),
        static_cast<const Uint32*>(together.pixels) + together.w * together.h);
    const std::size_t reported = log.Entries().size();
    EXPECT_EQ(reported, 1u) << "only the missing picture is reported";

    sdl::DrawListRenderer oneByOne(target->Renderer(), dataFolder, *fonts);
    engine::DrawList growing = ListWith();
    for (const engine::DrawCommand& command : list.commands) {
        growing.commands.push_back(command);
        oneByOne.Draw(growing);
    }
    const SDL_Surface& alone = target->Pixels();
    ASSERT_EQ(alone.pitch, together.w * 4);
    int differing = 0;
    for (int i = 0; i < alone.w * alone.h; ++i) {
        differing +=
            static_cast<const Uint32*>(alone.pixels)[i] != first[static_cast<std::size_t>(i)];
    }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(log.Entries().size(), 2 * reported);
}

// What was measured is kept for the next start, for the same font files only.
// Damaged pictures read ahead, side by side, come out as missing ones do: magenta, reported once.
TEST_F(RendererTest, DamagedPicturesReadAheadShowAsMissing) {
    engine::DrawList list = ListWith();
    for (int i = 0; i < 6; ++i) {
        const std::string name = "Sprites/damaged_" + std::to_string(i) + ".png";
        std::ofstream(dataFolder / name, std::ios::binary) << "\x89PNG not really";
        list.commands.push_back(Picture(name, {100.0f + 150 * i, 100, 100, 100}));
    }
    Draw(list);
    Draw(list);
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(Near(At(150.0f + 150 * i, 150), kMagenta)) << i;
    }
    EXPECT_EQ(log.Entries().size(), 6u);
}

TEST_F(RendererTest, FontMetricsKeptBetweenRunsServeOnlyTheFontsTheyWereMeasuredWith) {
    const std::filesystem::path folder = dataFolder / "measures";
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "text_measures";
    const sdl::SdlFontMetrics first(*fonts);
    const float coins = first.Width("Coins", 40, false);
    const float runes = first.Width("Руны\nx2", 33, true);
    const float line = first.LineHeight(40);
    first.Save(file);

    sdl::SdlFontMetrics next(*fonts);
    next.Load(file);
    EXPECT_EQ(next.Width("Coins", 40, false), coins);
    EXPECT_EQ(next.Width("Руны\nx2", 33, true), runes);
    EXPECT_EQ(next.LineHeight(40), line);
    // Nothing new was measured: nothing is written.
    next.Save(folder / "unchanged");
    EXPECT_FALSE(std::filesystem::exists(folder / "unchanged"));
    // Only what this start asked for is kept again: the file does not gather every label ever.
    sdl::SdlFontMetrics fewer(*fonts);
    fewer.Load(file);
    EXPECT_EQ(fewer.Width("Coins", 40, false), coins);
    fewer.Save(folder / "fewer");
    std::ifstream fewerFile(folder / "fewer", std::ios::binary);
    const std::string fewerText{std::istreambuf_iterator<char>(fewerFile), {}};
    EXPECT_NE(fewerText.find("Coins"), std::string::npos);
    EXPECT_EQ(fewerText.find("Руны"), std::string::npos);

    // A kept answer is used as it stands (this one on purpose not what the font says)...
    std::string text;
    {
        std::ifstream in(file, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::string header = text.substr(0, text.find('\n', text.find('\n') + 1) + 1);
    std::ofstream(file, std::ios::binary) << header
                                          << "w 12345 9\nCoins\x1f"
                                             "40r\n";
    sdl::SdlFontMetrics kept(*fonts);
    kept.Load(file);
    EXPECT_EQ(kept.Width("Coins", 40, false), 12345);
    // ...but not for other font files, nor from a damaged file.
    const std::filesystem::path copy = folder / "DejaVuSans.ttf";
    std::filesystem::copy_file(sdl::FontFiles().regular, copy,
                               std::filesystem::copy_options::overwrite_existing);
    sdl::Fonts other(sdl::FontFiles{copy, sdl::FontFiles().bold, sdl::FontFiles().emoji});
    sdl::SdlFontMetrics otherFonts(other);
    otherFonts.Load(file);
    EXPECT_EQ(otherFonts.Width("Coins", 40, false), coins);
    std::ofstream(file, std::ios::binary) << header << "w 12345 9\nCoins\x1f";
    sdl::SdlFontMetrics damaged(*fonts);
    damaged.Load(file);
    EXPECT_EQ(damaged.Width("Coins", 40, false), coins);
}

TEST_F(RendererTest, FontMetricsMeasureTheDrawnFont) {
    const sdl::SdlFontMetrics metrics(*fonts);
    const float shortWidth = metrics.Width("Coins", 40, false);
    EXPECT_GT(shortWidth, 0);
    EXPECT_GT(metrics.Width("Coins and runes", 40, false), shortWidth * 2);
    EXPECT_GT(metrics.Width("Coins", 40, true), shortWidth);
    EXPECT_GT(metrics.Width("Монеты", 40, false), 40);
    // Doubling the size should double the width, but glyph advances may be rounded at each size,
    // hence the tolerance of a tenth.
    EXPECT_NEAR(metrics.Width("Coins", 80, false), shortWidth * 2, shortWidth * 0.1f);
    EXPECT_EQ(metrics.Width("", 40, false), 0);
    EXPECT_GT(metrics.LineHeight(40), 40);
}

}  // namespace
}  // namespace sdltest
