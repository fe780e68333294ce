// The game played by keys alone: the arrows move the focus to what is to be pressed and Enter
// presses it, through a floor to its end and through the tutorial to its pass panel; a covered
// card cannot take the focus.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "FloorDriver.h"
#include "TutorialDriver.h"
#include "engine/ui/Input.h"
#include "engine/ui/KeyboardFocus.h"

namespace scenario {
namespace {

using Focus = engine::KeyboardFocus;

const Focus::Candidate* Find(const std::vector<Focus::Candidate>& all,
                             const engine::SceneObject* o) {
    for (const Focus::Candidate& c : all) {
        if (c.object == o) {
            return &c;
        }
    }
    return nullptr;
}

// Walks the focus to `target` with the arrows, as a player looking at the screen does, and
// presses Enter there. False when the focus cannot get there.
bool PressByKeys(engine::SceneObject& target) {
    Focus& focus = engine::Input::Current().Focus();
    for (int key = 0; key < 40; ++key) {
        const std::vector<Focus::Candidate> all = Focus::Candidates();
        const Focus::Candidate* goal = Find(all, &target);
        if (!goal) {
            return false;  // covered, or nothing that can be pressed
        }
        engine::SceneObject* now = focus.Focused();
        if (now == &target) {
            return focus.Press();
        }
        if (!now) {
            focus.Move(Focus::Direction::Down);  // the first key shows the focus
            continue;
        }
        const engine::Vec2 v = goal->rect.Center() - Find(all, now)->rect.Center();
        const Focus::Direction across = v.x > 0 ? Focus::Direction::Right : Focus::Direction::Left;
        const Focus::Direction along = v.y > 0 ? Focus::Direction::Down : Focus::Direction::Up;
        const bool sideways = std::abs(v.x) > std::abs(v.y);
        focus.Move(sideways ? across : along);
        if (focus.Focused() == now) {
            focus.Move(sideways ? along : across);
            if (focus.Focused() == now) {
                return false;
            }
        }
    }
    return false;
}

TEST(KeyboardPlay, AFloorIsPlayedToItsEndByKeysAlone) {
    FloorDriver d(0, 2, 5);
    d.Step(7.6f);
    ASSERT_TRUE(d.Settle());
    int presses = 0;
    d.tap = [&](engine::SceneObject& o) {
        const bool reached = PressByKeys(o);
        presses += reached ? 1 : 0;

        return reached;
    };
    ASSERT_TRUE(d.PlayToEnd(120)) << "the floor never ended";
    EXPECT_GT(presses, 6);
}

TEST(KeyboardPlay, TheTutorialIsPassedByKeysAlone) {
    TutorialDriver d("en", 1);
    int presses = 0;
    d.tap = [&](engine::SceneObject& o) {
        const bool reached = PressByKeys(o);
        presses += reached ? 1 : 0;
        return reached;
    };
    ASSERT_TRUE(d.PlayOn([&] { return d.PassPanelOpen(); })) << "no pass panel";
    EXPECT_TRUE(d.Guide()->IsTutorialEnded());
    EXPECT_GT(presses, 10) << "the texts, the finger's cards and the fireball, all by keys";
}

// Under a window the board's cards cannot take the focus; the window's button can, and the
// frame is drawn around it.
TEST(KeyboardPlay, TheFocusStaysOnTheTopWindow) {
    FloorDriver d(0, 2, 5);
    d.Step(7.6f);
    ASSERT_TRUE(d.Settle());
    const std::vector<size_t> at = d.Occupied();
    game::Tile* card = d.CardAt(at[0]);
    ASSERT_NE(Find(Focus::Candidates(), &card->Owner()), nullptr) << "a card on the bare board";
    d.BackKey();  // the pause window
    d.Step(0.5f);
    ASSERT_TRUE(d.StackWindowOpen());
    const std::vector<Focus::Candidate> all = Focus::Candidates();
    EXPECT_EQ(Find(all, &card->Owner()), nullptr);
    ASSERT_FALSE(all.empty());
    Focus& focus = engine::Input::Current().Focus();
    focus.Move(Focus::Direction::Up);
    ASSERT_NE(focus.Focused(), nullptr);
    EXPECT_TRUE(focus.FocusRect().has_value());
    EXPECT_FALSE(PressByKeys(card->Owner()));
}

}  // namespace
}  // namespace scenario
