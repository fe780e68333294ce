/*
 * Drives a scripted pointer and back key through the engine's input and checks which single target
 * reacts: a UI button, a world object or nothing. The shared fixture builds two overlapping
 * buttons and a card, and click counters filled by subscriptions serve as the record of what was
 * hit. One table-driven test changes that scene through a lambda, taps once and compares three
 * counters. The remaining tests send press, move and release separately where the order matters,
 * or read the state between the steps.
 */
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TapTarget.h"
#include "engine/ui/Text.h"

using namespace engine;
using enginetest::UiTest;

namespace {

// Two buttons overlapping at (150, 150), a card in the world below both, a second canvas.
class InputRoutingTest : public UiTest {
public:
    // Default member initializers run before this body, so the canvas, the card and the zeroed
    // counters already exist when the buttons get references to their counters. front is made
    // after back, which makes it the later sibling and so the one on top. Members are public
    // because the lambdas in the table reach them from outside the class.
    InputRoutingTest() {
        back = &MakeButton(canvas, "back", 100, 100, 200, 200, backClicks);
        front = &MakeButton(canvas, "front", 120, 120, 200, 200, frontClicks);
        card.AddComponent<TapTarget>().OnTap.Subscribe([this] { ++cardTaps; });
        card.GetComponent<TapTarget>()->size = {2, 2};
    }
    SceneObject& canvas = MakeCanvas("Canvas");
    Button* back = nullptr;
    Button* front = nullptr;
    SceneObject& card = scene->CreateObject("card");
    int backClicks = 0, frontClicks = 0, cardTaps = 0, otherClicks = 0;
};

// One row: arrange alters the fresh fixture, then a tap goes to at, and the last three numbers are
// the total clicks expected. A tap made inside arrange counts towards them too.
struct RoutingCase {
    std::string name;
    std::function<void(InputRoutingTest&)> arrange;
    Vec2 at;
    int back, front, card;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name where it would
// otherwise dump the bytes of the struct.
void PrintTo(const RoutingCase& c, std::ostream* os) {
    *os << c.name;
}

// (150, 150) lies in both buttons, while (105, 105) is inside back, which starts at 100, and
// outside front, which starts at 120. The table copies these points during static initialization,
// which runs top to bottom in a file, so they must stay above it.
const Vec2 kOverlap = UiTest::FromBottom(150, 150);
const Vec2 kBackOnly = UiTest::FromBottom(105, 105);
const Vec2 kCardCentre = {540, 960};  // the card, no UI over it

class RoutingTableTest : public InputRoutingTest,
                         public ::testing::WithParamInterface<RoutingCase> {};

TEST_P(RoutingTableTest, TopMostTargetTakesTheTap) {
    const RoutingCase& c = GetParam();
    c.arrange(*this);
    input.Tap(c.at);
    EXPECT_EQ(backClicks, c.back);
    EXPECT_EQ(frontClicks, c.front);
    EXPECT_EQ(cardTaps, c.card);
}

// Rows come in contrasting pairs: all zeros means something took the tap without clicking, while
// 1, 0, 0 means the top element was passed over and back got it.
const std::vector<RoutingCase> kRoutingCases = {
    {"LaterSiblingWinsTheOverlap", [](auto&) {}, kOverlap, 0, 1, 0},
    {"OutsideTheTopOneTheLowerOne", [](auto&) {}, kBackOnly, 1, 0, 0},
    {"InactiveTopIsSkipped", [](auto& t) { t.front->Owner().SetActive(false); }, kOverlap, 1, 0, 0},
    {"DisabledButtonKeepsItsImageBlocking", [](auto& t) { t.front->SetEnabled(false); }, kOverlap,
     0, 0, 0},
    {"DisabledImageAndButtonPassThrough",
     [](auto& t) {
         t.front->SetEnabled(false);
         // The button and its image block separately, so both must be off before the tap reaches
         // back. The template keyword is required because t has a deduced type inside a generic
         // lambda.
         t.front->Owner().template GetComponent<Image>()->SetEnabled(false);
     },
     kOverlap, 1, 0, 0},
    {"NonInteractableSwallowsWithoutClick", [](auto& t) { t.front->interactable = false; },
     kOverlap, 0, 0, 0},
    {"GroupWithoutRaycastsIsSkipped",
     [](auto& t) { t.front->Owner().template AddComponent<CanvasGroup>().blocksRaycasts = false; },
     kOverlap, 1, 0, 0},
    {"NonInteractableGroupSwallows",
     [](auto& t) { t.front->Owner().template AddComponent<CanvasGroup>().interactable = false; },
     kOverlap, 0, 0, 0},
    {"PlainBackdropBlocksTheButtonUnderIt",
     [](auto& t) { t.MakeImage(t.canvas, "backdrop", 0, 0, 1080, 1920); }, kOverlap, 0, 0, 0},
    {"BackdropWithoutRaycastTargetLetsItThrough",
     [](auto& t) { t.MakeImage(t.canvas, "backdrop", 0, 0, 1080, 1920).raycastTarget = false; },
     kOverlap, 0, 1, 0},
    {"LabelOnTheButtonStillClicksIt",
     [](auto& t) {
         auto& label = t.MakeElement(t.front->Owner(), "label", 0, 0, 200, 200);
         label.Owner().template AddComponent<Text>().SetText("OK");
     },
     kOverlap, 0, 1, 0},
    {"HigherCanvasCoversEvenWhenFirstInHierarchy",
     [](auto& t) {
         // Moving the canvas to index 0 makes hierarchy order speak against it, so only its
         // sorting order of 5 can put it on top. The cover counts into otherClicks, which leaves
         // the three compared counts at zero.
         SceneObject& top = t.MakeCanvas("Top", 5);
         t.MakeButton(top, "cover", 0, 0, 1080, 1920, t.otherClicks);
         top.SetSiblingIndex(0);
     },
     kOverlap, 0, 0, 0},
    {"UiOverAWorldCardTakesTheTap",
     [](auto& t) { t.MakeImage(t.canvas, "hud", 440, 860, 200, 200); }, kCardCentre, 0, 0, 0},
    {"NoUiTheCardTakesIt", [](auto&) {}, kCardCentre, 0, 0, 1},
    {"CanvasThatDoesNotBlockLetsTapsToTheCard",
     [](auto& t) {
         t.MakeImage(t.canvas, "hud", 440, 860, 200, 200);
         t.canvas.template GetComponent<Canvas>()->blocksRaycasts = false;
     },
     kCardCentre, 0, 0, 1},
    {"NestedCanvasWithItsOwnSortingInAButtonDoesNotClickIt",
     [](auto& t) {
         // The picture fills the front button just as the label above does, yet here the click
         // must not climb to the button, because a canvas with its own sorting stands between
         // them.
         SceneObject& inner = t.MakeElement(t.front->Owner(), "inner", 0, 0, 200, 200).Owner();
         auto& nested = inner.template AddComponent<Canvas>();
         nested.overrideSorting = true;
         nested.sortingOrder = 1;
         t.MakeImage(inner, "picture", 0, 0, 200, 200);
     },
     kOverlap, 0, 0, 0},
    // What is being destroyed is gone at once: the tap goes to what is under it.
    {"ButtonDestroyingItselfOnClickClicksOnceFromADoubleTap",
     [](auto& t) {
         // The tap in arrange clicks front once and destroys it; the tap from the test body then
         // finds back, giving 1 and 1. No frame is stepped between the two.
         t.front->onClick.Subscribe([&t] { t.front->Owner().Destroy(); });
         t.input.Tap(kOverlap);
     },
     kOverlap, 1, 1, 0},
    {"ButtonOfADestroyedPanelTakesNoTap",
     [](auto& t) {
         // Only the panel is destroyed, but its child button must stop taking taps along with it,
         // again before any frame passes.
         SceneObject& panel = t.MakeElement(t.canvas, "panel", 0, 0, 1080, 1920).Owner();
         t.MakeButton(panel, "cover", 0, 0, 1080, 1920, t.otherClicks);
         panel.Destroy();
     },
     kOverlap, 0, 1, 0},
    {"DestroyedCanvasTakesNoTap", [](auto& t) { t.canvas.Destroy(); }, kOverlap, 0, 0, 0},
    {"TargetDestroyedOnPointerDownIsNotTapped",
     [](auto& t) {
         // The card disappears between the press and the release of one tap, so the release must
         // cope with a pressed target that is gone.
         t.card.template GetComponent<TapTarget>()->OnPointerDown.Subscribe(
             [&t] { t.card.Destroy(); });
     },
     kCardCentre, 0, 0, 0},
};

// The row names become test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, RoutingTableTest, ::testing::ValuesIn(kRoutingCases),
                         [](const auto& info) { return info.param.name; });

// What reaches the input is told, before it acts, to the one listener: presses with what they
// hit (a button's element, a world target's object, nothing), moves only while pressed, the back
// key. The process-wide fallback, made on first use while this input lives, takes nothing over.
TEST_F(InputRoutingTest, TheListenerHearsEachInputWithWhatItHits) {
    std::vector<std::string> heard;
    input.Listen([&](const Input::Received& r) {
        using Type = Input::Received::Type;
        const std::string hit = r.hit ? r.hit->Name() : "-";
        heard.push_back(r.type == Type::Down   ? "down " + hit
                        : r.type == Type::Move ? "move"
                        : r.type == Type::Up   ? "up"
                        : r.type == Type::Back ? "back"
                                               : "wheel");
        // The second entry heard is the release of the first tap, the very event that clicks
        // front, so a count still at 0 here shows the listener runs ahead of the click.
        if (r.type == Type::Up && hit == "-" && heard.size() == 2) {
            EXPECT_EQ(frontClicks, 0) << "told before it acts";
        }
    });
    EXPECT_EQ(&Input::Current(), &input);
    EXPECT_TRUE(engine::Tap(front->Owner()));
    // No pointer is down at this point, so this move must leave no entry in the expected list.
    input.PointerMove({10, 10});
    input.Tap(kCardCentre);
    input.Tap({5, 5});
    input.BackKey();
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(cardTaps, 1);
    const std::vector<std::string> expected = {"down front", "up", "down card", "up",
                                               "down -",     "up", "back"};
    EXPECT_EQ(heard, expected);
    // An empty function removes the listener. The old one holds references to locals of this test,
    // and the next key press must not add to the seven entries.
    input.Listen({});
    input.BackKey();
    EXPECT_EQ(heard.size(), expected.size());
}

TEST_F(InputRoutingTest, WorldTargetsByHighestSortingOrderThenLaterInHierarchy) {
    SceneObject& upper = scene->CreateObject("upper");
    auto& upperTarget = upper.AddComponent<TapTarget>();
    upperTarget.size = {2, 2};
    int upperTaps = 0;
    upperTarget.OnTap.Subscribe([&] { ++upperTaps; });

    input.Tap({540, 960});
    EXPECT_EQ(upperTaps, 1) << "equal orders: the later object is on top";
    card.GetComponent<TapTarget>()->sortingOrder = 3;
    input.Tap({540, 960});
    EXPECT_EQ(cardTaps, 1);
    EXPECT_EQ(upperTaps, 1);
    // One world unit is 192 canvas pixels at size 5; a moved card is found where it is drawn.
    card.localPosition = {2, 0, 0};
    // 540 + 384 = 924 is the moved card's centre. The other object is two units wide and stays
    // put, ending at 540 + 192 = 732, so only the card is there.
    input.Tap({540 + 2 * 192, 960});
    EXPECT_EQ(cardTaps, 2);
}

TEST_F(InputRoutingTest, ClickOnlyOnReleaseOverTheSameButton) {
    input.PointerDown(FromBottom(150, 150));
    EXPECT_TRUE(front->IsPressed());
    EXPECT_FLOAT_EQ(front->Owner().GetComponent<RectTransform>()->visualScale,
                    Button::kPressedScale);
    EXPECT_EQ(frontClicks, 0) << "nothing on the way down";
    input.PointerUp(FromBottom(500, 500));
    EXPECT_EQ(frontClicks, 0) << "released elsewhere";
    EXPECT_FALSE(front->IsPressed());
    EXPECT_FLOAT_EQ(front->Owner().GetComponent<RectTransform>()->visualScale, 1);

    input.PointerDown(FromBottom(105, 105));  // the back button
    // This point is also within back's rectangle, but front covers it. The release is judged by
    // what is on top, not by the bounds of the pressed button.
    input.PointerUp(FromBottom(150, 150));    // over the front one
    EXPECT_EQ(backClicks, 0);
    EXPECT_EQ(frontClicks, 0);

    input.PointerDown(FromBottom(150, 150));
    input.PointerMove(FromBottom(500, 500));
    EXPECT_FALSE(front->IsPressed()) << "pressed look off while the pointer is away";
    input.PointerMove(FromBottom(160, 160));
    input.PointerUp(FromBottom(160, 160));
    EXPECT_EQ(frontClicks, 1) << "back over it before release: clicks";
}

TEST_F(InputRoutingTest, ButtonLooksFollowItsState) {
    EXPECT_EQ(front->StateTint(), Color::White());
    input.PointerDown(FromBottom(150, 150));
    EXPECT_EQ(front->StateTint(), Button::kPressedTint);
    input.PointerUp(FromBottom(150, 150));
    front->interactable = false;
    EXPECT_EQ(front->StateTint(), Button::kDisabledTint);
    // Restored first, so that the disabled tint below can come only from the group, which sits on
    // the canvas and not on the button itself.
    front->interactable = true;
    canvas.AddComponent<CanvasGroup>().interactable = false;
    EXPECT_EQ(front->StateTint(), Button::kDisabledTint);
}

TEST_F(InputRoutingTest, DragInsideAScrollViewCancelsTheClick) {
    SceneObject& list = MakeElement(canvas, "list", 400, 400, 400, 400).Owner();
    list.AddComponent<Image>();
    // The content's bottom is at 400 - 600 = -200 and its top at 800, level with the list's top.
    // The cell therefore spans 700 to 800 from the bottom, and the point at (600, 750) is its
    // centre.
    auto& content = MakeElement(list, "content", 0, -600, 400, 1000);
    list.AddComponent<ScrollView>().content = content;
    int cellClicks = 0;
    MakeButton(content.Owner(), "cell", 0, 900, 400, 100, cellClicks);
    const Vec2 cell = FromBottom(600, 750);

    input.Tap(cell);
    EXPECT_EQ(cellClicks, 1);

    input.PointerDown(cell);
    input.PointerMove(cell + Vec2{0, Input::kDragThreshold / 2});
    input.PointerUp(cell + Vec2{0, Input::kDragThreshold / 2});
    EXPECT_EQ(cellClicks, 2) << "a small wobble is still a tap";

    input.PointerDown(cell);
    input.PointerMove(cell + Vec2{0, -3 * Input::kDragThreshold});
    input.PointerUp(cell + Vec2{0, -3 * Input::kDragThreshold});
    EXPECT_EQ(cellClicks, 2) << "a drag is a scroll, not a click";
    // Canvas y grows downwards, so the negative drag moves up and raises the content. The whole
    // distance counts, including the part spent reaching the threshold.
    EXPECT_FLOAT_EQ(content.anchoredPosition.y, -600 + 3 * Input::kDragThreshold);

    // Without a scroll view around it a button ignores the movement and still clicks.
    input.PointerDown(FromBottom(150, 150));
    input.PointerMove(FromBottom(150, 150) + Vec2{30, 0});
    input.PointerUp(FromBottom(150, 150) + Vec2{30, 0});
    EXPECT_EQ(frontClicks, 1);
}

TEST_F(InputRoutingTest, TapObjectGoesThroughTheRouting) {
    EXPECT_TRUE(Tap(front->Owner()));
    EXPECT_EQ(frontClicks, 1);
    // The result tells whether the object itself was hit, but the tap is sent either way: back's
    // centre (200, 200) is inside front, whose count rises to 2.
    EXPECT_FALSE(Tap(back->Owner())) << "its centre is under the front button";
    EXPECT_EQ(backClicks, 0);
    EXPECT_EQ(frontClicks, 2);
    EXPECT_TRUE(Tap(card));
    EXPECT_EQ(cardTaps, 1);
}

TEST_F(InputRoutingTest, PointerEventsReportWhereAndBackKeyIsSeenForOneFrame) {
    SceneObject& label = MakeElement(canvas, "label", 500, 500, 300, 100).Owner();
    label.AddComponent<Text>();
    std::vector<Vec2> downs;
    label.AddComponent<PointerEvents>().onPointerDown.Subscribe(
        [&](Vec2 p) { downs.push_back(p); });
    input.Tap(FromBottom(600, 550));
    EXPECT_EQ(downs, (std::vector<Vec2>{FromBottom(600, 550)}));

    int backs = 0;
    const EventToken token = Input::OnBackKey.Subscribe([&] { ++backs; });
    input.BackKey();
    EXPECT_EQ(backs, 1);
    // Subscribers are called at once, whereas the polled flag turns on with the next step and
    // lasts until the one after.
    EXPECT_FALSE(input.BackKeyDown()) << "not before the frame";
    world.Step(kFrame);
    EXPECT_TRUE(input.BackKeyDown());
    world.Step(kFrame);
    EXPECT_FALSE(input.BackKeyDown());
    // The event is static and outlives this test, while the subscriber refers to a local counter,
    // so it has to be removed before returning.
    Input::OnBackKey.Unsubscribe(token);
}

}  // namespace
