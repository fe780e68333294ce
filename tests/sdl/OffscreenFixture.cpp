/*
 * Gives drawing tests an offscreen 540x960 target and a folder of small pictures with known
 * colours, and reads the drawn pixels back. The suite's set-up starts the libraries, loads the
 * fonts and writes the pictures once; each test then gets its own target and renderer over them. A
 * test fills a draw list, passes it to Draw, and asks At, CountDiffering or DistinctColours about
 * the result in canvas units, two to a target pixel. The renderer draws into the target, so it is
 * made after it and released before it.
 */
#include "OffscreenFixture.h"

#include <SDL_image.h>

#include <cstdlib>
#include <fstream>
#include <set>

#include <unistd.h>

#include "engine/services/Services.h"

namespace sdltest {

namespace {

// The stream is a temporary, so the file is flushed and closed by the end of the statement and can
// be read straight away.
void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// A square picture of one colour, 100x100.
std::string SolidSvg(const std::string& colour) {
    // The colour goes into the attribute as it stands, so it must be a plain SVG colour such as
    // "#c86432".
    return "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100' viewBox='0 0 100 100'>"
           "<rect width='100' height='100' fill='" +
           colour + "'/></svg>";
}

}  // namespace

void OffscreenFixture::SetUpTestSuite() {
    libraries = std::make_unique<sdl::SdlLibraries>(sdl::SdlLibraries::Mode::Offscreen);
    fonts = std::make_unique<sdl::Fonts>();
    // One folder per process: ctest runs the tests of this suite side by side.
    dataFolder = std::filesystem::path(::testing::TempDir()) /
                 ("torchdeep_sdl_data_" + std::to_string(getpid()));
    // Process ids are reused, so a run that was cut short may have left a folder of this name.
    std::filesystem::remove_all(dataFolder);
    WriteFile(dataFolder / "Sprites/solid.svg", SolidSvg("#c86432"));
    // Left half green, right half blue: shows which way a picture was turned or mirrored.
    WriteFile(dataFolder / "Sprites/halves.svg",
              "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100' "
              "viewBox='0 0 100 100'><rect width='50' height='100' fill='#00ff00'/>"
              "<rect x='50' width='50' height='100' fill='#0000ff'/></svg>");
    // A 20-unit red frame around a green middle, for nine-slicing.
    WriteFile(dataFolder / "Sprites/framed.svg",
              "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100' "
              "viewBox='0 0 100 100'><rect width='100' height='100' fill='#ff0000'/>"
              "<rect x='20' y='20' width='60' height='60' fill='#00ff00'/></svg>");
    // The one bitmap among the vector pictures, so loading a PNG can be tested too.
    sdl::SurfacePtr png(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(png.get(), nullptr, SDL_MapRGBA(png->format, 40, 80, 240, 255));
    std::filesystem::create_directories(dataFolder / "Sprites");
    IMG_SavePNG(png.get(), (dataFolder / "Sprites/blue.png").c_str());
}

void OffscreenFixture::TearDownTestSuite() {
    fonts.reset();
    libraries.reset();
    std::filesystem::remove_all(dataFolder);
}

void OffscreenFixture::SetUp() {
    engine::Services::InstallLog(&log);
    target = std::make_unique<sdl::OffscreenTarget>(540, 960);
    renderer = std::make_unique<sdl::DrawListRenderer>(target->Renderer(), dataFolder, *fonts);
}

void OffscreenFixture::TearDown() {
    renderer.reset();
    target.reset();
    engine::Services::InstallLog(nullptr);
}

void OffscreenFixture::Draw(const engine::DrawList& list) {
    renderer->Draw(list);
}

Rgba OffscreenFixture::At(float canvasX, float canvasY) {
    // Halves and drops the fraction: canvas (201, 100) reads pixel (100, 50).
    const Uint32 p = target->PixelAt(static_cast<int>(canvasX / 2), static_cast<int>(canvasY / 2));
    // The pixel is packed as ARGB, with alpha in the top byte: 0xFFC86432 gives red 200, green
    // 100, blue 50 and alpha 255.
    return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
            static_cast<int>(p & 0xFF), static_cast<int>(p >> 24)};
}

int OffscreenFixture::CountDiffering(const engine::Rect& r, Rgba background, int tolerance) {
    int count = 0;
    // A step of 2 canvas units is one target pixel, so a 100x100 area gives 50 x 50 = 2500
    // samples. The right and bottom edges are left out, and an empty area counts 0.
    for (float y = r.y; y < r.y + r.h; y += 2) {
        for (float x = r.x; x < r.x + r.w; x += 2) {
            if (!Near(At(x, y), background, tolerance)) {
                ++count;
            }
        }
    }
    return count;
}

int OffscreenFixture::DistinctColours(const engine::Rect& r) {
    std::set<int> colours;
    for (float y = r.y; y < r.y + r.h; y += 2) {
        for (float x = r.x; x < r.x + r.w; x += 2) {
            const Rgba c = At(x, y);
            // Each channel is cut to 8 levels of 32, three bits each, so slight shading does not
            // count as many colours. (200, 100, 50) becomes 6, 3, 1 and is stored as 6 * 64 + 3 *
            // 8 + 1 = 409.
            colours.insert((c.r / 32) << 6 | (c.g / 32) << 3 | (c.b / 32));
        }
    }
    return static_cast<int>(colours.size());
}

engine::DrawList OffscreenFixture::ListWith(engine::Color clear) {
    engine::DrawList list;
    list.clearColor = clear;
    return list;
}

engine::DrawImage OffscreenFixture::Picture(const std::string& sprite, engine::Rect rect) {
    engine::DrawImage image;
    image.sprite = sprite;
    image.rect = rect;
    return image;
}

// Each channel is compared on its own and the limit is included: 200 against 204 passes with a
// tolerance of 4. Alpha is ignored.
bool Near(Rgba actual, Rgba expected, int tolerance) {
    return std::abs(actual.r - expected.r) <= tolerance &&
           std::abs(actual.g - expected.g) <= tolerance &&
           std::abs(actual.b - expected.b) <= tolerance;
}

std::string Describe(Rgba c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
           ")";
}

}  // namespace sdltest
