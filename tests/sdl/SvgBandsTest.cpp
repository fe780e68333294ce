// A picture rasterised in bands on several threads against the same picture drawn whole.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "sdl/SvgBands.h"

namespace sdltest {
namespace {

std::string ReadData(const std::string& name) {
    std::size_t size = 0;
    void* const text = SDL_LoadFile((std::string(TORCHDEEP_DATA_DIR) + "/" + name).c_str(), &size);
    std::string result(text ? static_cast<const char*>(text) : "", text ? size : 0);
    SDL_free(text);
    return result;
}

// A view that starts off the origin, a gradient, a stroke and a circle crossing every band edge.
const char* const kShapes =
    R"s(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="200" viewBox="50 -20 150 100">)s"
    R"s(<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#f00"/>)s"
    R"s(<stop offset="1" stop-color="#00f"/></linearGradient></defs>)s"
    R"s(<rect x="50" y="-20" width="150" height="100" fill="url(#g)"/>)s"
    R"s(<circle cx="125" cy="30" r="45" fill="#0c0" fill-opacity="0.6"/>)s"
    R"s(<path d="M50,-20 L200,80" stroke="#fff" stroke-width="3"/></svg>)s";

struct Difference {
    int largest = 0;       // in one colour channel
    double differing = 0;  // share of pixels not exactly alike
};

Difference Compare(const SDL_Surface& a, const SDL_Surface& b) {
    Difference d;
    long count = 0;
    for (int y = 0; y < a.h; ++y) {
        const auto* ra = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(a.pixels) + y * a.pitch);
        const auto* rb = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(b.pixels) + y * b.pitch);
        for (int x = 0; x < a.w; ++x) {
            if (ra[x] == rb[x]) {
                continue;
            }
            ++count;
            for (int shift = 0; shift < 32; shift += 8) {
                const int ca = static_cast<int>((ra[x] >> shift) & 0xFF);
                const int cb = static_cast<int>((rb[x] >> shift) & 0xFF);
                d.largest = std::max(d.largest, std::abs(ca - cb));
            }
        }
    }
    d.differing = static_cast<double>(count) / (static_cast<double>(a.w) * a.h);
    return d;
}

TEST(SvgBandsTest, BandsGiveThePicturesOfOneWholeRasterisation) {
    struct Case {
        const char* what;
        std::string svg;
        int w, h, bands;
    };
    const std::string backdrop = ReadData("Sprites/Backgrounds/loading.svg");
    ASSERT_FALSE(backdrop.empty());
    const Case cases[] = {
        {"backdrop, four bands", backdrop, 540, 960, 4},
        {"backdrop, seven uneven bands", backdrop, 540, 960, 7},
        {"backdrop fitted by its width", backdrop, 500, 1000, 3},
        {"offset view", kShapes, 300, 200, 4},
        {"offset view, scaled up", kShapes, 450, 300, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const sdl::SurfacePtr whole = sdl::RasteriseSvgInBands(c.svg, c.w, c.h, 1);
        const sdl::SurfacePtr banded = sdl::RasteriseSvgInBands(c.svg, c.w, c.h, c.bands);
        ASSERT_TRUE(whole && banded);
        ASSERT_EQ(banded->w, whole->w);
        ASSERT_EQ(banded->h, whole->h);
        // The library steps along each edge in fixed point from where it enters the picture, so
        // a band's edges can land up to about a fifth of a pixel from the whole picture's; a band
        // one row out would change every row of the gradients.
        const Difference d = Compare(*whole, *banded);
        EXPECT_LE(d.largest, 64);
        EXPECT_LE(d.differing, 0.02);
    }
}

// What the bands cannot be cut from is drawn whole, exactly as without bands.
TEST(SvgBandsTest, RootsThatCannotBeCutAreDrawnWhole) {
    const std::string body =
        R"s(<rect width="100" height="100" fill="#08f"/><circle cx="40" cy="60" r="30" fill="#f80"/></svg>)s";
    const std::string roots[] = {
        R"s(<svg xmlns="http://www.w3.org/2000/svg" width="100%" height="100%" viewBox="0 0 100 100">)s",
        R"s(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100" preserveAspectRatio="none">)s",
        R"s(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 50">)s",
        R"s(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)s",
    };
    for (const std::string& root : roots) {
        SCOPED_TRACE(root);
        const sdl::SurfacePtr whole = sdl::RasteriseSvgInBands(root + body, 300, 300, 1);
        const sdl::SurfacePtr banded = sdl::RasteriseSvgInBands(root + body, 300, 300, 4);
        ASSERT_TRUE(whole && banded);
        ASSERT_EQ(banded->h, whole->h);
        const Difference d = Compare(*whole, *banded);
        EXPECT_EQ(d.largest, 0);
    }
}

// The size read from the root must be the one drawing gives, or stretched panels and pictures that
// keep their proportions would be laid out otherwise than before.
TEST(SvgBandsTest, DeclaredSizeIsTheSizeDrawingGives) {
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(
             std::string(TORCHDEEP_DATA_DIR) + "/Sprites")) {
        if (entry.path().extension() != ".svg") {
            continue;
        }
        const std::string name =
            std::filesystem::relative(entry.path(), TORCHDEEP_DATA_DIR).generic_string();
        SCOPED_TRACE(name);
        const std::string svg = ReadData(name);
        const sdl::SurfacePtr drawn = sdl::RasteriseSvgInBands(svg, 0, 0, 1);
        const auto declared = sdl::SvgDeclaredSize(svg);
        ASSERT_TRUE(drawn);
        ASSERT_TRUE(declared) << "every packaged picture states its size";
        EXPECT_EQ(declared->w, drawn->w);
        EXPECT_EQ(declared->h, drawn->h);
        ++checked;
    }
    EXPECT_GT(checked, 0);

    const std::string body = R"s(<rect width="10" height="10"/></svg>)s";
    const struct {
        const char* root;
        bool read;
    } roots[] = {
        {R"s(<svg xmlns="http://www.w3.org/2000/svg" width="12.2" height="7px">)s", true},
        {R"s(<svg xmlns="http://www.w3.org/2000/svg" width="100%" height="100%" viewBox="0 0 9 9">)s",
         false},
        {R"s(<svg xmlns="http://www.w3.org/2000/svg" width="2in" height="1in">)s", false},
        {R"s(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 9 9">)s", false},
    };
    for (const auto& row : roots) {
        SCOPED_TRACE(row.root);
        const std::string svg = row.root + body;
        const auto declared = sdl::SvgDeclaredSize(svg);
        ASSERT_EQ(declared.has_value(), row.read);
        if (declared) {
            const sdl::SurfacePtr drawn = sdl::RasteriseSvgInBands(svg, 0, 0, 1);
            ASSERT_TRUE(drawn);
            EXPECT_EQ(declared->w, drawn->w);
            EXPECT_EQ(declared->h, drawn->h);
        }
    }
}

}  // namespace
}  // namespace sdltest
