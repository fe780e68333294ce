// The tutorial from a first start: its chapters, texts, finger and blocked cards step by step,
// to its pass panel and the first floor, in both languages; what a careless player does at each
// step changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "TutorialDriver.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WindowStack.h"
#include "game/board/TurnsController.h"
#include "game/level/EffectManager.h"
#include "game/menus/SceneFlow.h"
#include "game/progression/PrefsNames.h"
#include "game/scenes/UiKit.h"
#include "game/spells/SpellItem.h"
#include "game/spells/SpellModel.h"

namespace scenario {
namespace {

using Step = game::TutorialFlowManager::Step;

// The finger shows a card named like one of `names`, that card can be pressed and every other
// card on the board is blocked.
::testing::AssertionResult FocusedOn(const TutorialDriver& d,
                                     const std::vector<std::string>& names) {
    game::Tile* pointed = d.PointedCard();
    if (!pointed) {
        return ::testing::AssertionFailure() << "the finger shows no card";
    }
    if (std::find(names.begin(), names.end(), TutorialDriver::NameOf(*pointed)) == names.end()) {
        return ::testing::AssertionFailure()
               << "the finger shows " << TutorialDriver::NameOf(*pointed);
    }
    for (game::Tile* t : d.Cards()) {
        if (t->tutorialBlock != (t != pointed)) {
            return ::testing::AssertionFailure()
                   << TutorialDriver::NameOf(*t) << (t->tutorialBlock ? " is" : " is not")
                   << " blocked";
        }
    }
    return ::testing::AssertionSuccess();
}

class TutorialFlowTest : public ::testing::TestWithParam<std::string> {};

TEST_P(TutorialFlowTest, FirstStartPlaysTheTutorialThroughItsStepsToThePassPanel) {
    TutorialDriver d(GetParam());
    const game::LanguageHelper& lang = d.Lang();
    const auto& chapters = lang.story.chapters;
    const auto& stages = lang.tutorial.stages;
    const std::string chest = lang.chests.chest.name;
    const std::string knife = lang.monsters.skeleton_with_knife.name;
    const std::string sword = lang.monsters.skeleton_with_sword.name;
    // The bar calls the training floor what it is, with no floor number.
    EXPECT_EQ(d.Level().floorCaption->GetText(), lang.labels.tutorial_floor);
    EXPECT_EQ(d.Level().levelText->GetText(), "");
    EXPECT_EQ(d.Level().floorCaption->Owner().localPosition.x, 0.0f) << "alone, in the middle";

    // The first two chapters, each on its title card over a still game, then its page; the deck
    // is dealt only once the second page is closed.
    for (size_t c = 0; c < 2; ++c) {
        ASSERT_TRUE(d.StepUntil([&] { return d.TitleCardUp(); }, 10)) << "chapter " << c;
        EXPECT_EQ(game::StoryController::Instance()->chapterName->GetText(),
                  chapters[c].chapterTitle);
        EXPECT_EQ(game::StoryController::Instance()->chapterTitle->GetText(),
                  std::to_string(chapters[c].chapterNumber));
        EXPECT_EQ(d.world->GetClock().TimeScale(), 0.0f);
        ASSERT_TRUE(d.StepUntil([&] { return d.StoryOpen(); }, 10));
        EXPECT_TRUE(d.Board().spawnedTiles.empty()) << "dealt before the story was told";
        // The prologue is told whole, the first chapter's opening page alone.
        std::vector<std::string> lines;
        for (size_t page = 0; page < (c == 0 ? chapters[c].chapterText.size() : 1); ++page) {
            const auto& text = chapters[c].chapterText[page].text;
            lines.insert(lines.end(), text.begin(), text.end());
        }
        EXPECT_EQ(d.ReadStory(), lines);
    }

    // The first text comes after the deal's shuffle, without a skip button.
    ASSERT_TRUE(d.StepUntil([&] { return d.StoryOpen(); }));
    EXPECT_EQ(d.Cards().size(), 6u);
    EXPECT_FALSE(d.Story().btnSkip->Owner().ActiveSelf());
    EXPECT_EQ(d.ReadStory(), stages[0].text);

    // The chests, one after the other; the second merges with the first.
    ASSERT_TRUE(d.WaitFor(Step::Chests));
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(FocusedOn(d, {chest})) << "chest " << i;
        ASSERT_TRUE(d.TapPointed());
    }
    // The finger stays until the step is done: here once the two chests have merged.
    ASSERT_TRUE(d.StepUntil([&] { return !d.Board().IsBusy(); }, 10));
    EXPECT_EQ(d.Guide()->PointedAt(), nullptr);

    // The knife skeletons: as many as the turn opens, as the text says.
    EXPECT_EQ(d.ReadStory(), stages[1].text);
    ASSERT_TRUE(d.WaitFor(Step::Knives));
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(FocusedOn(d, {knife})) << "knife skeleton " << i;
        ASSERT_TRUE(d.TapPointed());
    }
    // Both open: the finger stays on each, one after the other, until it has been fought.
    for (int i = 0; i < 2; ++i) {
        game::Tile* shown = d.PointedCard();
        ASSERT_NE(shown, nullptr) << "knife skeleton " << i << ": the finger went too early";
        EXPECT_EQ(TutorialDriver::NameOf(*shown), knife);
        EXPECT_TRUE(shown->isOpen);
        for (int blow = 0; blow < 10 && d.PointedCard() == shown; ++blow) {
            ASSERT_TRUE(d.TapPointed());
            ASSERT_TRUE(d.StepUntil([&] {
                if (d.MessageOpen()) {
                    d.AnswerMessage();
                }
                return !d.Board().IsBusy() && !d.MessageOpen();
            }));
        }
    }
    d.FightOpen();

    // The sword and the last knife skeleton, then the sword alone.
    ASSERT_TRUE(d.WaitFor(Step::Pair));
    std::vector<std::string> pair;
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(FocusedOn(d, {sword, knife})) << "pair card " << i;
        pair.push_back(TutorialDriver::NameOf(*d.PointedCard()));
        ASSERT_TRUE(d.TapPointed());
    }
    std::sort(pair.begin(), pair.end());
    EXPECT_EQ(pair, (std::vector<std::string>{std::min(knife, sword), std::max(knife, sword)}));
    EXPECT_EQ(d.ReadStory(), stages[2].text);
    ASSERT_TRUE(d.WaitFor(Step::SwordFight));
    EXPECT_TRUE(FocusedOn(d, {sword}));

    // The sword skeleton's loot is the fireball; taking it tells of the spell, and the finger
    // shows its new button on the spell panel.
    d.FightOpen();
    EXPECT_EQ(d.ReadStory(), stages[3].text);
    ASSERT_TRUE(d.WaitFor(Step::FireballButton));
    ASSERT_NE(d.Guide()->PointedAt(), nullptr);
    const auto* button = d.Guide()->PointedAt()->GetComponent<game::SpellItem>();
    ASSERT_NE(button, nullptr) << "the finger shows no spell button";
    EXPECT_EQ(button->SpellData()->SpellName(), lang.spells.fireball.name);

    // Its tap takes the finger to the knife skeleton, whose tap throws the fireball.
    ASSERT_TRUE(d.TapPointedObject());
    ASSERT_TRUE(d.WaitFor(Step::FireballTarget));
    EXPECT_TRUE(FocusedOn(d, {knife}));
    ASSERT_TRUE(d.TapPointed());
    EXPECT_EQ(d.ReadStory(), stages[4].text);
    EXPECT_TRUE(d.Guide()->IsTutorialEnded());
    for (game::Tile* t : d.Cards()) {
        EXPECT_FALSE(t->tutorialBlock);
    }

    // The floor plays on to its end, and the pass panel leads to the first floor.
    ASSERT_TRUE(d.PlayOn([&] { return d.PassPanelOpen(); })) << "no pass panel";
    engine::Prefs& prefs = d.services.prefs;
    EXPECT_EQ(prefs.GetString(std::string(game::PrefsNames::FIRST_RUN), ""), "Passed");
    EXPECT_EQ(prefs.GetInt(std::string(game::TasksAndIndexes::CURRENT_DUNGEON), -5), 0);
    EXPECT_EQ(prefs.GetInt(std::string(game::TasksAndIndexes::CURRENT_LEVEL), -5), 0);
    EXPECT_FALSE(prefs.HasKey("Dungeon_0_Level_1"));
    EXPECT_TRUE(d.Logged(engine::Analytics::kTutorialBegin));
    EXPECT_TRUE(d.Logged(engine::Analytics::kTutorialComplete));
    for (const auto& e : d.services.analytics.Events()) {
        EXPECT_NE(e.name.rfind("level_", 0), 0u) << e.name;
    }
    // Every kill counts: the three knife skeletons (one by the fireball) and the sword skeleton.
    EXPECT_EQ(d.PassPanel()->statsTexts[0]->GetText(), "4");
    EXPECT_EQ(d.PassPanel()->statsTexts[1]->GetText(), "2");

    ASSERT_TRUE(engine::Tap(d.PassPanel()->btnNextLevel->Owner()));
    ASSERT_TRUE(d.StepUntil(
        [&] {
            return game::LevelManager::Instance() &&
                   game::LevelManager::Instance()->GetState() ==
                       game::LevelManager::State::Playing &&
                   !d.world->Scenes().IsLoaded(game::TasksAndIndexes::LOADING_SCENE_INDEX);
        },
        30));
    EXPECT_FALSE(d.Level().isTutorial);
    EXPECT_EQ(d.Level().currentDungeon, 0);
    EXPECT_EQ(d.Level().currentLevelNum, 0);
    EXPECT_TRUE(d.Logged("level_1_dungeon_1_started"));
}

int OpenCards(const TutorialDriver& d) {
    int open = 0;
    for (game::Tile* t : d.Cards()) {
        open += t->isOpen;
    }
    return open;
}

// At every step of the guide: a tap on a blocked card, the back key and a double tap on the card
// shown; at the texts the back key and double taps on their last button; on the pass panel the
// back key and a double tap on its way on. Each changes exactly what one right tap would.
TEST(TutorialHostileInputTest, BlockedCardsTheBackKeyAndDoubleTapsAtEveryStepChangeNothing) {
    TutorialDriver d("en", 3);
    ASSERT_TRUE(d.StepUntil([&] { return d.TitleCardUp(); }, 10));
    d.input->BackKey();
    d.StepFor(0.3f);
    EXPECT_TRUE(d.TitleCardUp()) << "the back key put the title card away";
    EXPECT_FALSE(d.StoryOpen());

    // The first page is skipped with the back key: the story still goes on to chapter 1.
    ASSERT_TRUE(d.StepUntil([&] { return d.StoryOpen(); }, 10));
    d.input->BackKey();
    d.StepFor(0.3f);
    EXPECT_FALSE(d.StoryOpen());
    ASSERT_TRUE(d.StepUntil([&] { return d.TitleCardUp(); }, 10));

    // A double tap on the second page's last button deals the deck once.
    ASSERT_TRUE(d.StepUntil([&] { return d.StoryOpen(); }, 10));
    for (int guard = 0; guard < 20 && d.Story().severalSpeeches; ++guard) {
        engine::Tap(d.Story().btnBack->Owner());
        d.StepFor(0.2f);
    }
    engine::Tap(d.Story().btnBack->Owner());
    engine::Tap(d.Story().btnBack->Owner());
    ASSERT_TRUE(d.StepUntil([&] { return d.StoryOpen(); }));
    EXPECT_EQ(d.Cards().size(), 6u);
    EXPECT_EQ(d.Board().cardsInDeckAmount, 0);

    std::vector<Step> probed;
    bool backKeyOnText = false;
    for (int frame = 0; frame < 300 * 60 && !d.PassPanelOpen(); ++frame) {
        const Step step = d.Guide()->GetStep();
        if (d.StoryOpen()) {
            // The back key skips one text; the guide still moves on from it.
            if (!backKeyOnText && d.Story().speech.size() > 1) {
                backKeyOnText = true;
                d.input->BackKey();
            } else {
                engine::Tap(d.Story().btnBack->Owner());
            }
        } else if (d.MessageOpen()) {
            d.AnswerMessage();
        } else if ((step == Step::FireballButton || step == Step::FireballTarget) &&
                   d.Guide()->PointedAt() && !d.Board().IsBusy()) {
            engine::Tap(*d.Guide()->PointedAt());  // the spell's button, then its target
        } else if (game::Tile* pointed = d.PointedCard(); pointed && !d.Board().IsBusy()) {
            if (std::find(probed.begin(), probed.end(), step) == probed.end()) {
                probed.push_back(step);
                SCOPED_TRACE("step " + std::to_string(static_cast<int>(step)));
                const int open = OpenCards(d);
                for (game::Tile* t : d.Cards()) {
                    if (t->tutorialBlock) {
                        EXPECT_TRUE(engine::Tap(t->Owner()));
                        // The tap is answered: the finger swells where it points.
                        d.world->Step(1.0f / 60);
                        EXPECT_GT(d.Guide()->Finger()->localScale.x, 1.0f);
                        d.StepFor(0.5f);
                        EXPECT_EQ(d.Guide()->Finger()->localScale.x, 1.0f);
                        EXPECT_EQ(OpenCards(d), open) << "a blocked card opened";
                        break;
                    }
                }
                // The back key over the bare board pauses; a second one resumes.
                d.input->BackKey();
                d.StepFor(0.3f);
                d.input->BackKey();
                d.StepFor(0.3f);
                EXPECT_EQ(d.Guide()->GetStep(), step);
                EXPECT_EQ(d.PointedCard(), pointed);
                EXPECT_EQ(OpenCards(d), open);
                if (!pointed->isOpen) {
                    const int turnOpened = d.Board().GetTurnsController()->openedTiles;
                    engine::Tap(pointed->Owner());
                    engine::Tap(pointed->Owner());
                    d.StepFor(0.5f);
                    EXPECT_EQ(d.Board().GetTurnsController()->openedTiles, turnOpened + 1);
                    continue;
                }
            }
            engine::Tap(pointed->Owner());
        } else {
            d.FightOpen(1.0f / 60);
            if (!d.Board().IsBusy() && !d.PointedCard() && !d.StoryOpen()) {
                for (game::Tile* t : d.Cards()) {
                    if (!t->isOpen && !t->tutorialBlock && d.Board().TilesOpenAllowed()) {
                        engine::Tap(t->Owner());
                        break;
                    }
                }
            }
        }
        d.world->Step(1.0f / 60);
    }
    ASSERT_TRUE(d.PassPanelOpen()) << "the tutorial never ended";
    EXPECT_TRUE(backKeyOnText);
    EXPECT_EQ(probed,
              (std::vector<Step>{Step::Chests, Step::Knives, Step::Pair, Step::SwordFight}));

    d.input->BackKey();
    d.StepFor(0.3f);
    EXPECT_TRUE(d.PassPanelOpen()) << "the back key put the pass panel away";
    engine::Tap(d.PassPanel()->btnNextLevel->Owner());
    engine::Tap(d.PassPanel()->btnNextLevel->Owner());
    ASSERT_TRUE(d.StepUntil(
        [&] {
            return game::LevelManager::Instance() && !game::LevelManager::Instance()->isTutorial &&
                   game::LevelManager::Instance()->GetState() == game::LevelManager::State::Playing;
        },
        30));
    EXPECT_EQ(d.Level().currentDungeon, 0);
    EXPECT_EQ(d.Level().currentLevelNum, 0) << "a double tap skipped a floor";
}

// After the fireball's text the finger shows the spell's button from a little below and every
// card is blocked; the button's tap moves it to the knife skeleton alone, whose tap ends the
// guide.
class TutorialSpellStepTest : public ::testing::TestWithParam<bool> {};

// The spell's button as a thing of the world handed to the guide (its taps reported by hand), or
// (true) the floor's own spell panel, played by taps.
TEST_P(TutorialSpellStepTest, TheFireballButtonThenItsTargetWithEveryOtherCardBlocked) {
    const bool panel = GetParam();
    TutorialDriver d("en", 2);
    std::string asked;
    engine::Ref<engine::SceneObject> button;
    const engine::Vec3 world{-3.0f, -5.2f, 0};
    if (!panel) {
        d.Guide()->addSpellToPanel = [&](const std::string& spell) {
            asked = spell;
            engine::SceneObject& o = d.Level().Owner().GetScene().CreateObject("FireballButton");
            o.localPosition = world;
            button = engine::Ref<engine::SceneObject>(o);
            return &o;
        };
    }
    // A tap on a spell button before the guide asks for one changes nothing.
    d.Guide()->OnFireballSelected();
    EXPECT_NE(d.Guide()->GetStep(), Step::FireballTarget);

    ASSERT_TRUE(d.PlayOn([&] {
        return d.Guide()->GetStep() == Step::FireballButton && !d.StoryOpen() &&
               d.Guide()->PointedAt() != nullptr;
    }));
    engine::Vec3 expected = world;
    if (panel) {
        auto* item = d.Guide()->PointedAt()->GetComponent<game::SpellItem>();
        ASSERT_NE(item, nullptr) << "the finger shows no spell button";
        asked = item->SpellData()->SpellName();
        button = engine::Ref<engine::SceneObject>(item->Owner());
        expected = engine::Camera::Main()->CanvasToWorldPoint(
            item->Owner().GetComponent<engine::RectTransform>()->WorldRect().Center());
    }
    EXPECT_EQ(asked, d.Lang().spells.fireball.name);
    ASSERT_TRUE(button);
    EXPECT_EQ(d.Guide()->PointedAt(), button.Get());
    d.StepFor(0.1f);
    EXPECT_NEAR(d.Guide()->Finger()->localPosition.x, expected.x, 1e-4f);
    EXPECT_NEAR(d.Guide()->Finger()->localPosition.y,
                expected.y - game::TutorialFlowManager::kSpellButtonDrop, 1e-4f);
    const int open = OpenCards(d);
    for (game::Tile* t : d.Cards()) {
        EXPECT_TRUE(t->tutorialBlock) << TutorialDriver::NameOf(*t);
        engine::Tap(t->Owner());
    }
    d.StepFor(0.5f);
    EXPECT_EQ(OpenCards(d), open);

    if (panel) {
        ASSERT_TRUE(d.TapPointedObject());
    } else {
        d.Guide()->OnFireballSelected();  // what the panel reports on the button's tap
    }
    EXPECT_EQ(d.Guide()->GetStep(), Step::FireballTarget);
    EXPECT_TRUE(FocusedOn(d, {d.Lang().monsters.skeleton_with_knife.name}));
    if (panel) {
        // The throw: the fire flies, lands, and its burst is seen before the last text.
        ASSERT_TRUE(engine::Tap(d.PointedCard()->Owner()));
        d.StepFor(game::EffectManager::kFireballFlight +
                  game::TutorialFlowManager::kLandingSeconds * 0.5f);
        EXPECT_TRUE(d.Guide()->IsTutorialEnded()) << "the fire has landed";
        EXPECT_FALSE(d.StoryOpen()) << "the last text hides the landing";
        d.StepFor(game::TutorialFlowManager::kLandingSeconds);
    } else {
        d.Guide()->OnFireballThrown();  // what the board reports when the fireball lands
    }
    EXPECT_EQ(d.ReadStory(), d.Lang().tutorial.stages[4].text);
    EXPECT_EQ(d.Guide()->PointedAt(), nullptr);
    for (game::Tile* t : d.Cards()) {
        EXPECT_FALSE(t->tutorialBlock);
    }
    ASSERT_TRUE(d.PlayOn([&] { return d.PassPanelOpen(); }));
}

// Leaving the game while a tutorial text is up: closing the text afterwards, in the menu,
// reaches no guide of the scene that has gone.
TEST(TutorialLeaveTest, ATextClosedAfterTheSceneHasGoneMovesNothing) {
    TutorialDriver d("en", 5);
    ASSERT_TRUE(d.StepUntil([&] { return d.StoryOpen(); }, 10));  // the first chapter's page
    game::SceneFlow::GoThroughLoading(game::TasksAndIndexes::TASK_MAIN_MENU,
                                      game::TasksAndIndexes::GAME_SCENE_INDEX);
    ASSERT_TRUE(d.StepUntil(
        [&] {
            return d.world->Scenes().IsLoaded(game::TasksAndIndexes::MENU_SCENE_INDEX) &&
                   !d.world->Scenes().IsLoaded(game::TasksAndIndexes::GAME_SCENE_INDEX);
        },
        30));
    EXPECT_EQ(game::TutorialFlowManager::Instance(), nullptr);
    for (int guard = 0; guard < 20 && d.StoryOpen(); ++guard) {
        d.Story().Skip();
        d.StepFor(0.2f);
    }
    EXPECT_FALSE(d.StoryOpen());
    d.StepFor(1.0f);
    EXPECT_FALSE(d.StoryOpen()) << "the next chapter was told over the menu";
}

// What the tutorial hands out is saved only at its win: the store, read as a kill would leave
// it, holds none of it at any step.
::testing::AssertionResult StoreUntouchedByTheTutorial(engine::MemoryPrefs& store) {
    for (const char* key : {"Coins Amount", "SPELL_ITEM_Fireball", "CHOSEN_SPELL_0_Fireball",
                            "INVENTORY_ITEM_CommonScroll", "Runes Amount"}) {
        if (store.HasKey(key)) {
            return ::testing::AssertionFailure() << key << " is saved";
        }
    }
    if (store.GetInt("Current dungeon", 0) != -1) {
        return ::testing::AssertionFailure() << "the tutorial is no longer the floor to play";
    }
    return ::testing::AssertionSuccess();
}

// The game closed at each step of the tutorial: the next start goes back to it, from a clean
// state, and it plays to its end with its fireball (the sword skeleton's loot holds it again).
TEST(TutorialRestartTest, ClosedAtAnyStepTheTutorialStartsAgainCleanAndCanBePassed) {
    for (const Step at : {Step::Story, Step::Chests, Step::Knives, Step::Pair, Step::SwordFight,
                          Step::FireballButton, Step::FireballTarget, Step::Ended}) {
        SCOPED_TRACE(static_cast<int>(at));
        TutorialDriver d("en", 3);
        ASSERT_TRUE(d.PlayOn([&] { return d.Guide()->GetStep() == at; }));
        d.StepFor(0.5f);
        EXPECT_TRUE(StoreUntouchedByTheTutorial(d.services.prefs));
        d.Restart();
        ASSERT_TRUE(d.StepUntil([&] { return d.Guide() && d.Guide()->GetStep() != Step::Idle; }))
            << "the next start did not go back to the tutorial";
        EXPECT_TRUE(StoreUntouchedByTheTutorial(d.services.prefs));
        ASSERT_TRUE(d.PlayOn([&] { return d.PassPanelOpen(); })) << "stuck after the restart";
        engine::Prefs& store = d.services.prefs;
        EXPECT_TRUE(store.HasKey("SPELL_ITEM_Fireball"));
        EXPECT_TRUE(store.HasKey("CHOSEN_SPELL_0_Fireball"));
        EXPECT_EQ(store.GetInt("Current dungeon", -1), 0);
        EXPECT_EQ(store.GetInt("Currnet level", -1), 0);
        EXPECT_TRUE(d.Logged(engine::Analytics::kTutorialComplete));
    }
}

// Home in the pause window asks first; staying keeps the pause; leaving drops what the tutorial
// gave, and the tutorial comes back at the next start until it is passed.
TEST(TutorialRestartTest, HomeAsksFirstAndALeftTutorialComesBackAtTheNextStart) {
    TutorialDriver d("en", 2);
    ASSERT_TRUE(d.PlayOn([&] {
        return d.Guide()->GetStep() == Step::FireballButton && d.Guide()->PointedAt() &&
               !d.StoryOpen();
    }));
    ASSERT_NE(d.InGameScene("BtnPause"), nullptr);
    ASSERT_TRUE(engine::Tap(*d.InGameScene("BtnPause")));
    d.StepFor(0.5f);
    engine::SceneObject* home = d.InGameScene("PauseWindow");
    ASSERT_NE(home, nullptr);
    ASSERT_NE(engine::WindowStack::Instance()->Top(), nullptr) << "no pause";
    EXPECT_EQ(engine::WindowStack::Instance()->Top()->Owner().Name(), "PauseWindow");
    home = home->FindPath("Panel/BtnHome");
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(engine::Tap(*home));
    d.StepFor(0.3f);
    game::MessageWindow& ask = *game::MessageWindow::Instance();
    ASSERT_TRUE(ask.IsOpen()) << "Home left the tutorial without asking";
    EXPECT_EQ(ask.Body(), d.Lang().labels.tutorial_leave);
    ask.Press(1);  // stay
    d.StepFor(0.3f);
    EXPECT_FALSE(ask.IsOpen());
    EXPECT_TRUE(d.Level().GetState() == game::LevelManager::State::Playing);
    EXPECT_EQ(d.world->GetClock().TimeScale(), 0.0f) << "the pause window went";
    EXPECT_EQ(engine::WindowStack::Instance()->Top()->Owner().Name(), "PauseWindow");

    ASSERT_TRUE(engine::Tap(*home));
    d.StepFor(0.3f);
    ASSERT_TRUE(ask.IsOpen());
    ask.Press(0);  // leave
    ASSERT_TRUE(d.StepUntil([&] {
        return d.world->Scenes().IsLoaded(game::TasksAndIndexes::MENU_SCENE_INDEX) &&
               !d.world->Scenes().IsLoaded(game::TasksAndIndexes::GAME_SCENE_INDEX);
    })) << "not in the menu";
    EXPECT_TRUE(StoreUntouchedByTheTutorial(d.services.prefs));

    d.Restart();
    ASSERT_TRUE(d.StepUntil([&] { return d.Guide() && d.Guide()->GetStep() != Step::Idle; }));
    ASSERT_TRUE(d.PlayOn([&] { return d.PassPanelOpen(); }));
    EXPECT_TRUE(d.services.prefs.HasKey("SPELL_ITEM_Fireball"));
    EXPECT_TRUE(d.Logged(engine::Analytics::kTutorialComplete));
}

// A save of an older version that kept the fireball of a tutorial it never finished: the sword
// skeleton then has no loot to take, and the guide goes on without its window.
TEST(TutorialRestartTest, ATutorialWhoseFireballIsAlreadyOwnedStillReachesItsEnd) {
    TutorialDriver d("en", 3);
    d.services.prefs.SetString("SPELL_ITEM_Fireball", "");
    d.Restart();
    ASSERT_TRUE(d.StepUntil([&] { return d.Guide() && d.Guide()->GetStep() != Step::Idle; }));
    ASSERT_TRUE(d.PlayOn([&] { return d.PassPanelOpen(); })) << "stuck at the sword skeleton";
}

INSTANTIATE_TEST_SUITE_P(WorldAndScreen, TutorialSpellStepTest, ::testing::Bool());
INSTANTIATE_TEST_SUITE_P(BothLanguages, TutorialFlowTest, ::testing::Values("en", "ru"));

}  // namespace
}  // namespace scenario
