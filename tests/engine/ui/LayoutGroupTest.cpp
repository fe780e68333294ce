/*
 * Checks where the layout groups put their children inside a box 500 wide and 300 high, and in
 * what order a rebuild works through nested lists. The tests set up a group on the box, add cells,
 * run a rebuild and compare the resulting canvas rectangles. Group settings are plain fields, so
 * the tests rebuild again after changing one.
 */
#include <vector>

#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"

using namespace engine;
using enginetest::UiTest;

namespace {

class LayoutGroupTest : public UiTest {
public:
    // The reference canvas is 1920 high, so a bottom edge at 1920 - 300 puts the top of the box at
    // y 0. Expected rectangles can then be read as distances from the box's own top-left corner.
    RectTransform& box = MakeElement(MakeCanvas("c"), "box", 0, 1920 - 300, 500, 300);

    // Set up the group before calling this, since the rebuild happens in here. The result holds
    // the active children in child order, and a second call would add to the cells already there.
    std::vector<Rect> Cells(int n, Vec2 size) {
        for (int i = 0; i < n; ++i) {
            MakeElement(box.Owner(), "cell", 0, 0, size.x, size.y);
        }
        LayoutRebuilder::Rebuild(box.Owner());
        std::vector<Rect> out;
        for (const auto& c : box.Owner().Children()) {
            if (c->ActiveSelf()) {
                out.push_back(c->GetComponent<RectTransform>()->WorldRect());
            }
        }
        return out;
    }
};

TEST_F(LayoutGroupTest, VerticalWithPaddingSpacingAndAlignment) {
    auto& g = box.Owner().AddComponent<VerticalLayoutGroup>();
    // The sides come first, then top and bottom. Centring works in the 480 left between the sides:
    // 10 + (480 - 100) / 2 = 200. The second cell starts at 20 + 50 + 5 = 75.
    g.padding = {10, 10, 20, 0};
    g.spacing = 5;
    g.childAlignment = TextAnchor::UpperCenter;
    EXPECT_EQ(Cells(2, {100, 50}), (std::vector<Rect>{{200, 20, 100, 50}, {200, 75, 100, 50}}));
    EXPECT_EQ(g.PreferredSize(), (Vec2{120, 125}));

    g.childAlignment = TextAnchor::LowerRight;
    box.Owner().Children()[0]->SetActive(false);  // inactive children leave no gap
    LayoutRebuilder::Rebuild(box.Owner());
    EXPECT_EQ(box.Owner().Children()[1]->GetComponent<RectTransform>()->WorldRect(),
              (Rect{390, 250, 100, 50}));
}

TEST_F(LayoutGroupTest, HorizontalStretchesAcross) {
    auto& g = box.Owner().AddComponent<HorizontalLayoutGroup>();
    g.spacing = 10;
    g.childControlCross = true;
    EXPECT_EQ(Cells(3, {100, 50}),
              (std::vector<Rect>{{0, 0, 100, 300}, {110, 0, 100, 300}, {220, 0, 100, 300}}));
}

TEST_F(LayoutGroupTest, GridFillsRowsByWidthOrFixedColumns) {
    auto& g = box.Owner().AddComponent<GridLayoutGroup>();
    g.cellSize = {150, 100};
    g.spacing = {20, 10};
    // (500 + 20) / (150 + 20) -> 3 columns.
    const std::vector<Rect> cells = Cells(4, {1, 1});
    EXPECT_EQ(cells[2], (Rect{340, 0, 150, 100}));
    EXPECT_EQ(cells[3], (Rect{0, 110, 150, 100}));
    // 3 x 150 + 2 x 20 = 490 wide and 2 x 100 + 10 = 210 high: the second row counts in full
    // though it holds one cell.
    EXPECT_EQ(g.PreferredSize(), (Vec2{490, 210}));

    g.fixedColumnCount = 2;
    g.childAlignment = TextAnchor::UpperCenter;
    LayoutRebuilder::Rebuild(box.Owner());
    // Two columns are 320 wide, centred in 500.
    EXPECT_EQ(box.Owner().Children()[1]->GetComponent<RectTransform>()->WorldRect(),
              (Rect{260, 0, 150, 100}));
}

// The pass over the whole world: innermost first (an outer list places a sized inner list by
// its new height in the same pass), nothing under an inactive parent, and elements that are
// gone are forgotten.
TEST_F(LayoutGroupTest, RebuildAllRunsInnermostFirstAndOnlyWhatIsShown) {
    auto& outer = box.Owner().AddComponent<VerticalLayoutGroup>();
    RectTransform& inner = MakeElement(box.Owner(), "inner", 0, 0, 500, 10);
    MakeElement(box.Owner(), "after", 0, 0, 100, 20);
    inner.Owner().AddComponent<VerticalLayoutGroup>();
    inner.Owner().AddComponent<ContentSizeFitter>();
    for (int i = 0; i < 3; ++i) {
        MakeElement(inner.Owner(), "cell", 0, 0, 100, 50);
    }
    // The inner list starts 10 high and is fitted to 3 x 50 = 150. Were the outer list laid out
    // first, "after" would land at y 10.
    LayoutRebuilder::RebuildAll(world);
    EXPECT_EQ(box.Owner().Children()[1]->GetComponent<RectTransform>()->WorldRect(),
              (Rect{0, 150, 100, 20}))
        << "placed below the inner list's fitted height";

    SceneObject& hidden = scene->CreateObject("hidden");
    hidden.AddComponent<Canvas>();
    hidden.AddComponent<RectTransform>();
    RectTransform& list = MakeElement(hidden, "list", 0, 1920 - 300, 500, 300);
    list.Owner().AddComponent<VerticalLayoutGroup>();
    RectTransform& cell = MakeElement(list.Owner(), "cell", 0, 0, 100, 50);
    hidden.SetActive(false);
    LayoutRebuilder::RebuildAll(world);
    EXPECT_EQ(cell.anchoredPosition, (Vec2{0, 0})) << "not laid out while hidden";
    hidden.SetActive(true);
    LayoutRebuilder::RebuildAll(world);
    EXPECT_NE(cell.anchoredPosition, (Vec2{0, 0}));

    outer.Owner().Destroy();
    world.Step(kFrame);  // freed: the pass must not reach it
    LayoutRebuilder::RebuildAll(world);
}

}  // namespace
