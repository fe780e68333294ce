// Steps of the tutorial drawn with the real pictures in both languages: a tutorial text over
// the dealt board, and the finger on the knife skeleton it asks for, and the pass panel. The frames
// are kept as PNG files beside the test's output (tutorial_*.png) to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PackagedSceneFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/FontMetrics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/board/Tile.h"
#include "game/scenarios/TutorialDriver.h"
#include "sdl/SdlFontMetrics.h"

namespace sdltest {
namespace {

class TutorialRenderTest : public PackagedSceneFixture,
                           public ::testing::WithParamInterface<const char*> {
protected:
    void Frame(scenario::TutorialDriver& d) { PackagedSceneFixture::Frame(*d.world); }
    void Shot(scenario::TutorialDriver& d, const std::string& name) {
        PackagedSceneFixture::Shot(*d.world, "tutorial_" + name + "_" + GetParam() + ".png");
    }
};

TEST_P(TutorialRenderTest, ATextOverTheBoardAndTheFingerOnTheCardItAsksFor) {
    using Step = scenario::TutorialDriver::Step;
    scenario::TutorialDriver d(GetParam(), 4);
    ASSERT_TRUE(d.StepUntil([&] { return d.TitleCardUp(); }, 10));
    d.StepFor(1.0f);
    Shot(d, "title_card");
    d.ReadStory();
    ASSERT_TRUE(d.StepUntil([&] { return d.TitleCardUp(); }, 10));
    d.ReadStory();

    // The first text, over the dealt board.
    ASSERT_TRUE(d.StepUntil([&] { return d.StoryOpen(); }));
    d.StepFor(0.5f);
    Shot(d, "text");
    d.ReadStory();
    ASSERT_TRUE(d.WaitFor(Step::Chests));
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(d.TapPointed());
    }
    d.ReadStory();
    ASSERT_TRUE(d.WaitFor(Step::Knives));
    d.StepFor(0.4f);  // the finger halfway through its press
    Shot(d, "knives");

    // The hand is drawn at the card it shows: hiding it changes what is under it.
    engine::SceneObject* hand = d.Guide()->Finger()->FindPath("Hand");
    ASSERT_NE(hand, nullptr);
    const engine::Vec2 at = engine::Camera::Main()->WorldToCanvasPoint(hand->WorldPosition());
    const engine::Vec2 card =
        engine::Camera::Main()->WorldToCanvasPoint(d.PointedCard()->Owner().WorldPosition());
    EXPECT_LT(std::abs(at.x - card.x), 120.0f);
    EXPECT_GT(at.y, card.y) << "the hand is not below the card";  // canvas y grows downwards
    const Rgba with = At(at.x, at.y);
    d.Guide()->Finger()->SetActive(false);
    Frame(d);
    const Rgba without = At(at.x, at.y);
    EXPECT_FALSE(with.r == without.r && with.g == without.g && with.b == without.b)
        << "no hand drawn at " << at.x << ", " << at.y;
    d.Guide()->Finger()->SetActive(true);

    // The spell's text says the spells sit below the board; the finger shows the button there.
    ASSERT_TRUE(d.PlayOn([&] { return d.Guide()->GetStep() == Step::FireballButton; }));
    ASSERT_TRUE(d.StepUntil([&] { return d.StoryOpen(); }, 10));
    d.StepFor(0.5f);
    Shot(d, "fireball_text");
    d.ReadStory();
    ASSERT_TRUE(d.WaitFor(Step::FireballButton));
    d.StepFor(0.4f);
    Shot(d, "fireball_button");
    engine::SceneObject* button = d.Guide()->PointedAt();
    ASSERT_NE(button, nullptr);
    const engine::Rect spell = button->GetComponent<engine::RectTransform>()->WorldRect();
    float lowestCard = 0;
    for (const game::Tile* t : d.Cards()) {
        const engine::Vec2 c =
            engine::Camera::Main()->WorldToCanvasPoint(t->Owner().WorldPosition());
        lowestCard = std::max(lowestCard, c.y + 151);  // half a card at a full-size board
    }
    EXPECT_GT(spell.y, lowestCard) << "the spell button is not below the board";
    const engine::Vec2 pointer = engine::Camera::Main()->WorldToCanvasPoint(
        d.Guide()->Finger()->FindPath("Hand")->WorldPosition());
    EXPECT_LT(std::abs(pointer.x - (spell.x + spell.w / 2)), 120.0f);
    EXPECT_LT(std::abs(pointer.y - (spell.y + spell.h / 2)), 200.0f);

    ASSERT_TRUE(d.PlayOn([&] { return d.PassPanelOpen(); }));
    d.StepFor(0.5f);
    Shot(d, "pass_panel");
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, TutorialRenderTest, ::testing::Values("en", "ru"));

}  // namespace
}  // namespace sdltest
