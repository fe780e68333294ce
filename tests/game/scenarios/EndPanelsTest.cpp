// The end of a floor through real taps: the lose panel's fortune wheel (a coin spin and an
// advert spin, at most once each per floor; a revive at full strength), the win panel's next
// floor, replay and home, the interstitial of every fourth next floor, and the pause window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/ScriptedAds.h"
#include "game/inventory/GetItemWindow.h"
#include "game/inventory/InventoryHelper.h"
#include "game/inventory/InventoryWindow.h"
#include "game/level/EndPanels.h"
#include "game/level/FloatingMessageController.h"
#include "game/localization/LanguageHelper.h"
#include "game/progression/MoneyManager.h"
#include "game/scenarios/FloorDriver.h"
#include "game/scenes/GameContent.h"
#include "game/services/AdsHelper.h"

namespace {

using engine::AdKind;
using scenario::FixtureCards;
using scenario::FloorDriver;

TEST(WheelOdds, ALosingDrawMakesTheReviveLikelierAndARevivePutsTheWeightsBack) {
    struct Case {
        float roll;
        int segment;
        std::vector<int> after;
    };
    // Weights 30, 30, 30, 10: a roll of r lands where the running sum first passes it.
    const Case cases[] = {
        {0, 0, {3, 10, 10, 115}},
        {45, 1, {10, 3, 10, 115}},
        {89.5f, 2, {10, 10, 3, 115}},
        {95, 3, {30, 30, 30, 10}},  // a revive changes nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roll);
        game::WheelOdds odds({30, 30, 30, 10});
        engine::ScriptedRandom random;
        random.QueueFloat(c.roll);
        EXPECT_EQ(odds.Draw(random), c.segment);
        EXPECT_EQ(odds.Chances(), c.after);
        odds.Restore();
        EXPECT_EQ(odds.Chances(), (std::vector<int>{30, 30, 30, 10}));
    }
    // Weights fall below zero and such a segment is never drawn: after two losses on segment 0
    // even the lowest roll lands on the revive.
    game::WheelOdds odds({30, 30, 30, 10});
    engine::ScriptedRandom random;
    random.QueueFloat(0).QueueFloat(0).QueueFloat(0);
    EXPECT_EQ(odds.Draw(random), 0);
    EXPECT_EQ(odds.Draw(random), 0);
    EXPECT_EQ(odds.Chances(), (std::vector<int>{-5, -10, -10, 220}));
    EXPECT_EQ(odds.Draw(random), 3);
}

class EndPanelsTest : public ::testing::Test {
protected:
    EndPanelsTest() { game::AdsHelper::SetDefaultService(&ads); }
    ~EndPanelsTest() override { game::AdsHelper::SetDefaultService(nullptr); }

    // A floor of two dragons that kill the hero at the first blow.
    game::Level& DeadlyFloor() {
        game::Level& floor = cards.Floor();
        floor.monstersCount = 2;
        floor.monsterDatas = {cards.Monster("Dragon", 50, 1000)};
        return floor;
    }
    // Opens cards and strikes the first open one until the hero falls.
    static void Die(FloorDriver& d) {
        ASSERT_TRUE(d.Settle());
        for (int tries = 0; tries < 10 && !d.PanelOpen("LosePanel"); ++tries) {
            for (size_t i : d.Occupied()) {
                if (!d.CardAt(i)->isOpen && d.Board().TilesOpenAllowed()) {
                    d.Open(i);
                }
            }
            for (size_t i : d.Occupied()) {
                if (d.CardAt(i)->isOpen && d.Board().CanApply(*d.CardAt(i))) {
                    d.TapPosition(i);
                    break;
                }
            }
            d.WaitForPanel("LosePanel");
        }
        ASSERT_TRUE(d.PanelOpen("LosePanel"));
    }
    static game::LosePanel& Lose(FloorDriver& d) { return *d.Level().losePanel; }
    // Scripts the next spin: its length, where it lands (a roll within the weights) and its curve.
    static void NextSpin(FloorDriver& d, float roll) {
        d.Random().QueueInt(3).QueueFloat(roll).QueueInt(0);
    }
    static bool SpinEnds(FloorDriver& d) {
        return d.World().StepUntil([&] { return !Lose(d).wheel->Spinning(); }, 3000);
    }
    static bool Shown(const engine::Ref<engine::Button>& b) {
        return b && b->Owner().ActiveInHierarchy();
    }
    // A spent spin button stays in its place, marked spent, and cannot be pressed.
    static bool ShownSpent(const engine::Ref<engine::Button>& b,
                           const engine::Ref<engine::SceneObject>& mark) {
        return Shown(b) && !b->interactable && mark && mark->ActiveInHierarchy();
    }
    // A roll that lands on the last segment, the revive.
    static float RollOfLast(const game::LosePanel& panel) {
        int sum = 0;
        for (int c : panel.wheel->odds.Chances()) {
            sum += c;
        }
        return static_cast<float>(sum) - 0.5f;
    }
    static const game::GameTuning& Tuning() { return game::GameContent::Get().Tuning(); }

    FixtureCards cards;
    engine::ScriptedAds ads;
};

TEST_F(EndPanelsTest, TheWheelSpinsOnceForCoinsAndOnceForAnAdvertAndRevivesAtFullStrength) {
    FloorDriver d(1, 2, 1, &DeadlyFloor());
    d.Step(7.6f);
    game::MoneyManager::Instance()->ChangeCoins(200 -
                                                game::MoneyManager::Instance()->GetCoinsAmount());
    ASSERT_NO_FATAL_FAILURE(Die(d));
    game::LosePanel& panel = Lose(d);
    EXPECT_EQ(d.World().GetClock().TimeScale(), 0);
    // The tuning's price, weights and chests: price x (dungeon 1 + 1) + 5 x (floor 2 + 1).
    const int price = Tuning().spinCoinPrice * 2 + 15;
    EXPECT_EQ(panel.btnCoinsText->GetText(), std::to_string(price));
    EXPECT_EQ(panel.wheel->odds.Chances(), Tuning().chances);
    ASSERT_EQ(panel.wheel->chestsDatas.size(), Tuning().chestsDatas.size());
    for (size_t i = 0; i < Tuning().chestsDatas.size(); ++i) {
        EXPECT_EQ(panel.wheel->chestsDatas[i], Tuning().chestsDatas[i]) << "segment " << i;
    }
    ASSERT_TRUE(panel.btnSpinCoins->interactable);

    // A coin spin of 4 rounds that lands on a chest (the second segment's weight starts past
    // the first's); a double tap spins once.
    const float secondSegment = static_cast<float>(Tuning().chances[0]) + 0.5f;
    d.Random().QueueInt(4).QueueFloat(secondSegment).QueueInt(0);
    ASSERT_TRUE(d.TapIn("LosePanel", "Panel/BtnSpinCoins"));
    d.TapIn("LosePanel", "Panel/BtnSpinCoins");
    EXPECT_EQ(game::MoneyManager::Instance()->GetCoinsAmount(), 200 - price);
    EXPECT_TRUE(panel.wheel->Spinning());
    EXPECT_FALSE(panel.wheel->highlight->ActiveSelf());
    EXPECT_FALSE(panel.btnSpinAd->interactable);
    // Mid-spin, home, replay and the back key change nothing.
    d.TapIn("LosePanel", "Panel/BtnHome");
    d.TapIn("LosePanel", "Panel/BtnReplay");
    d.BackKey();
    d.Step(0.1f);
    EXPECT_EQ(d.Level().GetState(), game::LevelManager::State::Lost);
    EXPECT_TRUE(d.PanelOpen("LosePanel"));
    // Where it landed is shown, and its prize named, before the chest's window comes; the
    // whole spin, turning and showing, takes at most 4 s.
    game::GetItemWindow& loot = *game::InventoryHelper::Instance()->getItemWindow.Get();
    int frames = 6;
    for (; frames < 600 && !panel.wheel->highlight->ActiveSelf(); ++frames) {
        d.World().Step(1.0 / 60);
    }
    ASSERT_TRUE(panel.wheel->highlight->ActiveSelf());
    EXPECT_EQ(panel.wheel->prizeLabel->GetText(), Tuning().chestsDatas[1]->Name);
    EXPECT_TRUE(panel.wheel->Spinning());
    EXPECT_FALSE(loot.IsOpen() || loot.IsPending());
    for (; frames < 600 && panel.wheel->Spinning(); ++frames) {
        d.World().Step(1.0 / 60);
    }
    EXPECT_FALSE(panel.wheel->Spinning());
    EXPECT_LE(frames, 4 * 60);
    EXPECT_EQ(panel.wheel->LastSegment(), 1);
    EXPECT_NE(panel.wheel->odds.Chances(), Tuning().chances);
    EXPECT_EQ(panel.wheel->odds.Chances()[3], Tuning().chances[3] + 105);
    // The chest's window stands over the panel; the back key takes it away.
    d.Step(0.1f);
    d.BackKey();
    d.Step(0.1f);
    ASSERT_TRUE(d.PanelOpen("LosePanel"));
    EXPECT_TRUE(ShownSpent(panel.btnSpinCoins, panel.coinsSpentMark));
    ASSERT_TRUE(Shown(panel.btnSpinAd));
    EXPECT_TRUE(panel.btnSpinAd->interactable);
    EXPECT_FALSE(panel.adSpentMark->ActiveSelf());
    EXPECT_EQ(d.Level().GetState(), game::LevelManager::State::Lost);

    // An advert closed before its reward spins nothing and leaves the button for another try.
    ASSERT_TRUE(d.TapIn("LosePanel", "Panel/BtnSpinAd"));
    d.Step(0.1f);
    EXPECT_FALSE(panel.btnSpinAd->interactable);
    ASSERT_TRUE(ads.Open(AdKind::Rewarded));
    ASSERT_TRUE(ads.Close(AdKind::Rewarded));
    d.Step(0.1f);
    EXPECT_FALSE(panel.wheel->Spinning());
    EXPECT_TRUE(panel.btnSpinAd->interactable);

    // The advert spin: nothing turns until the reward is earned, then it lands on the revive
    // (a roll at the end of the weights).
    NextSpin(d, RollOfLast(panel));
    ASSERT_TRUE(d.TapIn("LosePanel", "Panel/BtnSpinAd"));
    d.TapIn("LosePanel", "Panel/BtnSpinAd");
    d.Step(0.1f);
    EXPECT_FALSE(panel.wheel->Spinning());
    ASSERT_TRUE(ads.Open(AdKind::Rewarded));
    ASSERT_TRUE(ads.Earn());
    ASSERT_TRUE(ads.Close(AdKind::Rewarded));
    d.Step(0.1f);
    EXPECT_EQ(ads.Shows(AdKind::Rewarded), 2);
    EXPECT_TRUE(panel.wheel->Spinning());
    ASSERT_TRUE(d.World().StepUntil([&] { return panel.wheel->highlight->ActiveSelf(); }, 600));
    EXPECT_EQ(panel.wheel->prizeLabel->GetText(),
              game::LanguageHelper::Instance()->labels.lose_revive);
    EXPECT_TRUE(d.PanelOpen("LosePanel"));
    ASSERT_TRUE(SpinEnds(d));
    EXPECT_EQ(panel.wheel->LastSegment(), 3);
    d.Step(0.05f);
    // The revive is said over the board.
    EXPECT_EQ(game::FloatingMessageController::Instance()->LastMessage(),
              game::LanguageHelper::Instance()->flMessages.revived);

    game::PlayerController& hero = d.Hero();
    EXPECT_FALSE(hero.isDead);
    EXPECT_EQ(hero.health, hero.maxHealth);
    EXPECT_EQ(hero.attackDamage, hero.maxDamage);
    EXPECT_TRUE(hero.hasWeapon || !hero.weapon);
    EXPECT_TRUE(d.Logged("revive_with_Ad"));
    EXPECT_FALSE(d.Logged("revive_with_Money"));
    EXPECT_EQ(panel.wheel->odds.Chances(), Tuning().chances);
    EXPECT_EQ(panel.Landed(), (std::vector<int>{1, 3}));
    EXPECT_FALSE(d.PanelOpen("LosePanel"));
    EXPECT_EQ(d.Level().GetState(), game::LevelManager::State::Playing);
    EXPECT_EQ(d.World().GetClock().TimeScale(), 1);
    // The board comes back a moment later: the open dragon can be fought again.
    d.Step(0.3f);
    bool fightable = false;
    for (size_t i : d.Occupied()) {
        fightable = fightable || (d.CardAt(i)->isOpen && d.Board().CanApply(*d.CardAt(i)));
    }
    EXPECT_TRUE(fightable);

    // Dying again: both spins are spent, shown spent where they were, the wheel in its place
    // with nothing landed; replay reports the loss.
    ASSERT_NO_FATAL_FAILURE(Die(d));
    EXPECT_TRUE(ShownSpent(panel.btnSpinCoins, panel.coinsSpentMark));
    EXPECT_TRUE(ShownSpent(panel.btnSpinAd, panel.adSpentMark));
    EXPECT_TRUE(panel.wheel->Owner().ActiveInHierarchy());
    EXPECT_FALSE(panel.wheel->highlight->ActiveSelf());
    ASSERT_TRUE(d.TapIn("LosePanel", "Panel/BtnReplay"));
    d.TapIn("LosePanel", "Panel/BtnReplay");
    EXPECT_TRUE(d.Logged("level_3_dungeon_2_lost"));
    ASSERT_TRUE(d.WaitForFloor());
    EXPECT_EQ(d.Prefs().GetInt("Currnet level", -1), 2);
    EXPECT_FALSE(d.Hero().isDead);
}

TEST_F(EndPanelsTest, ACoinReviveLeavesOnlyTheAdvertForTheNextDeathAndAFailedAdvertChangesNothing) {
    ads.SetAnswer(AdKind::Rewarded, engine::ScriptedAds::Answer::Fail);
    ads.SetAnswer(AdKind::Interstitial, engine::ScriptedAds::Answer::Fail);
    FloorDriver d(0, 0, 1, &DeadlyFloor());
    d.Step(7.6f);
    game::MoneyManager::Instance()->ChangeCoins(55 -
                                                game::MoneyManager::Instance()->GetCoinsAmount());
    ASSERT_NO_FATAL_FAILURE(Die(d));
    game::LosePanel& panel = Lose(d);
    EXPECT_EQ(panel.btnCoinsText->GetText(), "55");
    NextSpin(d, RollOfLast(panel));
    ASSERT_TRUE(d.TapIn("LosePanel", "Panel/BtnSpinCoins"));
    ASSERT_TRUE(SpinEnds(d));
    d.Step(0.05f);
    EXPECT_EQ(game::MoneyManager::Instance()->GetCoinsAmount(), 0);
    EXPECT_TRUE(d.Logged("revive_with_Money"));
    EXPECT_EQ(d.Hero().health, d.Hero().maxHealth);
    d.Step(0.3f);

    ASSERT_NO_FATAL_FAILURE(Die(d));
    EXPECT_TRUE(ShownSpent(panel.btnSpinCoins, panel.coinsSpentMark));
    ASSERT_TRUE(Shown(panel.btnSpinAd));
    // No advert loaded: the player is told over the panel, the button stays and nothing turns.
    ASSERT_TRUE(d.TapIn("LosePanel", "Panel/BtnSpinAd"));
    d.Step(0.1f);
    EXPECT_EQ(game::FloatingMessageController::Instance()->LastMessage(),
              game::LanguageHelper::Instance()->flMessages.shop_purchase_fail);
    EXPECT_FALSE(panel.wheel->Spinning());
    EXPECT_TRUE(Shown(panel.btnSpinAd));
    EXPECT_TRUE(panel.btnSpinAd->interactable);
    ASSERT_TRUE(d.TapIn("LosePanel", "Panel/BtnHome"));
    EXPECT_TRUE(d.Logged("level_1_dungeon_1_lost"));
}

// A trap's window whose hit kills the hero: the lose panel comes once the window has gone, and
// a revive gives back normal speed (not the stopped game the window left behind).
TEST_F(EndPanelsTest, AReviveAfterADeathByATrapsWindowRunsTheGameAgain) {
    game::Level& floor = cards.Floor();
    floor.traps = 1;
    floor.chests = 3;
    floor.chestsDatas = {cards.Chest("Box")};
    floor.trapsDatas = {
        cards.Trap("Darts", game::TrapName::PressureTrap, {{"Damage", 1000}}, 0, 0)};
    FloorDriver d(0, 0, 1, &floor);
    game::MoneyManager::Instance()->ChangeCoins(100 -
                                                game::MoneyManager::Instance()->GetCoinsAmount());
    d.Step(7.6f);
    ASSERT_TRUE(d.Settle());
    size_t trap = 0;
    for (size_t i : d.Occupied()) {
        if (d.CardAt(i)->GetTileModel()->TileData()->TileType() == game::TileType::Trap) {
            trap = i;
        }
    }
    ASSERT_TRUE(d.Open(trap));
    for (size_t i : d.Occupied()) {
        if (i != trap) {
            ASSERT_TRUE(d.Open(i));  // a turn's second card makes the first usable
            break;
        }
    }
    ASSERT_TRUE(d.TapPosition(trap));
    ASSERT_TRUE(d.TapButton("WindowButton1"));  // take the hit
    EXPECT_TRUE(d.Hero().isDead);
    ASSERT_TRUE(d.WaitForPanel("LosePanel"));
    NextSpin(d, RollOfLast(Lose(d)));
    ASSERT_TRUE(d.TapIn("LosePanel", "Panel/BtnSpinCoins"));
    ASSERT_TRUE(SpinEnds(d));
    d.Step(0.5f);
    EXPECT_FALSE(d.PanelOpen("LosePanel"));
    EXPECT_EQ(d.World().GetClock().TimeScale(), 1);
    EXPECT_EQ(d.Level().GetState(), game::LevelManager::State::Playing);
}

// The trap window's agility potion: coins and a rewarded advert by turns; the advert's potion
// comes only once the reward is earned, and nothing comes when no advert is loaded.
TEST_F(EndPanelsTest, TheAgilityPotionAlternatesCoinsAndAnAdvert) {
    game::Level& floor = cards.Floor();
    floor.traps = 1;
    floor.chests = 1;
    floor.chestsDatas = {cards.Chest("Box")};
    floor.trapsDatas = {cards.Trap("Darts", game::TrapName::PressureTrap, {{"Damage", 3}}, 20, 20)};
    FloorDriver d(0, 0, 1, &floor);
    game::MoneyManager::Instance()->ChangeCoins(120 -
                                                game::MoneyManager::Instance()->GetCoinsAmount());
    d.Step(7.6f);
    ASSERT_TRUE(d.Settle());
    std::vector<size_t> at = d.Occupied();
    ASSERT_EQ(at.size(), 2u);
    ASSERT_TRUE(d.Open(at[0]));
    ASSERT_TRUE(d.Open(at[1]));
    const size_t trap =
        d.CardAt(at[0])->GetTileModel()->TileData()->TileType() == game::TileType::Trap ? at[0]
                                                                                        : at[1];
    ASSERT_TRUE(d.TapPosition(trap));
    ASSERT_NE(d.Window().Body().find("20%"), std::string::npos);

    ASSERT_TRUE(d.TapButton("WindowButton2"));  // 50 coins
    EXPECT_EQ(game::MoneyManager::Instance()->GetCoinsAmount(), 70);
    EXPECT_NE(d.Window().Body().find("30%"), std::string::npos);

    ASSERT_TRUE(d.TapButton("WindowButton2"));  // an advert; a second tap asks nothing more
    d.TapButton("WindowButton2");
    d.Step(0.1f);
    EXPECT_EQ(ads.Shows(AdKind::Rewarded), 1);
    EXPECT_NE(d.Window().Body().find("30%"), std::string::npos);  // not before the reward
    ASSERT_TRUE(ads.Open(AdKind::Rewarded));
    ASSERT_TRUE(ads.Earn());
    ASSERT_TRUE(ads.Close(AdKind::Rewarded));
    d.Step(0.1f);
    EXPECT_NE(d.Window().Body().find("40%"), std::string::npos);
    EXPECT_EQ(game::MoneyManager::Instance()->GetCoinsAmount(), 70);

    // 100 coins are more than the 70 left: an advert again, closed before its reward.
    ASSERT_TRUE(d.TapButton("WindowButton2"));
    d.Step(0.1f);
    ASSERT_TRUE(ads.Open(AdKind::Rewarded));
    ASSERT_TRUE(ads.Close(AdKind::Rewarded));
    d.Step(0.1f);
    EXPECT_NE(d.Window().Body().find("40%"), std::string::npos);
    EXPECT_EQ(game::MoneyManager::Instance()->GetCoinsAmount(), 70);
    // The button is back for another try.
    ASSERT_TRUE(d.TapButton("WindowButton2"));
    d.Step(0.1f);
    EXPECT_EQ(ads.Shows(AdKind::Rewarded), 3);
    ASSERT_TRUE(ads.Close(AdKind::Rewarded));
    d.Step(0.1f);
    d.Random().QueueFloat(0.4f);  // exactly the chance: dodged
    ASSERT_TRUE(d.TapButton("WindowButton0"));
    EXPECT_FALSE(d.WindowOpen());
    EXPECT_EQ(d.Hero().health, d.Hero().maxHealth);
}

TEST_F(EndPanelsTest, TooFewCoinsLeaveTheCoinSpinUnpressable) {
    FloorDriver d(0, 1, 1, &DeadlyFloor());
    d.Step(7.6f);
    game::MoneyManager::Instance()->ChangeCoins(59 -
                                                game::MoneyManager::Instance()->GetCoinsAmount());
    ASSERT_NO_FATAL_FAILURE(Die(d));
    EXPECT_EQ(Lose(d).btnCoinsText->GetText(), "60");
    EXPECT_FALSE(Lose(d).btnSpinCoins->interactable);
    d.TapIn("LosePanel", "Panel/BtnSpinCoins");
    d.Step(0.1f);
    EXPECT_FALSE(Lose(d).wheel->Spinning());
    EXPECT_EQ(game::MoneyManager::Instance()->GetCoinsAmount(), 59);
}

// A floor of one chest, won by opening it.
class WinPanelTest : public EndPanelsTest {
protected:
    game::Level& ChestFloor() {
        game::Level& floor = cards.Floor();
        floor.chests = 1;
        floor.monstersCount = 0;
        floor.traps = 0;
        floor.piles = 0;
        floor.chestsDatas = {cards.Chest("Box")};
        return floor;
    }
    static void Win(FloorDriver& d) {
        d.Step(7.6f);
        ASSERT_TRUE(d.Settle());
        const size_t chest = d.Occupied().at(0);
        ASSERT_TRUE(d.Open(chest));
        ASSERT_TRUE(d.TapPosition(chest));
        ASSERT_TRUE(d.TakeLoot());
        d.Step(0.2f);
        ASSERT_TRUE(d.WaitForPanel("WinPanel"));
    }
};

TEST_F(WinPanelTest, NextFloorGoesOnOnceEvenUnderADoubleTap) {
    FloorDriver d(0, 2, 1, &ChestFloor());
    ASSERT_NO_FATAL_FAILURE(Win(d));
    game::WinPanel& panel = *d.Level().winPanel;
    EXPECT_EQ(panel.statsTexts[1]->GetText(), "1");
    EXPECT_EQ(panel.statsTexts[0]->GetText(), "0");
    EXPECT_EQ(d.World().GetClock().TimeScale(), 0);
    d.BackKey();  // the panel stays
    d.Step(0.1f);
    EXPECT_TRUE(d.PanelOpen("WinPanel"));
    // Settings over the panel; the back key closes them and the panel is still there.
    ASSERT_TRUE(d.TapIn("WinPanel", "Panel/BtnSettings"));
    d.TapIn("WinPanel", "Panel/BtnSettings");
    ASSERT_TRUE(d.WaitForPanel("SettingsWindow"));
    EXPECT_EQ(engine::WindowStack::Instance()->OpenWindows().size(), 2u);
    d.BackKey();
    d.Step(0.3f);  // it folds away first
    EXPECT_FALSE(d.PanelOpen("SettingsWindow"));
    EXPECT_TRUE(d.PanelOpen("WinPanel"));
    ASSERT_TRUE(d.TapIn("WinPanel", "Panel/BtnNextLevel"));
    d.TapIn("WinPanel", "Panel/BtnNextLevel");
    EXPECT_EQ(d.Prefs().GetInt("Currnet level", -1), 3);
    ASSERT_TRUE(d.WaitForFloor());
    EXPECT_EQ(d.Level().currentLevelNum, 3);
    EXPECT_EQ(d.World().GetClock().TimeScale(), 1);
}

TEST_F(WinPanelTest, TheFourthNextFloorWaitsForItsInterstitial) {
    FloorDriver d(0, 2, 1, &ChestFloor());
    ASSERT_NO_FATAL_FAILURE(Win(d));
    game::AdsHelper::Instance()->nextLevelPressed = game::AdsHelper::kPressesPerInterstitial - 1;
    ASSERT_TRUE(d.TapIn("WinPanel", "Panel/BtnNextLevel"));
    d.Step(0.1f);
    EXPECT_EQ(ads.Shows(AdKind::Interstitial), 1);
    EXPECT_EQ(d.Level().GetState(), game::LevelManager::State::Won);
    EXPECT_EQ(d.Prefs().GetInt("Currnet level", -1), 2);
    ASSERT_TRUE(ads.Open(AdKind::Interstitial));
    d.Step(0.1f);
    EXPECT_EQ(d.Prefs().GetInt("Currnet level", -1), 3);
    ASSERT_TRUE(ads.Close(AdKind::Interstitial));
    ASSERT_TRUE(d.WaitForFloor());
    EXPECT_EQ(d.Level().currentLevelNum, 3);
}

TEST_F(WinPanelTest, ReplayPlaysTheSameFloorAndHomeLeavesForTheMenu) {
    {
        FloorDriver d(0, 2, 1, &ChestFloor());
        ASSERT_NO_FATAL_FAILURE(Win(d));
        ASSERT_TRUE(d.TapIn("WinPanel", "Panel/BtnReplay"));
        d.TapIn("WinPanel", "Panel/BtnReplay");
        ASSERT_TRUE(d.WaitForFloor());
        EXPECT_EQ(d.Level().currentLevelNum, 2);
        EXPECT_EQ(d.Prefs().GetString("Dungeon_0_Level_3", ""), "Unlocked");
    }
    FloorDriver d(0, 2, 1, &ChestFloor());
    ASSERT_NO_FATAL_FAILURE(Win(d));
    ASSERT_TRUE(d.TapIn("WinPanel", "Panel/BtnHome"));
    d.TapIn("WinPanel", "Panel/BtnHome");
    ASSERT_TRUE(d.World().StepUntil(
        [&] {
            return d.World().Scenes().IsLoaded(game::TasksAndIndexes::MENU_SCENE_INDEX) &&
                   !d.World().Scenes().IsLoaded(game::TasksAndIndexes::GAME_SCENE_INDEX);
        },
        600));
    EXPECT_EQ(d.World().GetClock().TimeScale(), 1);
}

// The top bar's diary and bag: each opens over a still game, once under a double tap.
TEST_F(EndPanelsTest, TheTopBarOpensTheDiaryAndTheBagOverAStillGame) {
    FloorDriver d(0, 0, 1, &DeadlyFloor());
    d.Step(7.6f);
    ASSERT_TRUE(d.Settle());
    ASSERT_TRUE(d.TapButton("BtnDiary"));
    d.TapButton("BtnDiary");
    ASSERT_TRUE(d.WaitForPanel("DiaryWindow"));
    EXPECT_EQ(d.World().GetClock().TimeScale(), 0);
    EXPECT_EQ(engine::WindowStack::Instance()->OpenWindows().size(), 1u);
    d.BackKey();
    d.Step(0.3f);  // it folds away first
    EXPECT_FALSE(d.PanelOpen("DiaryWindow"));
    EXPECT_EQ(d.World().GetClock().TimeScale(), 1);

    ASSERT_TRUE(d.TapButton("BtnBag"));
    d.Step(0.1f);
    const game::InventoryHelper* inventory = game::InventoryHelper::Instance();
    ASSERT_TRUE(inventory && inventory->inventory);
    EXPECT_TRUE(inventory->inventory->IsOpen());
    d.BackKey();
    d.Step(0.1f);
    EXPECT_FALSE(inventory->inventory->IsOpen());
}

TEST_F(EndPanelsTest, PauseStopsGameTimeAndLocksTheBoardUntilJustAfterResume) {
    FloorDriver d(0, 0, 1, &DeadlyFloor());
    d.Step(7.6f);
    ASSERT_TRUE(d.Settle());
    const size_t first = d.Occupied().at(0);
    ASSERT_TRUE(d.TapButton("BtnPause"));
    d.TapButton("BtnPause");
    ASSERT_TRUE(d.WaitForPanel("PauseWindow"));
    EXPECT_EQ(d.World().GetClock().TimeScale(), 0);
    // The window's appearance plays in real time while the game stands still.
    engine::SceneObject* panel = d.Root("PauseWindow")->FindPath("Panel");
    EXPECT_LT(panel->localScale.x, 1.0f);
    d.Step(0.5f);
    EXPECT_FLOAT_EQ(panel->localScale.x, 1.0f);
    const double time = d.World().GetClock().Time();
    d.Step(2.0f);
    EXPECT_EQ(d.World().GetClock().Time(), time);
    EXPECT_FALSE(d.TapPosition(first));  // the window takes the tap
    EXPECT_FALSE(d.Board().TilesOpenAllowed());

    ASSERT_TRUE(d.TapIn("PauseWindow", "Panel/BtnResume"));
    d.TapIn("PauseWindow", "Panel/BtnResume");
    d.Step(1.0f / 60);
    EXPECT_FALSE(d.PanelOpen("PauseWindow"));
    EXPECT_EQ(d.World().GetClock().TimeScale(), 1);
    EXPECT_FALSE(d.Board().TilesOpenAllowed());  // not yet: the tap that resumed is still about
    d.Step(0.25f);
    EXPECT_TRUE(d.Board().TilesOpenAllowed());
    EXPECT_TRUE(d.Open(first));
    EXPECT_TRUE(d.CardAt(first)->isOpen);

    // The back key pauses over the bare board, and resumes.
    d.BackKey();
    ASSERT_TRUE(d.WaitForPanel("PauseWindow"));
    d.BackKey();
    d.Step(1.0f / 60);
    EXPECT_FALSE(d.PanelOpen("PauseWindow"));

    // Settings over the pause window, then home: time runs again for the menu.
    d.BackKey();
    ASSERT_TRUE(d.WaitForPanel("PauseWindow"));
    ASSERT_TRUE(d.TapIn("PauseWindow", "Panel/BtnSettings"));
    ASSERT_TRUE(d.WaitForPanel("SettingsWindow"));
    d.BackKey();
    d.Step(0.3f);  // it folds away first
    EXPECT_FALSE(d.PanelOpen("SettingsWindow"));
    EXPECT_TRUE(d.PanelOpen("PauseWindow"));
    ASSERT_TRUE(d.TapIn("PauseWindow", "Panel/BtnHome"));
    EXPECT_EQ(d.World().GetClock().TimeScale(), 1);
    EXPECT_FALSE(d.Logged("level_1_dungeon_1_lost"));
}

}  // namespace
