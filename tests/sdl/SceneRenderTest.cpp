// A small scene drawn through the whole pipeline: components, the engine's draw list, the SDL
// renderer, pixels. What the game builds must come out on screen where it was put.
#include <gtest/gtest.h>

#include "OffscreenFixture.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdl/SdlFontMetrics.h"

namespace sdltest {
namespace {

using engine::Color;
using engine::Rect;

class SceneRenderTest : public OffscreenFixture {
protected:
    void SetUp() override {
        OffscreenFixture::SetUp();
        engine::Screen::Reset();
        metrics = std::make_unique<sdl::SdlFontMetrics>(*fonts);
        engine::FontMetrics::Install(metrics.get());
        world.Scenes().Register(0, "Fixture", [](engine::Scene&) {});
        scene = &world.Scenes().LoadScene(0);
        // 1920 canvas pixels show 19.2 world units: 100 pixels a unit, the origin in the middle.
        scene->CreateObject("Camera").AddComponent<engine::Camera>().orthographicSize = 9.6f;
        canvas = &scene->CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::RectTransform>();
    }
    void TearDown() override {
        engine::FontMetrics::Install(nullptr);
        OffscreenFixture::TearDown();
    }

    // A UI element with its top-left corner at canvas (x, y).
    engine::RectTransform& Element(const char* name, float x, float y, float w, float h) {
        auto& rt = canvas->CreateChild(name).AddComponent<engine::RectTransform>();
        rt.SetAnchor({0, 1}).SetPivot({0, 1}).SetPosition({x, -y}).SetSize({w, h});
        return rt;
    }

    engine::Text& Label(const char* name, Rect box, const char* text) {
        auto& label =
            Element(name, box.x, box.y, box.w, box.h).Owner().AddComponent<engine::Text>();
        label.settings.fontSize = 60;
        label.color = Color::White();
        label.SetText(text);
        return label;
    }

    void Render() {
        world.Step(1.0f / 60);
        engine::DrawList list;
        engine::Renderer::Build(world, list);
        list.clearColor = ListWith().clearColor;  // the fixture's background, whatever the camera's
        Draw(list);
    }

    engine::World world;
    engine::Scene* scene = nullptr;
    engine::SceneObject* canvas = nullptr;
    std::unique_ptr<sdl::SdlFontMetrics> metrics;
};

TEST_F(SceneRenderTest, SpritesImagesEmojiAndTextLandWhereTheSceneHasThem) {
    // A tinted sprite in the world, 2x2 units at (-3, 5): canvas (140..340, 360..560).
    engine::SceneObject& sprite = scene->CreateObject("Sprite");
    sprite.localPosition = {-3, 5, 0};
    auto& renderer = sprite.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = "Sprites/solid.svg";
    renderer.size = {2, 2};
    renderer.color = Color{1, 0.5f, 1, 1};

    // A filled bar, half full from the left.
    auto& bar = Element("Bar", 600, 400, 400, 100).Owner().AddComponent<engine::Image>();
    bar.sprite = "Sprites/solid.svg";
    bar.type = engine::Image::Type::Filled;
    bar.fillMethod = engine::FillMethod::Horizontal;
    bar.SetFillAmount(0.5f);

    // An emoji picture: a skull.
    Element("Emoji", 100, 900, 200, 200).Owner().AddComponent<engine::Image>().sprite =
        "emoji:1F480";

    // English and Russian labels.
    const Rect english{100, 1300, 800, 120}, russian{100, 1500, 800, 120};
    Label("English", english, "Open the chest");
    Label("Russian", russian, "Откройте сундук");
    Render();

    // The sprite's colour is its picture times its tint.
    EXPECT_TRUE(Near(At(240, 460), {200, 50, 50}, 4)) << Describe(At(240, 460));
    EXPECT_TRUE(Near(At(120, 460), kBackground)) << "left of the sprite";
    // The bar shows its left half only.
    EXPECT_TRUE(Near(At(650, 450), {200, 100, 50}, 4)) << Describe(At(650, 450));
    EXPECT_TRUE(Near(At(950, 450), kBackground)) << Describe(At(950, 450));
    // The emoji is a colour glyph, not a box.
    EXPECT_GE(DistinctColours({100, 900, 200, 200}), 3);
    // Each label puts ink inside its box and none in the gap between them.
    EXPECT_GT(CountDiffering(english, kBackground), 300);
    EXPECT_GT(CountDiffering(russian, kBackground), 300);
    EXPECT_EQ(CountDiffering({100, 1430, 800, 60}, kBackground), 0);
}

TEST_F(SceneRenderTest, InactiveObjectsAndLaterCanvasesFollowTheScene) {
    auto& hidden = Element("Hidden", 100, 100, 300, 300).Owner().AddComponent<engine::Image>();
    hidden.sprite = "Sprites/solid.svg";
    hidden.Owner().SetActive(false);

    // A second canvas drawn above the first covers it where they overlap.
    auto& under = Element("Under", 500, 100, 300, 300).Owner().AddComponent<engine::Image>();
    under.sprite = "Sprites/solid.svg";
    engine::SceneObject& top = scene->CreateObject("TopCanvas");
    top.AddComponent<engine::Canvas>().sortingOrder = 5;
    top.AddComponent<engine::RectTransform>();
    auto& cover = top.CreateChild("Cover").AddComponent<engine::RectTransform>();
    cover.SetAnchor({0, 1}).SetPivot({0, 1}).SetPosition({650, -100}).SetSize({300, 300});
    cover.Owner().AddComponent<engine::Image>().sprite = "Sprites/blue.png";
    Render();

    EXPECT_TRUE(Near(At(250, 250), kBackground)) << Describe(At(250, 250));
    EXPECT_TRUE(Near(At(550, 250), {200, 100, 50}, 4)) << Describe(At(550, 250));
    EXPECT_TRUE(Near(At(700, 250), {40, 80, 240}, 4)) << Describe(At(700, 250));
}

// A notice that quotes a long file path keeps its size with the real font in both languages:
// the path breaks after its slashes instead of the whole notice shrinking until it fits unbroken.
TEST_F(SceneRenderTest, ALongPathInABestFitLabelBreaksAfterSlashesAtFullSize) {
    const std::string path =
        "/home/alexandra-konstantinova/.local/share/torchdeep/prefs.sqlite.damaged-20261224-042245";
    const std::string texts[] = {
        "Your saved progress was damaged, so the game starts afresh. The old file was kept: " +
            path,
        "Сохранение было повреждено, игра начинается заново. Старый файл сохранён: " + path,
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        auto& label = Element("notice", 90, 400, 900, 220).Owner().AddComponent<engine::Text>();
        label.settings.fontSize = label.settings.maxSize = 34;
        label.settings.minSize = 17;
        label.settings.bestFit = true;
        label.SetText(text);
        const engine::TextLayoutResult& layout = label.CurrentLayout();
        EXPECT_FLOAT_EQ(layout.fontSize, 34);
        EXPECT_FALSE(layout.brokeWord);
        EXPECT_LE(layout.height, 220);
    }
}

}  // namespace
}  // namespace sdltest
