/*
 * Checks the arithmetic that turns anchors, pivots, scale and window size into rectangles in
 * canvas pixels. Positions given to elements grow upwards from the parent, while the resulting
 * rectangles are measured from the top-left with y growing downwards, so signs flip between input
 * and expectation. The layout tests build elements and read their rectangles straight away, and
 * the last one first sets the shared screen state from which the canvas takes its size.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/SafeArea.h"

using namespace engine;
using enginetest::UiTest;

namespace {

class RectTransformTest : public UiTest {};

TEST_F(RectTransformTest, AnchorsPivotPositionAndSizeInAParent) {
    struct Case {
        std::string name;
        Vec2 anchorMin, anchorMax, pivot, position, size;
        Rect expected;  // canvas pixels inside a parent at (100, 200) sized 400 x 300
    };
    // Size is added to the span between the anchors: with margins, 400 - 20 = 380 and 300 - 40 =
    // 260, and the centred pivot splits the loss into 10 and 20 per side. When both anchors meet
    // in a point, size is the plain size: the bottom-right corner is (500, 500), so a 100 x 50 box
    // with its pivot there starts at (400, 450).
    const std::vector<Case> cases = {
        {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 200, 400, 300}},
        {"stretch with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -40},
         {110, 220, 380, 260}},
        {"stretch moved up", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 10}, {0, 0}, {100, 190, 400, 300}},
        {"centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {250, 325, 100, 50}},
        {"top-left corner, top-left pivot",
         {0, 1},
         {0, 1},
         {0, 1},
         {10, -10},
         {100, 50},
         {110, 210, 100, 50}},
        {"bottom-right corner, its own pivot",
         {1, 0},
         {1, 0},
         {1, 0},
         {0, 0},
         {100, 50},
         {400, 450, 100, 50}},
        {"top band", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}, {100, 200, 400, 80}},
        {"pivot at the bottom of a centred box",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0},
         {0, 0},
         {100, 50},
         {250, 300, 100, 50}},
    };
    SceneObject& canvas = MakeCanvas("c");
    // The helper takes the bottom edge measured from below: a top at 200 plus a height of 300 puts
    // that edge at 500 from the top.
    RectTransform& parent = MakeElement(canvas, "parent", 100, 1920 - 500, 400, 300);
    for (const Case& c : cases) {
        RectTransform& rt = MakeElement(parent.Owner(), c.name, 0, 0, 0, 0);
        rt.SetAnchors(c.anchorMin, c.anchorMax).SetPivot(c.pivot).SetPosition(c.position);
        rt.SetSize(c.size);
        EXPECT_EQ(rt.WorldRect(), c.expected) << c.name;
    }
}

TEST_F(RectTransformTest, ScaleAndLocalPositionMoveTheElementAndItsChildren) {
    SceneObject& canvas = MakeCanvas("c");
    RectTransform& panel = MakeElement(canvas, "panel", 0, 0, 200, 100);
    panel.SetAnchor({0.5f, 0.5f}).SetPivot({0.5f, 0.5f}).SetPosition({0, 0});
    RectTransform& child = MakeElement(panel.Owner(), "child", 0, 0, 0, 0);
    child.Stretch();

    panel.Owner().localScale = {0, 0, 1};  // a window about to pop up
    EXPECT_EQ(panel.WorldRect(), (Rect{540, 960, 0, 0}));
    // A box scaled to nothing contains no point, not even the one it has collapsed to.
    EXPECT_FALSE(child.ContainsCanvasPoint({540, 960}));

    panel.Owner().localScale = {2, 1, 1};
    panel.Owner().localPosition = {100, 50, 0};  // what a move tween changes
    // The pivot moves from (540, 960) to (640, 910), since local y points up. Around it the
    // doubled width gives 640 - 200 = 440 and the height 910 - 50 = 860.
    EXPECT_EQ(panel.WorldRect(), (Rect{440, 860, 400, 100}));
    EXPECT_EQ(child.WorldRect(), (Rect{440, 860, 400, 100}));
    EXPECT_EQ(child.Size(), (Vec2{200, 100})) << "size stays in layout units";
}

TEST_F(RectTransformTest, CanvasFollowsTheWindowAndSafeAreaFitsPanels) {
    struct Case {
        std::string name;
        float windowW, windowH;
        Rect safeInWindow;
        float canvasW, canvasH;
        Rect safeInCanvas;
    };
    const std::vector<Case> cases = {
        {"reference", 1080, 1920, {0, 0, 1080, 1920}, 1080, 1920, {0, 0, 1080, 1920}},
        {"tall phone with a notch", 540, 1170, {0, 40, 540, 1110}, 1080, 2340, {0, 80, 1080, 2220}},
        {"3:4 tablet grows wider", 1080, 1440, {0, 0, 1080, 1440}, 1440, 1920, {0, 0, 1440, 1920}},
        {"wide window is letterboxed",
         1920,
         1080,
         {0, 0, 1920, 1080},
         1080,
         1920,
         {0, 0, 1080, 1920}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before the canvas is made and measured. The phone's 540 pixels map to 1080, so
        // everything doubles, including the safe area's top from 40 to 80.
        Screen::Set(c.windowW, c.windowH, c.safeInWindow);
        EXPECT_FLOAT_EQ(Screen::Width(), c.canvasW);
        EXPECT_FLOAT_EQ(Screen::Height(), c.canvasH);
        EXPECT_EQ(Screen::SafeArea(), c.safeInCanvas);

        SceneObject& canvas = MakeCanvas("c");
        SceneObject& panel = canvas.CreateChild("panel");
        panel.AddComponent<RectTransform>().Stretch();
        panel.AddComponent<SafeArea>();
        EXPECT_EQ(panel.GetComponent<RectTransform>()->WorldRect(), c.safeInCanvas);
        canvas.Destroy();
        world.Step(kFrame);
    }
    Screen::Set(1920, 1080);
    EXPECT_EQ(Screen::WindowToCanvas({960, 540}), (Vec2{540, 960}));
    // The 1080 x 1920 canvas fitted into a height of 1080 is 607.5 window pixels wide, so its left
    // edge lies 303.75 from the middle.
    EXPECT_EQ(Screen::WindowToCanvas({960 - 303.75f, 0}), (Vec2{0, 0}));
}

}  // namespace
