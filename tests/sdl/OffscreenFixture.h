// A 540x960 offscreen frame with the renderer, fonts and a throw-away data folder of small
// pictures, shared by the front end's pixel tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/services/Log.h"
#include "sdl/DrawListRenderer.h"
#include "sdl/Fonts.h"
#include "sdl/OffscreenTarget.h"
#include "sdl/SdlLibraries.h"

namespace sdltest {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 255;
};

class OffscreenFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Draws the list into the 540x960 frame (canvas scale 0.5).
    void Draw(const engine::DrawList& list);
    // The colour at a canvas point of the last frame.
    Rgba At(float canvasX, float canvasY);
    // Pixels of the frame inside a canvas rectangle that differ from `background`.
    int CountDiffering(const engine::Rect& canvasRect, Rgba background, int tolerance = 24);
    // Distinct colours inside a canvas rectangle, counted on a coarse grid of levels.
    int DistinctColours(const engine::Rect& canvasRect);

    static engine::DrawList ListWith(engine::Color clear = engine::Color::FromHex(0x202020));
    static engine::DrawImage Picture(const std::string& sprite, engine::Rect rect);

    static inline std::unique_ptr<sdl::SdlLibraries> libraries;
    static inline std::unique_ptr<sdl::Fonts> fonts;
    static inline std::filesystem::path dataFolder;

    std::unique_ptr<sdl::OffscreenTarget> target;
    std::unique_ptr<sdl::DrawListRenderer> renderer;
    engine::CaptureLog log;

    // The background of ListWith(), as pixels.
    static constexpr Rgba kBackground{32, 32, 32, 255};
};

bool Near(Rgba actual, Rgba expected, int tolerance = 3);
std::string Describe(Rgba colour);

}  // namespace sdltest
