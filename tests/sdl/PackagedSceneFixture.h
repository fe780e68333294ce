// Pixel tests of whole game scenes: the offscreen frame drawn with the packaged pictures and laid
// out with the real fonts, and shots of it kept in the test's temporary folder.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "OffscreenFixture.h"
#include "engine/core/World.h"
#include "engine/render/FontMetrics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "sdl/SdlFontMetrics.h"

namespace sdltest {

class PackagedSceneFixture : public OffscreenFixture {
protected:
    void SetUp() override {
        OffscreenFixture::SetUp();
        engine::Screen::Reset();
        renderer =
            std::make_unique<sdl::DrawListRenderer>(target->Renderer(), TORCHDEEP_DATA_DIR, *fonts);
        metrics = std::make_unique<sdl::SdlFontMetrics>(*fonts);
        engine::FontMetrics::Install(metrics.get());
    }
    void TearDown() override {
        engine::FontMetrics::Install(nullptr);
        OffscreenFixture::TearDown();
    }

    // Draws the world's frame as it stands.
    void Frame(engine::World& world) {
        engine::DrawList list;
        engine::Renderer::Build(world, list);
        Draw(list);
    }
    // Draws it and keeps it as `file` in the test's temporary folder.
    void Shot(engine::World& world, const std::string& file) {
        Frame(world);
        target->SavePng(std::filesystem::path(::testing::TempDir()) / file);
    }

    std::unique_ptr<sdl::SdlFontMetrics> metrics;
};

}  // namespace sdltest
