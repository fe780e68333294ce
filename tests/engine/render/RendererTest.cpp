/*
 * Checks the list of draw commands that Renderer::Build makes from a world: their order,
 * rectangles, tints, clips and text runs. A test sets up sprites, images or texts, builds a list,
 * and then reads single commands by index or reduces the list to names. No frame is stepped
 * between a change and the next build, so a list has to follow from the components as they stand.
 * The expected numbers place the world's origin at (540, 960) on a canvas 1920 high with y down,
 * and 10 world units fill that height, so one unit is 192 canvas units.
 */
#include <string>
#include <variant>
#include <vector>

#include "../ui/UiFixture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

using namespace engine;
using enginetest::UiTest;

namespace {

class RendererTest : public UiTest {
public:
    SpriteRenderer& Sprite(SceneObject& o, std::string name, int order, int layer = 0) {
        auto& s = o.AddComponent<SpriteRenderer>();
        s.sprite = std::move(name);
        s.sortingOrder = order;
        s.sortingLayer = layer;
        return s;
    }

    // Starts from an empty list each time, which makes it the reference that the storage reuse
    // test compares with.
    DrawList Build() {
        DrawList list;
        Renderer::Build(world, list);
        return list;
    }

    // The picture names (or "rect", "text", "clip", "/clip") in drawing order.
    static std::vector<std::string> Names(const DrawList& list) {
        std::vector<std::string> out;
        for (const DrawCommand& c : list.commands) {
            if (const auto* i = std::get_if<DrawImage>(&c)) {
                out.push_back(i->sprite);
            } else if (std::holds_alternative<DrawRect>(c)) {
                out.push_back("rect");
            } else if (const auto* t = std::get_if<DrawText>(&c)) {
                // Only the first run is named, so a text of several runs shows just its beginning
                // here.
                out.push_back("text:" + (t->runs.empty() ? "" : t->runs.front().text));
            } else if (std::holds_alternative<PushClip>(c)) {
                out.push_back("clip");
            } else {
                // Everything that is none of the four kinds above lands here, so a new kind of
                // command would also be named "/clip".
                out.push_back("/clip");
            }
        }
        return out;
    }

    static const DrawImage& ImageAt(const DrawList& list, size_t i) {
        // Both at() and get() throw, so a missing command or one of another kind fails the test
        // instead of yielding a wrong image.
        return std::get<DrawImage>(list.commands.at(i));
    }
};

TEST_F(RendererTest, WorldByLayerOrderAndHierarchyThenCanvasesByOrder) {
    SceneObject& board = scene->CreateObject("board");
    // The parent has the higher order and is drawn after its children: hierarchy only decides
    // between equal orders.
    Sprite(board, "board-high", 5);
    SceneObject& card = board.CreateChild("card");
    Sprite(card, "card-back", 1);
    Sprite(card.CreateChild("face"), "card-face", 1);  // same order: hierarchy decides
    // The layer is compared before the order, so -10 in layer 1 still comes after 5 in layer 0.
    Sprite(scene->CreateObject("above"), "other-layer", -10, 1);
    SceneObject& hidden = scene->CreateObject("hidden");
    Sprite(hidden, "hidden", 0);
    hidden.SetActive(false);
    Sprite(scene->CreateObject("off"), "disabled", 0).SetEnabled(false);

    // The canvases are made in the reverse of their drawing order, so creation order cannot pass
    // the test by chance. Even the one with order -1 comes after all the world sprites.
    SceneObject& top = MakeCanvas("top", 10);
    MakeImage(top, "t", 0, 0, 10, 10).sprite = "top-canvas";
    SceneObject& bottom = MakeCanvas("bottom", -1);
    Image& parent = MakeImage(bottom, "p", 0, 0, 10, 10);
    parent.sprite = "parent";
    // A child is drawn right after its parent and before the parent's next sibling, so the walk
    // goes depth first.
    MakeImage(parent.Owner(), "c", 0, 0, 5, 5).sprite = "child";
    MakeImage(bottom, "s", 0, 0, 5, 5).sprite = "sibling";

    EXPECT_EQ(Names(Build()),
              (std::vector<std::string>{"card-back", "card-face", "board-high", "other-layer",
                                        "parent", "child", "sibling", "top-canvas"}));
}

TEST_F(RendererTest, SpritePlacementThroughTheCamera) {
    SceneObject& card = scene->CreateObject("card");
    SpriteRenderer& s = Sprite(card, "card", 0);
    s.size = {1, 2};
    card.localPosition = {1, 1, 0};
    card.localAlpha = 0.5f;
    const float ppu = 1920.0f / 10;  // orthographic size 5

    DrawImage img = ImageAt(Build(), 0);
    // The sprite is centred on (1, 1) and is 1 wide and 2 high, so its left edge is at 0.5 and its
    // top at 2. That gives x = 540 + 96 = 636 and y = 960 - 384 = 576.
    EXPECT_NEAR(img.rect.x, 540 + ppu * 0.5f, 1e-3);
    EXPECT_NEAR(img.rect.y, 960 - ppu * 2, 1e-3) << "world y up, canvas y down";
    EXPECT_NEAR(img.rect.w, ppu, 1e-3);
    EXPECT_NEAR(img.rect.h, 2 * ppu, 1e-3);
    EXPECT_FLOAT_EQ(img.tint.a, 0.5f);
    EXPECT_FALSE(img.flipX);

    // A turn about y squashes across by |cos|; edge-on nothing is drawn.
    card.localRotation = {0, 60, 0};
    img = ImageAt(Build(), 0);
    // cos 60 is 0.5, so the width drops from 192 to 96 while the height stays at 384.
    EXPECT_NEAR(img.rect.w, ppu * 0.5f, 1e-3);
    EXPECT_NEAR(img.rect.h, 2 * ppu, 1e-3);
    card.localRotation = {0, 90, 0};
    EXPECT_TRUE(Build().commands.empty());

    // A turn about z is anticlockwise in the world, clockwise-positive on screen.
    card.localRotation = {0, 0, 30};
    img = ImageAt(Build(), 0);
    EXPECT_NEAR(img.rotation, -30, 1e-3);
    // The rect stays that of the unturned sprite; the turn travels only in `rotation`.
    EXPECT_NEAR(img.rect.w, ppu, 1e-3);

    card.localRotation = {};
    card.localScale = {-1, 1, 1};
    EXPECT_TRUE(ImageAt(Build(), 0).flipX) << "a negative scale mirrors";
}

TEST_F(RendererTest, ImageCommandsForEachType) {
    SceneObject& canvas = MakeCanvas("c");
    Image& img = MakeImage(canvas, "bar", 100, 200, 300, 40);
    img.sprite = "bar.png";
    img.color = {1, 0, 0, 0.8f};
    canvas.localAlpha = 0.5f;

    DrawImage d = ImageAt(Build(), 0);
    // Elements are placed from the bottom-left corner with y up, while a command holds the
    // top-left corner with y down. The top is therefore 1920 - (200 + 40) = 1680.
    EXPECT_EQ(d.rect, (Rect{100, 1920 - 240, 300, 40}));
    // The alphas of the image and of the canvas above it multiply: 0.8 * 0.5 = 0.4. The colour
    // channels stay as they were.
    EXPECT_EQ(d.tint, (Color{1, 0, 0, 0.4f}));
    EXPECT_EQ(d.fill, FillMethod::None);

    img.type = Image::Type::Sliced;
    img.sliceBorder = 12;
    EXPECT_FLOAT_EQ(ImageAt(Build(), 0).sliceBorder, 12);

    img.type = Image::Type::Filled;
    img.fillMethod = FillMethod::Radial360;
    img.fillOrigin = FillOrigin::End;
    img.SetFillAmount(0.25f);
    d = ImageAt(Build(), 0);
    EXPECT_EQ(d.fill, FillMethod::Radial360);
    EXPECT_EQ(d.fillOrigin, FillOrigin::End);
    EXPECT_FLOAT_EQ(d.fillAmount, 0.25f);
    // The image still holds the border of 12 set above, but a filled image must not pass it on.
    EXPECT_FLOAT_EQ(d.sliceBorder, 0);

    for (const auto& [given, kept] :
         std::vector<std::pair<float, float>>{{-0.5f, 0}, {0, 0}, {0.4f, 0.4f}, {1, 1}, {7, 1}}) {
        // Amounts are clamped to 0..1 when they are set: -0.5 becomes 0 and 7 becomes 1, while 0.4
        // is kept.
        img.SetFillAmount(given);
        EXPECT_FLOAT_EQ(img.FillAmount(), kept) << given;
    }
    img.SetFillAmount(0);
    EXPECT_TRUE(Build().commands.empty()) << "an empty fill draws nothing";

    // Without a picture the fill cuts a plain rectangle.
    img.sprite.clear();
    img.fillMethod = FillMethod::Horizontal;
    img.fillOrigin = FillOrigin::End;
    img.SetFillAmount(0.5f);
    // The image spans x 100 to 400. Half of it filled from the end leaves 250 to 400, so the cut
    // is already in the rect.
    EXPECT_EQ(std::get<DrawRect>(Build().commands.at(0)).rect, (Rect{250, 1680, 150, 40}));
}

TEST_F(RendererTest, UiScaleAndRotationActAboutThePivot) {
    SceneObject& canvas = MakeCanvas("c");
    RectTransform& panel = MakeElement(canvas, "panel", 0, 0, 400, 200);
    panel.SetAnchor({0.5f, 0.5f}).SetPivot({0.5f, 0.5f}).SetPosition({0, 0});
    panel.Owner().AddComponent<Image>().sprite = "panel";
    MakeImage(panel.Owner(), "icon", 0, 0, 100, 100).sprite = "icon";  // bottom-left corner
    panel.Owner().localScale = {0.5f, 0.5f, 1};

    DrawList list = Build();
    // The panel's centre sits at (540, 960). At half scale 400 x 200 becomes 200 x 100, so the
    // corner is at 540 - 100 = 440 and 960 - 50 = 910.
    EXPECT_EQ(ImageAt(list, 0).rect, (Rect{440, 910, 200, 100}));
    EXPECT_EQ(ImageAt(list, 1).rect, (Rect{440, 960, 50, 50})) << "children shrink with it";
    EXPECT_EQ(panel.WorldRect(), (Rect{440, 910, 200, 100}));

    panel.Owner().localScale = {1, 1, 1};
    panel.Owner().localRotation = {0, 0, 90};
    list = Build();
    EXPECT_NEAR(ImageAt(list, 0).rotation, -90, 1e-3);
    const Rect icon = ImageAt(list, 1).rect;
    // The bottom-left corner of the panel turns to its bottom-right, seen on screen.
    EXPECT_NEAR(icon.x + icon.w / 2, 540 + 50, 1e-3);
    // The icon's centre lies at (-150, -50) from the panel's centre, y up. A quarter turn
    // anticlockwise takes (x, y) to (-y, x), here (50, -150), which is 50 to the right and 150
    // down on screen.
    EXPECT_NEAR(icon.y + icon.h / 2, 960 + 150, 1e-3);
}

TEST_F(RendererTest, MasksClipTheirChildrenNested) {
    SceneObject& canvas = MakeCanvas("c");
    RectTransform& outer = MakeElement(canvas, "outer", 0, 0, 500, 500);
    outer.Owner().AddComponent<RectMask>();
    RectTransform& inner = MakeElement(outer.Owner(), "inner", 300, 300, 400, 400);
    inner.Owner().AddComponent<RectMask>();
    MakeImage(inner.Owner(), "x", 0, 0, 10, 10).sprite = "x";

    const DrawList list = Build();
    EXPECT_EQ(Names(list), (std::vector<std::string>{"clip", "clip", "x", "/clip", "/clip"}));
    // Outer covers 0 to 500 and inner 300 to 700 on both axes, so 300 to 500 is left. The top of
    // that is 1920 - 500 = 1420.
    EXPECT_EQ(std::get<PushClip>(list.commands[1]).rect, (Rect{300, 1420, 200, 200}))
        << "the inner clip is cut by the outer one";
}

TEST_F(RendererTest, WorldTextAndWorldCanvasSortAmongSprites) {
    SceneObject& card = scene->CreateObject("card");
    Sprite(card, "frame", 1);
    auto& name = card.CreateChild("name").AddComponent<WorldText>();
    name.SetText("Rat");
    name.sortingOrder = 2;
    SceneObject& bubble = card.CreateChild("bubble");
    auto& canvas = bubble.AddComponent<Canvas>();
    canvas.renderMode = Canvas::RenderMode::WorldSpace;
    // Below the frame's order of 1, so the whole canvas is drawn before the sprite, although it
    // hangs under the same card.
    canvas.sortingOrder = 0;
    bubble.AddComponent<RectTransform>().SetSize({200, 100});
    bubble.localScale = {0.01f, 0.01f, 1};  // 200 canvas units = 2 world units
    auto& label = MakeElement(bubble, "text", 0, 0, 200, 100).Owner().AddComponent<Text>();
    label.SetText("Hi");

    const DrawList list = Build();
    EXPECT_EQ(Names(list), (std::vector<std::string>{"text:Hi", "frame", "text:Rat"}));
    const DrawText& hi = std::get<DrawText>(list.commands[0]);
    EXPECT_NEAR(hi.runs[0].position.x, 540 - 192, 1e-2) << "the bubble's left edge, 1 unit left";
    EXPECT_NEAR(hi.runs[0].size, label.settings.fontSize * 0.01f * 192, 1e-2);
    const DrawText& rat = std::get<DrawText>(list.commands[2]);
    // The test leaves the size of this text at its default, which must come out as 0.3 world
    // units, or 57.6 canvas units.
    EXPECT_NEAR(rat.runs[0].size, 0.3f * 192, 1e-2);

    card.localRotation = {0, 60, 0};
    // Copied by value, because the list it is read from is a temporary that ends with this
    // statement.
    const DrawText squashed = std::get<DrawText>(Build().commands[2]);
    EXPECT_NEAR(squashed.runs[0].scaleX, 0.5f, 1e-3);
    // Squashed about the card's middle, the run's left edge comes half as far from it.
    const DrawTextRun& s = squashed.runs[0];
    // A run is scaled about its pivot, so its drawn left edge is the pivot plus the scaled
    // distance. An edge 30 left of the pivot must come to lie 15 left of it.
    EXPECT_NEAR(s.pivot.x + (s.position.x - s.pivot.x) * s.scaleX,
                s.pivot.x + (rat.runs[0].position.x - s.pivot.x) * 0.5f, 0.5f);
}

// A list built again on the storage of an earlier frame is the list a fresh build gives: nothing
// of the earlier pictures or texts (a longer name, a flag, more runs) shows through.
TEST_F(RendererTest, AListBuiltOnLastFramesStorageEqualsAFreshOne) {
    SceneObject& card = scene->CreateObject("card");
    SpriteRenderer& face = Sprite(card, "Sprites/Cards/a_rather_long_picture_name.svg", 1);
    face.flipX = true;
    auto& name = card.CreateChild("name").AddComponent<WorldText>();
    // The colour tags split this text into several runs, where the later "Rat" needs only one.
    name.SetText("Bone <color=red>King</color> of the crypt");
    auto& label =
        MakeElement(MakeCanvas("hud"), "label", 0, 0, 400, 100).Owner().AddComponent<Text>();
    label.SetText("Coins <b>12</b>");
    DrawList reused;
    Renderer::Build(world, reused);

    face.sprite = "b.svg";
    face.flipX = false;
    name.SetText("Rat");
    label.SetText("Runes");
    // The list is passed in without being cleared, so Build itself has to drop whatever the first
    // frame left in it.
    Renderer::Build(world, reused);
    // Compares whole commands; the names below would not show a leftover run or flag.
    EXPECT_EQ(reused, Build());
    EXPECT_EQ(Names(reused), (std::vector<std::string>{"text:Rat", "b.svg", "text:Runes"}));
}

}  // namespace
