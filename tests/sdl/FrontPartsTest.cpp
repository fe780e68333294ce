// The front end's pieces that need no frame: options, frame timing, input mapping, letterboxing,
// picture buckets, the byte-bounded cache, emoji names and fill geometry.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "sdl/App.h"
#include "sdl/DrawListRenderer.h"
#include "sdl/FillGeometry.h"
#include "sdl/FrameTimer.h"
#include "sdl/InputRouter.h"
#include "sdl/Letterbox.h"
#include "sdl/LruCache.h"
#include "sdl/Options.h"
#include "sdl/Pictures.h"
#include "sdl/StartupFailure.h"

namespace sdltest {
namespace {

// An OptionsError thrown by the parser passes straight through to the caller, which the refusal
// test below relies on. The list holds options only, without the program's own name in front.
sdl::Options Parse(std::vector<std::string> arguments) {
    return sdl::ParseOptions(arguments);
}

// A start refused in window mode is shown in a message box, in the player's language, as well as
// on stderr; a screenshot run, started from a terminal or a script, shows none.
TEST(StartupFailureTest, ARefusedWindowedStartIsShownInThePlayersLanguage) {
    // The lambda below captures nothing, so the list it fills must be static. It therefore
    // outlives a single case and is cleared before each run.
    static std::vector<sdl::FailureText> shown;
    // The former box is kept so that it can be put back after the cases; the replacement only
    // records the text and opens nothing.
    const sdl::FailureBox previous =
        sdl::SetFailureBox([](const sdl::FailureText& text) { shown.push_back(text); });
    struct Case {
        const char* language;
        bool screenshot;
        const char* opening;  // empty: no box
    };
    const Case cases[] = {{"ru", false, "Игра не может запуститься."},
                          {"en", false, "The game cannot start."},
                          {"ru", true, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + (c.screenshot ? " screenshot" : " window"));
        shown.clear();
        // The folder does not exist, so each of these starts is refused whatever the language.
        std::vector<std::string> arguments = {"--data", "/nonexistent/torchdeep-data", "--lang",
                                              c.language};
        if (c.screenshot) {
            arguments.insert(arguments.end(), {"--screenshot", "/nonexistent/shot.png"});
        }
        EXPECT_EQ(sdl::RunGame(Parse(arguments)), 1);
        // An empty opening marks the screenshot run. Its exit status is 1 as well; only the box is
        // missing, so there is no shown[0] to look at.
        if (*c.opening == '\0') {
            EXPECT_TRUE(shown.empty());
            continue;
        }
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].title, "Torchdeep");
        // rfind with position 0 can match only at the very start, so this asks whether the body
        // begins with the opening in the right language. The folder may stand anywhere after it.
        EXPECT_EQ(shown[0].body.rfind(c.opening, 0), 0u) << shown[0].body;
        EXPECT_NE(shown[0].body.find("/nonexistent/torchdeep-data"), std::string::npos)
            << shown[0].body;
    }
    sdl::SetFailureBox(previous);
}

TEST(OptionsTest, ReadsEveryOptionInBothForms) {
    // Both spellings, "--name value" and "--name=value", are mixed in one command line. The seed
    // is 2^64 - 1, the largest 64-bit value; the next number up is among the refused ones in the
    // test below.
    const sdl::Options options =
        Parse({"--data", "/d", "--save-dir=/s", "--seed", "18446744073709551615", "--lang=ru",
               "--screenshot", "shot.png", "--after", "0.5", "--size", "720x1280", "--frames", "2",
               "--floor", "2:14", "--autoplay=20", "--safe-area", "0,88,0,34.5"});
    EXPECT_EQ(options.dataFolder, std::filesystem::path("/d"));
    EXPECT_EQ(options.saveFolder, std::filesystem::path("/s"));
    EXPECT_EQ(options.seed, 18446744073709551615u);
    EXPECT_EQ(options.language, "ru");
    EXPECT_EQ(options.screenshot, std::filesystem::path("shot.png"));
    EXPECT_FLOAT_EQ(options.after, 0.5f);
    EXPECT_EQ(options.width, 720);
    EXPECT_EQ(options.height, 1280);
    EXPECT_EQ(options.frames, 2);
    EXPECT_EQ(options.floor, std::make_pair(2, 14));
    EXPECT_EQ(options.autoplay, 20);
    // The four numbers keep the order in which they were typed. 34.5 is exact in binary, so plain
    // equality is enough here.
    EXPECT_EQ(options.safeArea, (engine::SafeInsets{0, 88, 0, 34.5f}));

    // With no arguments the picture, the seed and the language stay unset, so a caller can tell
    // "not given" from a chosen value. The other options have fixed defaults.
    const sdl::Options defaults = Parse({});
    EXPECT_FALSE(defaults.screenshot || defaults.seed || defaults.language);
    EXPECT_FLOAT_EQ(defaults.after, 3);
    EXPECT_EQ(defaults.width, 540);
    EXPECT_EQ(defaults.height, 960);
    EXPECT_EQ(defaults.frames, 0);
    EXPECT_FALSE(defaults.floor);
    EXPECT_EQ(defaults.autoplay, 0);
    EXPECT_EQ(defaults.safeArea, engine::SafeInsets{});
    EXPECT_EQ(defaults.ads, "house");
    EXPECT_EQ(Parse({"--ads=fail"}).ads, "fail");
    EXPECT_TRUE(Parse({"--version"}).version);
    EXPECT_TRUE(Parse({"--help"}).help);

    // --monkey fills the same count as --autoplay and sets the careless flag too. A later
    // --autoplay clears that flag again, so "--monkey 7 --autoplay 3" plays with care.
    const sdl::Options careless = Parse({"--monkey", "7", "--record=run.jsonl"});
    EXPECT_EQ(careless.autoplay, 7);
    EXPECT_TRUE(careless.careless);
    EXPECT_EQ(careless.record, std::filesystem::path("run.jsonl"));
    EXPECT_FALSE(Parse({"--monkey", "7", "--autoplay", "3"}).careless) << "the last one counts";
    EXPECT_EQ(Parse({"--replay", "run.jsonl"}).replay, std::filesystem::path("run.jsonl"));
}

TEST(OptionsTest, RefusesBadCommandLinesNamingTheOption) {
    // Each command line is paired with the name its error message must contain. Besides malformed
    // values there are limits: 18446744073709551616 is one past the largest seed, and "0x960" is a
    // width of zero. The last three lines are well formed but combine options that exclude each
    // other, and the message must name --replay or --record.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"--bogus"}, "--bogus"},
        {{"stray"}, "stray"},
        {{"--seed"}, "--seed"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "12abc"}, "--seed"},
        {{"--seed", "18446744073709551616"}, "--seed"},
        {{"--lang", "de"}, "--lang"},
        {{"--after", "-1"}, "--after"},
        {{"--after", "nan"}, "--after"},
        {{"--after", "3s"}, "--after"},
        {{"--size", "540"}, "--size"},
        {{"--size", "0x960"}, "--size"},
        {{"--size", "540x"}, "--size"},
        {{"--size", "540x960x2"}, "--size"},
        {{"--size=99999x960"}, "--size"},
        {{"--data="}, "--data"},
        {{"--screenshot="}, "--screenshot"},
        {{"--frames", "0"}, "--frames"},
        {{"--frames", "two"}, "--frames"},
        {{"--floor", "3:0"}, "--floor"},
        {{"--floor", "-1:0"}, "--floor"},
        {{"--floor", "0"}, "--floor"},
        {{"--floor", "0:x"}, "--floor"},
        {{"--safe-area", "0,88,0"}, "--safe-area"},
        {{"--safe-area", "0,88,0,34,1"}, "--safe-area"},
        {{"--safe-area", "0,-1,0,0"}, "--safe-area"},
        {{"--safe-area", "0;0;0;0"}, "--safe-area"},
        {{"--floor", "0:1:2"}, "--floor"},
        {{"--autoplay", "0"}, "--autoplay"},
        {{"--autoplay", "many"}, "--autoplay"},
        {{"--ads", "none"}, "--ads"},
        {{"--monkey", "0"}, "--monkey"},
        {{"--record="}, "--record"},
        {{"--replay="}, "--replay"},
        {{"--replay", "r", "--autoplay", "3"}, "--replay"},
        {{"--replay", "r", "--record", "s"}, "--replay"},
        {{"--record", "r", "--screenshot", "s.png"}, "--record"},
    };
    for (const auto& [arguments, named] : cases) {
        SCOPED_TRACE(arguments.back());
        try {
            // A return without an exception goes on to the failure on the next line. An exception
            // of another type is not caught here and fails the test through the framework.
            Parse(arguments);
            ADD_FAILURE() << "accepted";
        } catch (const sdl::OptionsError& error) {
            EXPECT_NE(std::string(error.what()).find(named), std::string::npos) << error.what();
        }
    }
    EXPECT_NE(sdl::Usage("torchdeep").find("--size WxH"), std::string::npos);
}

TEST(FrameTimerTest, CapsLongFramesAndForgetsTimeAway) {
    // Readings are in milliseconds and frames in seconds: 5016 - 5000 gives 0.016. The restart
    // replaces the constructor's 1000 as the starting point, otherwise the first frame would be a
    // capped one.
    sdl::FrameTimer timer(1000);
    timer.Restart(5000);
    EXPECT_FLOAT_EQ(timer.Next(5016), 0.016f);
    // A gap of 2000 ms is cut to the cap, so one stall does not become one huge step.
    EXPECT_FLOAT_EQ(timer.Next(5016 + 2000), sdl::FrameTimer::kMaxFrame);
    // Minimised for a minute: the first frame back counts only from the restart.
    timer.Restart(80000);
    EXPECT_FLOAT_EQ(timer.Next(80020), 0.020f);
    // The reading is earlier than the last one, 79000 after 80020; the frame is then zero, never
    // negative.
    EXPECT_FLOAT_EQ(timer.Next(79000), 0.0f);
    // After a still screen's sleep of 4 s, the frame is the sleep's length.
    timer.Restart(90000);
    // The second argument is the time slept on purpose, in seconds, and it raises the cap by that
    // much. 94010 - 90000 is 4.01 s and passes whole; the next gap of 9 s is cut to 4 s plus the
    // usual cap.
    EXPECT_FLOAT_EQ(timer.Next(94010, 4.0), 4.01f);
    EXPECT_FLOAT_EQ(timer.Next(94010 + 9000, 4.0), 4.0f + sdl::FrameTimer::kMaxFrame);
}

TEST(LetterboxTest, FitsTheCanvasIntoEveryWindowShape) {
    // w and h are the window in pixels, scale is pixels per canvas unit, and the offsets are the
    // bars' pixels at the left and the top.
    struct Case {
        int w, h;
        float canvasW, canvasH, scale, offsetX, offsetY;
    };
    // The scale is the smaller of width / 1080 and height / 1920, and a window no wider than tall
    // extends the canvas to fill the rest: 1080x1440 gives 0.75, and 1080 / 0.75 is 1440 units
    // across. A landscape window keeps 1080x1920: at 1920x1080 the column is 1080 * 0.5625 = 607.5
    // pixels wide, which leaves (1920 - 607.5) / 2 = 656.25 on each side.
    const std::vector<Case> cases{
        {540, 960, 1080, 1920, 0.5f, 0, 0},
        {1080, 2400, 1080, 2400, 1.0f, 0, 0},  // 20:9: more canvas below and above, no bars
        {1170, 2532, 1080, 2337.2307f, 1.0833334f, 0, 0},  // 19.5:9
        {1080, 1440, 1440, 1920, 0.75f, 0, 0},             // 3:4: wider canvas, no bars
        {1000, 1000, 1920, 1920, 0.5208333f, 0, 0},        // square is not wider than tall
        {1920, 1080, 1080, 1920, 0.5625f, 656.25f, 0},     // landscape: a column between bars
        {1280, 720, 1080, 1920, 0.375f, 437.5f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const engine::Vec2 canvas = sdl::Letterbox::CanvasSizeFor(c.w, c.h);
        EXPECT_FLOAT_EQ(canvas.x, c.canvasW);
        EXPECT_FLOAT_EQ(canvas.y, c.canvasH);
        const sdl::Letterbox box(c.w, c.h, canvas);
        EXPECT_FLOAT_EQ(box.Scale(), c.scale);
        EXPECT_NEAR(box.Offset().x, c.offsetX, 1e-3);
        EXPECT_NEAR(box.Offset().y, c.offsetY, 1e-3);
        // Going to pixels and back must undo both scale and offset; the landscape cases are the
        // ones where a forgotten offset would show.
        const engine::Vec2 back = box.ToCanvas(box.ToPixels(engine::Vec2{123, 456}));
        EXPECT_NEAR(back.x, 123, 1e-3);
        EXPECT_NEAR(back.y, 456, 1e-3);
    }
}

// Writes each input call down as a line of text, in order, so that one comparison of lists catches
// wrong, missing, extra and misplaced calls alike. The frame and drawing methods do nothing, as
// routing input needs none of them.
class RecordingHost final : public sdl::FrameHost {
public:
    void ScreenChanged(int, int) override {}
    void PointerDown(engine::Vec2 p) override { Add("down", p); }
    void PointerMove(engine::Vec2 p) override { Add("move", p); }
    void PointerUp(engine::Vec2 p) override { Add("up", p); }
    void Wheel(float dy) override { calls.push_back("wheel " + std::to_string(dy)); }
    void BackKey() override { calls.push_back("back"); }
    void Step(float) override {}
    void Build(engine::DrawList&) override {}
    double SecondsUntilDue() const override { return 1e9; }
    bool QuitRequested() const override { return false; }

    std::vector<std::string> calls;

private:
    // Rounding to whole units keeps small float errors of the mapping out of the text comparison.
    void Add(const char* what, engine::Vec2 p) {
        calls.push_back(std::string(what) + " " + std::to_string(std::lround(p.x)) + "," +
                        std::to_string(std::lround(p.y)));
    }
};

// SDL_Event is a union, so the type decides which member is filled: motion for a move, button for
// a press or release. `which` is the mouse's id, and SDL_TOUCH_MOUSEID there marks an event SDL
// derived from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
    }
    return e;
}

// Finger positions are fractions of the window from 0 to 1, not pixels or points.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// A repeat other than zero is what SDL sends while a key is held down.
SDL_Event Key(SDL_Scancode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    return e;
}

TEST(InputRouterTest, MapsPointsAndFingersOntoTheCanvasOfADenseScreen) {
    // A 540x960 point window drawn at 1080x1920 pixels: canvas units equal pixels.
    const sdl::InputRouter::Mapping mapping{sdl::Letterbox(1080, 1920, {1080, 1920}), 2, 2, 1080,
                                            1920};
    sdl::InputRouter router;
    RecordingHost host;
    // Finger 7 owns the pointer from its press to its release, so both the press and the release
    // of finger 8 in between must leave no trace. The held Escape and the letter key must leave
    // none either.
    const std::vector<SDL_Event> events{
        Mouse(SDL_MOUSEBUTTONDOWN, 270, 480),
        Mouse(SDL_MOUSEMOTION, 280, 480),
        Mouse(SDL_MOUSEBUTTONUP, 280, 480),
        // What SDL makes up from a touch is not a second pointer.
        Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID),
        Finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f),
        Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f),  // a second finger is ignored
        Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f),
        Finger(SDL_FINGERUP, 8, 0.9f, 0.9f),
        Finger(SDL_FINGERUP, 7, 0.5f, 0.75f),
        Key(SDL_SCANCODE_ESCAPE),
        Key(SDL_SCANCODE_ESCAPE, 1),
        Key(SDL_SCANCODE_AC_BACK),
        Key(SDL_SCANCODE_A),
    };
    // One router takes the whole sequence, because it has to remember between events which finger
    // is down.
    for (const SDL_Event& e : events) {
        router.Route(e, mapping, host);
    }
    const std::vector<std::string> expected{"down 540,960", "move 560,960", "up 560,960",
                                            "down 270,960", "move 540,960", "up 540,1440",
                                            "back",         "back"};
    EXPECT_EQ(host.calls, expected);
}

TEST(PictureBucketTest, RoundsUpInSmallSteps) {
    // Sizes grow by 7% a time, which samples small and large pictures without trying each one.
    for (float pixels = 1; pixels < 3000; pixels *= 1.07f) {
        const int bucket = sdl::DrawListRenderer::Bucket(pixels);
        EXPECT_GE(bucket, pixels);
        // The bucket may exceed the request by an eighth plus 4 pixels: for 100 pixels, at most
        // 116.5.
        EXPECT_LE(bucket, pixels * 1.125f + 4) << pixels;
        // A slightly smaller request must never land in a larger bucket.
        EXPECT_LE(sdl::DrawListRenderer::Bucket(pixels * 0.99f), bucket);
    }
}

TEST(LruCacheTest, DropsTheLeastRecentlyUsedToFitItsBytes) {
    // The budget is in bytes, and each entry's size is whatever the caller states; the int values
    // only tell entries apart.
    sdl::LruCache<int> cache(100);
    cache.Insert("a", 1, 40);
    cache.Insert("b", 2, 40);
    // Entries used in the current frame cannot be dropped, so without a new frame the insertion of
    // "c" could not push "b" out.
    cache.NextFrame();
    // Find is not a mere lookup: it marks the entry as used in this frame.
    ASSERT_NE(cache.Find("a"), nullptr);  // "b" is now the oldest
    cache.Insert("c", 3, 40);
    EXPECT_EQ(cache.Find("b"), nullptr);
    EXPECT_EQ(*cache.Find("a"), 1);
    EXPECT_EQ(cache.UsedBytes(), 80u);
    // An entry larger than the whole cache still stays, alone.
    cache.NextFrame();
    // 500 bytes exceed the budget of 100 by themselves, so "a" and "c", unused since the new frame
    // began, both go.
    cache.Insert("huge", 4, 500);
    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_EQ(*cache.Find("huge"), 4);
    // Inserting under an existing key replaces the entry, and its old 500 bytes must leave the
    // count.
    cache.Insert("huge", 5, 10);
    EXPECT_EQ(cache.UsedBytes(), 10u);
}

// A screen that needs more than the budget keeps all it shows; the next screen's needs push the
// old ones out.
TEST(LruCacheTest, NeverDropsWhatTheCurrentFrameUses) {
    sdl::LruCache<int> cache(100);
    cache.NextFrame();
    for (const char* key : {"a", "b", "c"}) {
        cache.Insert(key, 1, 40);
    }
    EXPECT_EQ(cache.Size(), 3u) << "all three are on screen";
    cache.NextFrame();
    ASSERT_NE(cache.Find("a"), nullptr);
    // The cache holds 120 bytes and "d" brings 160. Dropping "b" alone would leave 120, so "c"
    // goes too; "a" was found in this frame and stays, which makes 80.
    cache.Insert("d", 1, 40);
    EXPECT_EQ(cache.Find("b"), nullptr);
    EXPECT_EQ(cache.Find("c"), nullptr);
    EXPECT_NE(cache.Find("a"), nullptr);
    EXPECT_EQ(cache.UsedBytes(), 80u);

    // What no frame has used for a while goes, within the budget or not.
    for (int i = 0; i < 3; ++i) {
        // The argument is how many frames an entry may go unused. Only "a" is refreshed in this
        // loop.
        cache.NextFrame(5);
        cache.Find("a");
    }
    cache.NextFrame(5);
    EXPECT_NE(cache.Find("d"), nullptr) << "used four frames ago";
    // Now only "d" is refreshed, and "a" passes the limit of five frames along the way, although
    // 80 bytes are well within the budget.
    for (int i = 0; i < 6; ++i) {
        cache.NextFrame(5);
        cache.Find("d");
    }
    EXPECT_EQ(cache.Find("a"), nullptr) << "unused for six frames";
    EXPECT_EQ(cache.UsedBytes(), 40u);

    // Dropping on purpose spares what this frame used too.
    cache.Insert("e", 1, 10);
    cache.EraseUnlessUsed("e");
    EXPECT_NE(cache.Find("e"), nullptr);
    // The new frame ends the protection that the insertion and the Find above gave "e".
    cache.NextFrame(5);
    cache.EraseUnlessUsed("e");
    EXPECT_EQ(cache.Find("e"), nullptr);
    // Dropped so far are "b", "c" and "a" at 40 bytes each and "e" at 10, so 130 in all; the count
    // only adds up and is separate from the bytes in use.
    EXPECT_EQ(cache.ReleasedBytes(), 40u * 3 + 10u);

    // A smaller budget holds from the next insertion, with the same care.
    cache.SetCapacity(50);
    // "d" with 40 bytes and "f" with 30 make 70, over the new budget of 50. "d" was last used in
    // the frame before, so it may go.
    cache.Insert("f", 1, 30);
    EXPECT_EQ(cache.Find("d"), nullptr);
    EXPECT_EQ(cache.UsedBytes(), 30u);
}

TEST(EmojiNameTest, SpellsCodePointsAsUtf8) {
    // Hyphens join the code points of one emoji. A single bad part empties the whole result, so
    // "1F480-" does not yield a lone skull. 10FFFF is the last code point, which rules out 110000,
    // and D800 is a surrogate, which UTF-8 cannot carry.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"1F480", "\xF0\x9F\x92\x80"},
        {"1F9DF-200D-2642-FE0F", "\xF0\x9F\xA7\x9F\xE2\x80\x8D\xE2\x99\x82\xEF\xB8\x8F"},
        {"2764", "\xE2\x9D\xA4"},
        {"41", "A"},
        {"", ""},
        {"1F48G", ""},
        {"1F480-", ""},
        {"-1F480", ""},
        {"110000", ""},
        {"D800", ""},
    };
    for (const auto& [codes, utf8] : cases) {
        EXPECT_EQ(sdl::Pictures::EmojiText(codes), utf8) << codes;
    }
}

// Half the cross product of two sides; the absolute value makes the order of the corners
// irrelevant.
float TriangleArea(const engine::Vec2& a, const engine::Vec2& b, const engine::Vec2& c) {
    return std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
}

TEST(FillGeometryTest, RadialFillsCoverTheirShareOfAWideRectangle) {
    // The area is 300 * 100 = 30000, so an amount of 0.25 has to cover 7500. The sides differ so
    // that a fill worked out as if for a square would show.
    const engine::Rect rect{10, 20, 300, 100};
    for (const auto& [amount, share] : std::vector<std::pair<float, float>>{
             {1.0f, 1.0f}, {0.5f, 0.5f}, {0.25f, 0.25f}, {0.75f, 0.75f}, {0.0f, 0.0f}}) {
        const auto points =
            sdl::RadialFillTriangles(rect, engine::FillOrigin::Start, amount, false, 0);
        float area = 0;
        // Each three points form a triangle of their own. Writing the test as i + 2 < size also
        // holds for an empty list, where size - 2 would wrap around.
        for (std::size_t i = 0; i + 2 < points.size(); i += 3) {
            area +=
                TriangleArea(points[i].position, points[i + 1].position, points[i + 2].position);
        }
        EXPECT_NEAR(area, rect.w * rect.h * share, 1.0f) << amount;
    }
}

TEST(FillGeometryTest, NineSliceShrinksBordersThatDoNotFit) {
    const auto pieces = sdl::NineSlice({0, 0, 40, 200}, 60, 100, 100, 30);
    float area = 0;
    for (const sdl::PicturePiece& piece : pieces) {
        area += piece.dest.w * piece.dest.h;
        // A column with no width adds nothing to the area, so the sum alone would not notice it;
        // it has to be left out of the pieces.
        EXPECT_GT(piece.dest.w, 0);
    }
    EXPECT_FLOAT_EQ(area, 40 * 200);
    // The 40-wide panel keeps 20-pixel corners: two columns, no middle column.
    EXPECT_EQ(pieces.size(), 6u);
}

TEST(AverageDownTest, TransparentNeighboursDoNotDarkenColour) {
    // One opaque red pixel beside a fully transparent black one, averaged into a single pixel.
    sdl::SurfacePtr source(SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_ARGB8888));
    auto* pixels = static_cast<Uint32*>(source->pixels);
    pixels[0] = 0xFFFF0000;
    pixels[1] = 0x00000000;
    const sdl::SurfacePtr small = sdl::AverageDown(source.get(), 1, 1);
    ASSERT_TRUE(small);
    const Uint32 p = static_cast<const Uint32*>(small->pixels)[0];
    // Colour is weighted by alpha, so red stays at full strength; a plain average would halve it.
    // Alpha itself averages to 127.5, hence the tolerance of 1.
    EXPECT_EQ(p & 0xFFFFFF, 0xFF0000u);
    EXPECT_NEAR(static_cast<int>(p >> 24), 127, 1);
}

}  // namespace
}  // namespace sdltest
