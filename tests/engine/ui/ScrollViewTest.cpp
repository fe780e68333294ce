/*
 * Drives a scroll view by drag, wheel and normalized position, and checks how far its list has
 * moved. The layout pass gives the list its height, the scroll range is that height less the
 * view's, and the offset is kept inside the range. Input and frames are stepped by hand, so each
 * test decides how much time inertia gets.
 */
#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollView.h"

using namespace engine;
using enginetest::UiTest;

namespace {

// A 400 x 400 viewport at (100, 100) from the bottom with a list of ten 100-high cells.
class ScrollViewTest : public UiTest {
public:
    // The members declared below are initialised before this body runs, in their order of
    // declaration: the view needs the canvas, and the content and scroll view need the view.
    ScrollViewTest() {
        view.Owner().AddComponent<Image>();
        // Anchored and pivoted at the top edge, the list grows downwards and its anchored y is 0
        // at the start, rising as it scrolls.
        content.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetPosition({0, 0});
        content.SetSize({0, 0});
        auto& list = content.Owner().AddComponent<VerticalLayoutGroup>();
        list.childControlCross = true;
        content.Owner().AddComponent<ContentSizeFitter>();
        for (int i = 0; i < 10; ++i) {
            MakeElement(content.Owner(), "cell", 0, 0, 50, 100);
        }
        scroll.content = content;
        // Fits the content to 10 x 100 = 1000 before a test starts; until then its height is 0 and
        // there is nothing to scroll.
        LayoutRebuilder::RebuildAll(world);
    }
    float Offset() const { return content.anchoredPosition.y; }  // how far the list moved up

    SceneObject& canvas = MakeCanvas("c");
    RectTransform& view = MakeElement(canvas, "view", 100, 100, 400, 400);
    RectTransform& content = MakeElement(view.Owner(), "content", 0, 0, 0, 0);
    ScrollView& scroll = view.Owner().AddComponent<ScrollView>();
    const Vec2 middle = FromBottom(300, 300);
};

TEST_F(ScrollViewTest, ContentIsSizedAndCellsStacked) {
    EXPECT_FLOAT_EQ(content.Size().y, 1000);
    const auto& cells = content.Owner().Children();
    EXPECT_EQ(cells[0]->GetComponent<RectTransform>()->WorldRect(),
              (Rect{100, 1920 - 500, 400, 100}));
    EXPECT_EQ(cells[3]->GetComponent<RectTransform>()->WorldRect(),
              (Rect{100, 1920 - 500 + 300, 400, 100}));
}

TEST_F(ScrollViewTest, DragsAreClampedAtBothEnds) {
    struct Step {
        float drag;  // canvas pixels, positive = finger moves up
        float offset;
    };
    // 1000 of content in 400 of view: the offset stays within 0..600.
    for (const Step& s : {Step{100, 100}, Step{-300, 0}, Step{900, 600}, Step{50, 600}}) {
        input.PointerDown(middle);
        input.PointerMove(middle + Vec2{0, -s.drag});
        input.PointerUp(middle + Vec2{0, -s.drag});
        world.Advance(2);  // let any inertia die out
        EXPECT_FLOAT_EQ(Offset(), s.offset) << s.drag;
    }
    EXPECT_EQ(scroll.NormalizedPosition().y, 0) << "at the bottom end";
}

TEST_F(ScrollViewTest, InertiaCarriesOnInRealTimeAndStopsAtTheEnd) {
    world.GetClock().SetTimeScale(0);  // under a window the game is paused
    input.PointerDown(middle);
    // A frame passes between the moves so that the drag has a speed to carry on with: 30 pixels a
    // frame.
    for (int i = 1; i <= 5; ++i) {
        input.PointerMove(middle + Vec2{0, -30.0f * static_cast<float>(i)});
        world.Step(kFrame);
    }
    input.PointerUp(middle + Vec2{0, -150});
    const float released = Offset();
    world.Step(kFrame);
    EXPECT_GT(Offset(), released) << "keeps moving after release";
    world.Advance(10);
    EXPECT_NEAR(Offset(), 600, 1e-3) << "carried to the end and held there";
    EXPECT_EQ(scroll.Velocity(), (Vec2{0, 0}));
}

TEST_F(ScrollViewTest, NormalizedPositionAndWheel) {
    // 1 is the top of the list and 0 the bottom, so the offset is (1 - position) x 600.
    scroll.SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(Offset(), 600);
    scroll.SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(Offset(), 300);
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, 0.5f);
    scroll.SetVerticalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(Offset(), 0);

    input.PointerMove(middle);
    input.Wheel(-2);  // towards the end of the list
    EXPECT_FLOAT_EQ(Offset(), 2 * scroll.scrollSensitivity);
    input.Wheel(100);
    EXPECT_FLOAT_EQ(Offset(), 0) << "clamped at the start";
}

TEST_F(ScrollViewTest, HiddenCellsCannotBeTappedAndShortListsSitAtTheTop) {
    int clicks = 0;
    // The fifth cell lies just below the viewport until the list moves up by 100.
    SceneObject& fifth = *content.Owner().Children()[4];
    MakeButton(fifth, "b", 0, 0, 50, 100, clicks);
    // The fifth cell spans 0 to 100 from the bottom here, under the view's lower edge at 100.
    // Scrolled by 100 it spans 100 to 200, so the second tap aims at 150.
    input.Tap(FromBottom(120, 50));
    EXPECT_EQ(clicks, 0) << "clipped away";
    scroll.SetVerticalNormalizedPosition(1 - 100.0f / 600);
    EXPECT_NEAR(Offset(), 100, 1e-3);
    input.Tap(FromBottom(120, 150));
    EXPECT_EQ(clicks, 1);

    // Three cells remain, 300 high in a view of 400. The rebuild shrinks the content, and the step
    // after it lets the old offset of 100 return to 0.
    for (int i = 0; i < 7; ++i) {
        content.Owner().Children()[static_cast<size_t>(i)]->SetActive(false);
    }
    world.Step(kFrame);  // the list is shorter than the view now
    LayoutRebuilder::RebuildAll(world);
    world.Step(kFrame);
    EXPECT_FLOAT_EQ(Offset(), 0);
}

}  // namespace
