// Whole floors played through taps on the real game scene: the deal, opening limits, fights,
// chests, traps and their timed effects, merging, the boss, the win and the loss.
#include <gtest/gtest.h>

#include "engine/services/MemoryPrefs.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/Text.h"
#include "game/board/TileHandler.h"
#include "game/board/TrapWindowController.h"
#include "game/inventory/InventoryItemData.h"
#include "game/level/EffectManager.h"
#include "game/localization/LanguageHelper.h"
#include "game/progression/MoneyManager.h"
#include "game/progression/WeaponModel.h"
#include "game/scenarios/FloorDriver.h"
#include "game/services/AdsHelper.h"

namespace {

using scenario::FixtureCards;
using scenario::FloorDriver;

// The start-of-floor shuffle of a fixture floor (one pass of 0.3 s) after the deal: 5 + 2 + 0.3
// seconds, then the last flips.
constexpr float kStartShuffle = 7.3f;

class FloorPlayTest : public ::testing::Test {
protected:
    // The first face-down card of the given kind, by board order.
    static std::optional<size_t> FirstOf(FloorDriver& d, game::TileType kind) {
        for (size_t i : d.Occupied()) {
            game::Tile* t = d.CardAt(i);
            if (!t->isOpen && t->GetTileModel()->TileData()->TileType() == kind) {
                return i;
            }
        }
        return std::nullopt;
    }
    // Opens two chests and applies both, closing their windows: one whole turn.
    static void PlayChestTurn(FloorDriver& d) {
        const auto a = FirstOf(d, game::TileType::Chest);
        ASSERT_TRUE(a);
        ASSERT_TRUE(d.Open(*a));
        const auto b = FirstOf(d, game::TileType::Chest);
        ASSERT_TRUE(b);
        ASSERT_TRUE(d.Open(*b));
        for (size_t at : {*a, *b}) {
            ASSERT_TRUE(d.TapPosition(at));
            ASSERT_TRUE(d.TakeLoot());

            d.Step(0.1f);
        }
        ASSERT_TRUE(d.Settle());
    }

    FixtureCards cards;
    // A floor of `monsters` rats (health 1, attack `attack`) that always drop a coin heap of
    // `coins` (least, most).
    game::Level& RatsWithCoins(int monsters, int attack, std::pair<int, int> coins) {
        game::Level& floor = cards.Floor();
        floor.monstersCount = monsters;
        auto* rat = const_cast<game::MonsterData*>(cards.Monster("Rat", 1, attack));
        coinItem.ItemName = "Coin";
        coinItem.itemType = game::InventoryItemType::Coin;
        rat->datas.push_back(
            {game::PileItemType::Coin, {100, 100}, {coins.first, coins.second}, &coinItem});
        floor.monsterDatas = {rat};
        return floor;
    }
    game::InventoryItemData coinItem;
};

TEST_F(FloorPlayTest, DealFillsTheFirstFreePositionsAndOverflowsIntoTheDeck) {
    game::Level& floor = cards.Floor();
    floor.monstersCount = 14;
    floor.monsterDatas = {cards.Monster("Rat", 2, 1)};
    floor.bossData = cards.Monster("King", 5, 1, nullptr, true);
    FloorDriver d(0, 0, 1, &floor);

    EXPECT_EQ(d.DeckCounter(), "x14");  // 14 dealt so far minus the first, plus the boss
    d.Step(1.2f);                       // cards at 0, 0.5 and 1.0 s
    EXPECT_EQ(d.Occupied(), (std::vector<size_t>{0, 1, 2}));
    EXPECT_TRUE(d.BoardIsSound());
    d.Step(6.0f);
    EXPECT_EQ(d.Occupied().size(), 12u);
    EXPECT_EQ(d.Board().tilesToSpawn.size(), 2u);
    EXPECT_EQ(d.DeckCounter(), "x3");  // the two left over and the boss waiting
    EXPECT_TRUE(d.BoardIsSound());
    // No card can be opened before the start shuffle has ended.
    EXPECT_FALSE(d.Board().TilesOpenAllowed());
    ASSERT_TRUE(d.Settle());
    EXPECT_TRUE(d.Board().TilesOpenAllowed());
    EXPECT_TRUE(d.BoardIsSound());
}

// Three passes of 0.3 s: the start-of-floor shuffle ends 7.9 s after the deal began, a turn's
// shuffle 2.9 s after it began.
TEST_F(FloorPlayTest, ShufflesLastTheirPassesAfterTheShowing) {
    game::Level& floor = cards.Floor();
    floor.chests = 6;
    floor.chestsDatas = {cards.Chest("Box")};
    floor.shuffleCount = 3;
    floor.shuffleSpeed = 0.3f;
    // The floor's start is the frame its level manager started: count from the clock.
    FloorDriver d(0, 0, 1, &floor);
    const float dealt = d.World().GetClock().Time() - 1.0f / 60;  // the frame before it saw it
    ASSERT_TRUE(d.World().StepUntil([&] { return !d.Board().IsShuffeling(); }, 1000));
    EXPECT_NEAR(d.World().GetClock().Time() - dealt, 7.9f, 0.08f);
    EXPECT_TRUE(d.Board().TilesOpenAllowed());
    EXPECT_TRUE(d.BoardIsSound());
    d.Board().StartTurnShuffle();
    EXPECT_FALSE(d.Board().TilesOpenAllowed());
    // A window opened and closed over the shuffle does not let taps into it.
    d.Board().LockTiles(true);
    d.Board().LockTiles(false);
    EXPECT_FALSE(d.Board().TilesOpenAllowed());
    const float began = d.World().GetClock().Time();
    ASSERT_TRUE(d.World().StepUntil([&] { return !d.Board().IsShuffeling(); }, 1000));
    // Each wait ends on the first frame past it: a few frames of slack.
    EXPECT_NEAR(d.World().GetClock().Time() - began, 2.9f, 0.08f);
    EXPECT_TRUE(d.BoardIsSound());
}

TEST_F(FloorPlayTest, TwoOpeningsPerTurnAndTheFirstWaitsForTheSecond) {
    game::Level& floor = cards.Floor();
    floor.chests = 5;
    floor.chestsDatas = {cards.Chest("Box")};
    FloorDriver d(0, 0, 1, &floor);
    d.Step(kStartShuffle);
    ASSERT_TRUE(d.Settle());
    const std::vector<size_t> at = d.Occupied();
    ASSERT_EQ(at.size(), 5u);

    ASSERT_TRUE(d.Open(at[0]));
    game::Tile& first = *d.CardAt(at[0]);
    EXPECT_TRUE(first.isOpen);
    EXPECT_FALSE(d.Board().CanApply(first));  // one more card first
    EXPECT_TRUE(d.Board().TilesOpenAllowed());
    EXPECT_TRUE(d.TapPosition(at[0]));  // a tap on it shows the hint and applies nothing
    EXPECT_FALSE(d.WindowOpen());

    ASSERT_TRUE(d.Open(at[1]));
    EXPECT_TRUE(d.Board().CanApply(first));
    EXPECT_TRUE(d.Board().CanApply(*d.CardAt(at[1])));
    EXPECT_FALSE(d.Board().TilesOpenAllowed());
    EXPECT_EQ(d.Turns().openedTiles, 2);

    ASSERT_TRUE(d.Open(at[2]));  // a third opening is refused
    EXPECT_FALSE(d.CardAt(at[2])->isOpen);
    EXPECT_EQ(d.Turns().openedTiles, 2);
    EXPECT_TRUE(d.BoardIsSound());
}

TEST_F(FloorPlayTest, ApplyingTwoCardsEndsTheTurnRefillsAndShuffles) {
    game::Level& floor = cards.Floor();
    floor.chests = 14;
    floor.chestsDatas = {cards.Chest("Box")};
    FloorDriver d(0, 0, 1, &floor);
    d.Step(kStartShuffle + 1);
    ASSERT_TRUE(d.Settle());
    EXPECT_EQ(d.DeckCounter(), "x2");

    PlayChestTurn(d);
    EXPECT_EQ(d.Occupied().size(), 12u);  // both freed positions dealt again
    EXPECT_EQ(d.DeckCounter(), "x0");
    EXPECT_EQ(d.Turns().openedTiles, 0);
    EXPECT_EQ(d.Turns().appliedTiles, 0);
    EXPECT_TRUE(d.Board().TilesOpenAllowed());
    EXPECT_TRUE(d.BoardIsSound());
    for (size_t i : d.Occupied()) {
        EXPECT_FALSE(d.CardAt(i)->isOpen) << i;
    }
}

TEST_F(FloorPlayTest, FightsGoInExchangesAndTheMonsterStrikesFirst) {
    game::Level& floor = cards.Floor();
    floor.monstersCount = 1;
    floor.chests = 1;
    floor.chestsDatas = {cards.Chest("Box")};
    // A monster that takes two blows of the hero's attack.
    float attack = 0;
    float health = 0;
    {
        FloorDriver probe(0, 0, 1, &floor);  // reads the hero's numbers
        attack = probe.Hero().attackDamage;
        health = probe.Hero().health;
    }
    floor.monsterDatas = {cards.Monster("Ogre", attack + 1, 2)};
    FloorDriver d(0, 0, 1, &floor);
    d.Step(kStartShuffle);
    ASSERT_TRUE(d.Settle());
    const auto monster = FirstOf(d, game::TileType::Monster);
    const auto chest = FirstOf(d, game::TileType::Chest);
    ASSERT_TRUE(monster && chest);
    ASSERT_TRUE(d.Open(*monster));
    ASSERT_TRUE(d.Open(*chest));

    ASSERT_TRUE(d.TapPosition(*monster));
    auto* model = dynamic_cast<game::MonsterModel*>(d.CardAt(*monster)->GetTileModel());
    EXPECT_EQ(model->health, 1);
    EXPECT_EQ(d.Hero().health, health - 2);
    EXPECT_EQ(d.Hero().healthText->GetText(),
              engine::FormatNumber(health - 2) + "/" + engine::FormatNumber(health));
    d.Step(0.3f);
    ASSERT_TRUE(d.TapPosition(*monster));  // still open and usable
    EXPECT_EQ(d.CardAt(*monster), nullptr);
    EXPECT_EQ(d.Hero().health, health - 4);
    EXPECT_TRUE(d.BoardIsSound());
}

// A blow that takes exactly the monster's health kills it; one that leaves any health does not.
TEST_F(FloorPlayTest, ABlowKillsExactlyWhenItTakesTheLastHealth) {
    float attack = 0;
    {
        game::Level& probeFloor = cards.Floor();
        probeFloor.chests = 2;
        probeFloor.chestsDatas = {cards.Chest("Box")};
        FloorDriver probe(0, 0, 1, &probeFloor);
        attack = probe.Hero().attackDamage;
    }
    struct Case {
        float health;
        bool killed;
    };
    for (const Case c : {Case{attack, true}, Case{attack + 0.5f, false}}) {
        SCOPED_TRACE(testing::Message() << "monster health " << c.health);
        FixtureCards local;
        game::Level& floor = local.Floor();
        floor.monstersCount = 1;
        floor.monsterDatas = {local.Monster("Ogre", c.health, 1)};
        floor.chests = 1;
        floor.chestsDatas = {local.Chest("Box")};
        FloorDriver d(0, 0, 1, &floor);
        d.Step(kStartShuffle);
        ASSERT_TRUE(d.Settle());
        const auto monster = FirstOf(d, game::TileType::Monster);
        ASSERT_TRUE(d.Open(*monster));
        ASSERT_TRUE(d.Open(*FirstOf(d, game::TileType::Chest)));
        ASSERT_TRUE(d.TapPosition(*monster));
        EXPECT_EQ(d.CardAt(*monster) == nullptr, c.killed);
        EXPECT_EQ(d.Turns().appliedTiles, c.killed ? 1 : 0);
    }
}

TEST_F(FloorPlayTest, AHeroKilledMidFightLosesTheFloorAndTheMonsterKeepsItsHealth) {
    game::Level& floor = cards.Floor();
    floor.monstersCount = 2;
    floor.monsterDatas = {cards.Monster("Dragon", 50, 100)};
    FloorDriver d(0, 3, 1, &floor);
    d.Step(kStartShuffle);
    ASSERT_TRUE(d.Settle());
    const std::vector<size_t> at = d.Occupied();
    ASSERT_TRUE(d.Open(at[0]));
    ASSERT_TRUE(d.Open(at[1]));
    const int flushes = static_cast<engine::MemoryPrefs&>(d.Prefs()).Flushes();
    ASSERT_TRUE(d.TapPosition(at[0]));
    EXPECT_TRUE(d.Hero().isDead);
    // The loss is a save point: the store is synced.
    EXPECT_GT(static_cast<engine::MemoryPrefs&>(d.Prefs()).Flushes(), flushes);
    EXPECT_EQ(d.Hero().health, 0);
    EXPECT_EQ(d.Hero().healthText->GetText().substr(0, 2), "0/");
    EXPECT_EQ(dynamic_cast<game::MonsterModel*>(d.CardAt(at[0])->GetTileModel())->health, 50);
    ASSERT_TRUE(d.WaitForPanel("LosePanel"));
    EXPECT_EQ(d.Level().GetState(), game::LevelManager::State::Lost);
    EXPECT_EQ(d.World().GetClock().TimeScale(), 0);
    // Taps under the lose panel reach nothing.
    EXPECT_FALSE(d.TapPosition(at[1]));
    // Replay plays the same floor again.
    ASSERT_TRUE(d.TapIn("LosePanel", "Panel/BtnReplay"));
    ASSERT_TRUE(d.WaitForFloor());
    EXPECT_EQ(d.Prefs().GetInt("Currnet level", -1), 3);
    EXPECT_FALSE(d.Hero().isDead);
}

TEST_F(FloorPlayTest, ALastCardWithABossBringsTheBossAndItsDeathWinsTheFloor) {
    game::Level& floor = cards.Floor();
    floor.chests = 1;
    floor.chestsDatas = {cards.Chest("Box")};
    floor.bossData = cards.Monster("Lich", 1, 1, nullptr, true, {"You will not leave!"});
    FloorDriver d(1, 2, 1, &floor);
    EXPECT_EQ(d.DeckCounter(), "x1");  // the boss counts before it appears
    d.Step(kStartShuffle);
    ASSERT_TRUE(d.Settle());
    const size_t chest = d.Occupied().at(0);
    ASSERT_TRUE(d.Open(chest));
    EXPECT_TRUE(d.Board().CanApply(*d.CardAt(chest)));  // a single card is usable at once
    // A poison still running ticks at the turn end that brings the boss.
    d.Turns().turnProperties.emplace_back(game::TurnPropertyType::Damage, 1.0f, 2, 0.0f);
    const float health = d.Hero().health;
    ASSERT_TRUE(d.TapPosition(chest));
    ASSERT_TRUE(d.TakeLoot());
    EXPECT_EQ(d.Hero().health, health - 1);

    // The entrance: at its place after 1 s, usable 3.3 s later, the spell block over 0.8 s on.
    d.Step(1.05f);
    game::Tile* boss = d.CardAt(4);
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(boss->GetBoss());
    EXPECT_EQ(d.DeckCounter(), "x0");
    EXPECT_FALSE(d.Board().CanApply(*boss));
    d.Step(3.35f);
    EXPECT_TRUE(d.Board().CanApply(*boss));
    EXPECT_EQ(d.Turns().maxOpenedCardsPerTurn, 1);
    EXPECT_EQ(d.Turns().maxAppliedCardsPerTurn, 1);
    d.Step(0.9f);
    ASSERT_FALSE(d.Board().IsBusy());
    // A boss always speaks when it has entered.
    ASSERT_TRUE(boss->speechContainer->Owner().ActiveSelf());
    EXPECT_EQ(boss->speechContainer->text->GetText(), "You will not leave!");

    ASSERT_TRUE(d.TapPosition(4));
    EXPECT_EQ(d.Board().bossModel, nullptr);
    ASSERT_TRUE(d.TapPosition(4));  // a second blow on the dying boss does nothing
    // The death glow shines until the shake is half over, 1.5 s, and stops there.
    game::EffectManager& fx = *game::EffectManager::Instance();
    d.Step(1.4f);
    EXPECT_TRUE(fx.BossDeathGlowShown());
    d.Step(0.2f);
    EXPECT_FALSE(fx.BossDeathGlowShown());
    d.Step(2.5f);
    EXPECT_FALSE(d.WindowOpen());  // the death sequence runs 4.2 s
    d.Step(0.3f);
    ASSERT_TRUE(d.WaitForPanel("WinPanel"));
    EXPECT_EQ(d.Level().GetState(), game::LevelManager::State::Won);
    EXPECT_EQ(d.Prefs().GetString("Dungeon_1_Level_3", ""), "Unlocked");

    ASSERT_TRUE(d.TapIn("WinPanel", "Panel/BtnNextLevel"));
    EXPECT_EQ(d.Prefs().GetInt("Current dungeon", -1), 1);
    EXPECT_EQ(d.Prefs().GetInt("Currnet level", -1), 3);
    ASSERT_TRUE(d.WaitForFloor());
}

// The last kill of a floor shows its loot over the end of the floor, taken first; the next floor
// starts with time running.
TEST_F(FloorPlayTest, ALastKillShowsItsLootBeforeTheWinAndTheNextFloorRuns) {
    game::Level& floor = RatsWithCoins(1, 1, {3, 3});
    FloorDriver d(0, 0, 1, &floor);
    d.Step(kStartShuffle);
    ASSERT_TRUE(d.Settle());
    const size_t at = d.Occupied().at(0);
    const int coins = game::MoneyManager::Instance()->GetCoinsAmount();
    ASSERT_TRUE(d.Open(at));
    ASSERT_TRUE(d.TapPosition(at));
    d.Step(1.0f / 60);
    ASSERT_TRUE(d.LootOpen());
    EXPECT_NE(d.Loot().descText->GetText().find("Rat"), std::string::npos);
    EXPECT_EQ(game::MoneyManager::Instance()->GetCoinsAmount(), coins + 3);
    // The loot lies over the end of the floor: a tap on the panel beneath does not reach it.
    EXPECT_FALSE(d.TapIn("WinPanel", "Panel/BtnNextLevel"));
    ASSERT_TRUE(d.TakeLoot());
    ASSERT_TRUE(d.WaitForPanel("WinPanel"));  // now the end of the floor
    EXPECT_EQ(d.Level().GetState(), game::LevelManager::State::Won);
    ASSERT_TRUE(d.TapIn("WinPanel", "Panel/BtnNextLevel"));
    ASSERT_TRUE(d.WaitForFloor());
    EXPECT_EQ(d.World().GetClock().TimeScale(), 1);
    d.Step(kStartShuffle);
    EXPECT_TRUE(d.Settle());
    EXPECT_EQ(d.Occupied().size(), 1u);
}

// A kill that finds loot plays the card's death before the loot window appears: the window is
// open at once (the game stands still, the board is locked) but shows only once the card has
// gone, and then takes its OK.
TEST_F(FloorPlayTest, AKilledCardDiesInSightBeforeItsLootAppears) {
    game::Level& floor = RatsWithCoins(2, 1, {3, 3});
    FloorDriver d(0, 0, 2, &floor);
    d.Step(kStartShuffle);
    ASSERT_TRUE(d.Settle());
    const std::vector<size_t> at = d.Occupied();
    ASSERT_TRUE(d.Open(at[0]));
    ASSERT_TRUE(d.Open(at[1]));
    ASSERT_TRUE(d.TapPosition(at[0]));
    d.Step(1.0f / 60);
    ASSERT_TRUE(d.LootOpen());
    const auto dying = [] {
        return game::EffectManager::Instance()->Owner().FindPath("CardDeath") != nullptr;
    };
    EXPECT_TRUE(dying()) << "the card's death plays";
    EXPECT_LT(d.Loot().Owner().localScale.x, 0.05f) << "the loot waits unseen";
    d.TapWindowButton("BtnOk");
    EXPECT_TRUE(d.LootOpen()) << "an unseen OK takes no tap";
    d.Step(game::EffectManager::kCardDeath + 0.3f);
    EXPECT_FALSE(dying());
    EXPECT_NEAR(d.Loot().Owner().localScale.x, 1.0f, 0.01f);
    ASSERT_TRUE(d.TakeLoot());
    EXPECT_FALSE(d.LootOpen());
}

// A card past the turn's two openings shakes and stays shut; a card during a shuffle, when no
// opening is spent, is ignored without a shake.
TEST_F(FloorPlayTest, ACardPastTheTurnsOpeningsShakesAndStaysShut) {
    FloorDriver d(0, 2, 5);
    d.Step(1.0f);  // mid-shuffle
    ASSERT_TRUE(d.Board().IsShuffeling());
    game::Tile* early = d.CardAt(d.Occupied().at(0));
    d.TapCard(*early);
    d.Step(1.0f / 60);
    EXPECT_EQ(early->EffectsRoot().localRotation.z, 0.0f);
    d.Step(7.0f);
    ASSERT_TRUE(d.Settle());
    const std::vector<size_t> at = d.Occupied();
    ASSERT_GE(at.size(), 3u);
    ASSERT_TRUE(d.Open(at[0]));
    ASSERT_TRUE(d.Open(at[1]));
    game::Tile* third = d.CardAt(at[2]);
    ASSERT_TRUE(d.TapCard(*third));
    d.Step(1.0f / 60);
    EXPECT_NE(third->EffectsRoot().localRotation.z, 0.0f) << "it shakes";
    EXPECT_FALSE(third->isOpen);
    EXPECT_EQ(d.Turns().openedTiles, 2);
}

// Coins found in a range are drawn once: the loot window's line and the purse agree.
TEST_F(FloorPlayTest, CoinLootOfARangePaysWhatTheLootWindowShows) {
    game::Level& floor = RatsWithCoins(1, 0, {2, 60});
    FloorDriver d(0, 0, 5, &floor);
    d.Step(kStartShuffle);
    ASSERT_TRUE(d.Settle());
    const size_t at = d.Occupied().at(0);
    const int coins = game::MoneyManager::Instance()->GetCoinsAmount();
    ASSERT_TRUE(d.Open(at));
    ASSERT_TRUE(d.TapPosition(at));
    d.Step(1.0f / 60);
    ASSERT_TRUE(d.LootOpen());
    const auto& cells = d.Loot().itemsContainer->Children();
    ASSERT_EQ(cells.size(), 1u);
    const std::string line = cells[0]->FindPath("Text")->GetComponent<engine::Text>()->GetText();
    const int gained = game::MoneyManager::Instance()->GetCoinsAmount() - coins;
    EXPECT_GE(gained, 2);
    // The amount is the line's last number ("Coin, x17").
    const size_t end = line.find_last_of("0123456789");
    ASSERT_NE(end, std::string::npos) << line;
    const size_t begin = line.find_last_not_of("0123456789", end) + 1;
    EXPECT_EQ(line.substr(begin, end + 1 - begin), std::to_string(gained)) << line;
}

// A floor that deals no card does not wait for ever: after its first shuffle the boss enters, or
// without one the floor is won.
TEST_F(FloorPlayTest, AFloorWithoutCardsGoesStraightToItsBossOrItsWin) {
    game::Level& withBoss = cards.Floor();
    withBoss.bossData = cards.Monster("Lich", 1, 1, nullptr, true);
    {
        FloorDriver d(0, 0, 1, &withBoss);
        EXPECT_EQ(d.DeckCounter(), "x1");
        d.Step(kStartShuffle + 1.2f);
        EXPECT_NE(d.CardAt(4), nullptr);
        EXPECT_EQ(d.DeckCounter(), "x0");
    }
    game::Level& empty = cards.Floor();
    FloorDriver d(0, 0, 1, &empty);
    d.Step(kStartShuffle + 0.2f);
    EXPECT_EQ(d.Level().GetState(), game::LevelManager::State::Won);
    EXPECT_TRUE(d.WaitForPanel("WinPanel"));
}

// A boss floor's page tells of the boss's fall: it is told when the boss falls, not as the floor
// starts, and the win panel waits until it has been read.
TEST_F(FloorPlayTest, ABossFloorTellsItsPageWhenTheBossFalls) {
    game::Level& floor = cards.Floor();
    floor.bossData = cards.Monster("Lich", 1, 1, nullptr, true);
    floor.assignedChapter = 1;
    floor.chapterTextNumber = 5;
    FloorDriver d(0, 0, 1, &floor);
    EXPECT_TRUE(d.storyLines.empty()) << "told before the boss was fought";
    d.Step(kStartShuffle + 1.2f);
    ASSERT_TRUE(
        d.World().StepUntil([&] { return d.CardAt(4) && d.Board().CanApply(*d.CardAt(4)); }, 600));
    ASSERT_TRUE(d.TapPosition(4));
    ASSERT_TRUE(d.World().StepUntil([&] { return d.StoryOpen(); }, 600))
        << "no page at the boss's fall";
    EXPECT_EQ(d.Story().speech,
              game::LanguageHelper::Instance()->story.chapters[1].chapterText[5].text);
    EXPECT_FALSE(d.PanelOpen("WinPanel"));
    d.Story().Skip();
    ASSERT_TRUE(d.WaitForPanel("WinPanel"));
}

TEST_F(FloorPlayTest, WinningTheLastFloorOfADungeonOpensTheNextDungeon) {
    game::Level& floor = cards.Floor();
    floor.chests = 1;
    floor.lastFloor = true;
    floor.chestsDatas = {cards.Chest("Box")};
    FloorDriver d(0, 0, 1, &floor);
    d.Step(kStartShuffle);
    ASSERT_TRUE(d.Settle());
    const size_t chest = d.Occupied().at(0);
    ASSERT_TRUE(d.Open(chest));
    ASSERT_TRUE(d.TapPosition(chest));
    ASSERT_TRUE(d.TakeLoot());
    d.Step(0.1f);
    ASSERT_TRUE(d.WaitForPanel("WinPanel"));
    EXPECT_EQ(d.Prefs().GetString("Dungeon_1", ""), "Unlocked");
    EXPECT_EQ(d.Prefs().GetString("Dungeon_1_Level_0", ""), "Unlocked");
    ASSERT_TRUE(d.TapIn("WinPanel", "Panel/BtnNextLevel"));
    EXPECT_EQ(d.Prefs().GetInt("Current dungeon", -1), 1);
    EXPECT_EQ(d.Prefs().GetInt("Currnet level", -1), 0);
}

// A floor started straight away (--floor) opens every dungeon and floor before it, as if they had
// been won, so level select offers what the saved floor points at; nothing after it opens.
TEST_F(FloorPlayTest, StartingOnAFloorOpensTheDungeonsAndFloorsItSkips) {
    FloorDriver d(2, 3);
    const std::vector<std::pair<std::string, bool>> keys = {
        {"Dungeon_0", true},          {"Dungeon_0_Level_9", true},  {"Dungeon_1", true},
        {"Dungeon_1_Level_0", true},  {"Dungeon_1_Level_9", true},  {"Dungeon_2", true},
        {"Dungeon_2_Level_3", true},  {"Dungeon_2_Level_4", false}, {"Dungeon_3", false},
        {"Dungeon_1_Level_10", false}};
    for (const auto& [key, open] : keys) {
        EXPECT_EQ(d.Prefs().HasKey(key), open) << key;
    }
}

// A damaged saved dungeon plays the first dungeon, and the win opens, and the next floor saves,
// a floor of that dungeon, each in one saved change with its floor.
TEST_F(FloorPlayTest, ADamagedDungeonIndexPlaysAndSavesTheFirstDungeon) {
    game::Level& empty = cards.Floor();
    for (const int dungeon : {-5, 7}) {
        SCOPED_TRACE(dungeon);
        FloorDriver d(dungeon, 1, 1, &empty);
        EXPECT_EQ(d.Level().currentDungeon, 0);
        d.Step(kStartShuffle + 0.2f);
        ASSERT_TRUE(d.WaitForPanel("WinPanel"));
        EXPECT_TRUE(d.Prefs().HasKey("Dungeon_0_Level_2"));
        EXPECT_FALSE(d.Prefs().HasKey("Dungeon_" + std::to_string(dungeon) + "_Level_2"));
        const int commits = d.Store().Commits();
        ASSERT_TRUE(d.TapIn("WinPanel", "Panel/BtnNextLevel"));
        EXPECT_EQ(d.Store().Commits(), commits + 1);
        EXPECT_EQ(d.Prefs().GetInt("Current dungeon", -1), 0);
        EXPECT_EQ(d.Prefs().GetInt("Currnet level", -1), 2);
    }
}

TEST_F(FloorPlayTest, TwoCardsWithOneMergeResultMergeIntoTheDeckAndEndTheTurn) {
    game::Level& floor = cards.Floor();
    const game::MonsterData* result = cards.Monster("Giant", 9, 3);
    floor.monstersCount = 6;
    floor.monsterDatas = {cards.Monster("Goblin", 2, 1, result),
                          cards.Monster("Orc", 3, 1, result)};
    FloorDriver d(0, 0, 1, &floor);
    d.Step(kStartShuffle);
    ASSERT_TRUE(d.Settle());
    const std::vector<size_t> at = d.Occupied();
    ASSERT_EQ(at.size(), 6u);
    ASSERT_TRUE(d.Open(at[0]));
    ASSERT_TRUE(d.Open(at[1]));
    // 1.5 s after the second flip the pair is gone and the merged card is in the deck.
    d.Step(1.5f);
    EXPECT_EQ(d.Occupied().size(), 4u);
    EXPECT_EQ(d.DeckCounter(), "x1");
    ASSERT_EQ(d.Board().tilesToSpawn.size(), 1u);
    EXPECT_EQ(d.Board().tilesToSpawn[0]->TileData(), result);
    EXPECT_TRUE(d.BoardIsSound());
    // At 2.5 s the turn ends: the merged card is dealt into a freed position.
    d.Step(1.0f);
    EXPECT_EQ(d.Occupied().size(), 5u);
    EXPECT_EQ(d.DeckCounter(), "x0");
    EXPECT_EQ(d.Turns().openedTiles, 0);
    ASSERT_TRUE(d.Settle());
    EXPECT_TRUE(d.BoardIsSound());
}

TEST_F(FloorPlayTest, CardsOfOneKindWithDifferentMergeResultsStayApart) {
    game::Level& floor = cards.Floor();
    floor.monstersCount = 4;
    floor.monsterDatas = {cards.Monster("Goblin", 2, 1, cards.Monster("A", 1, 1)),
                          cards.Monster("Orc", 3, 1, cards.Monster("B", 1, 1))};
    FloorDriver d(0, 0, 1, &floor);
    d.Step(kStartShuffle);
    ASSERT_TRUE(d.Settle());
    const std::vector<size_t> at = d.Occupied();
    ASSERT_TRUE(d.Open(at[0]));
    ASSERT_TRUE(d.Open(at[1]));
    d.Step(2);
    EXPECT_EQ(d.Occupied().size(), 4u);
    EXPECT_TRUE(d.Board().CanApply(*d.CardAt(at[0])));
    EXPECT_TRUE(d.Board().CanApply(*d.CardAt(at[1])));
}

// The evasion roll at its bounds: a chance of 100 always dodges, 0 dodges only on a draw of 0.
TEST_F(FloorPlayTest, TheTrapWindowsEvasionRollAtItsBounds) {
    struct Case {
        float chance;
        float draw;
        bool dodged;
    };
    for (const Case c : {Case{100, 1.0f, true}, Case{0, 0.0f, true}, Case{0, 0.01f, false}}) {
        SCOPED_TRACE(testing::Message() << "chance " << c.chance << " draw " << c.draw);
        FixtureCards local;
        game::Level& floor = local.Floor();
        floor.traps = 1;
        floor.chests = 1;
        floor.chestsDatas = {local.Chest("Box")};
        floor.trapsDatas = {
            local.Trap("Darts", game::TrapName::PressureTrap, {{"Damage", 3}}, c.chance, c.chance)};
        FloorDriver d(0, 0, 1, &floor);
        d.Step(kStartShuffle);
        ASSERT_TRUE(d.Settle());
        const auto trap = FirstOf(d, game::TileType::Trap);
        const auto chest = FirstOf(d, game::TileType::Chest);
        ASSERT_TRUE(d.Open(*trap));
        ASSERT_TRUE(d.Open(*chest));
        const float health = d.Hero().health;
        ASSERT_TRUE(d.TapPosition(*trap));
        ASSERT_TRUE(d.WindowOpen());
        EXPECT_NE(d.Window().Body().find("A trap: 3"), std::string::npos);
        d.Random().QueueFloat(c.draw);
        ASSERT_TRUE(d.TapButton("WindowButton0"));  // try to avoid
        EXPECT_EQ(d.Hero().health, c.dodged ? health : health - 3);
        EXPECT_EQ(d.CardAt(*trap), nullptr);  // gone as applied either way
        EXPECT_EQ(d.Turns().appliedTiles, 1);
        EXPECT_EQ(d.World().GetClock().TimeScale(), 1);
        EXPECT_TRUE(d.BoardIsSound());
    }
}

// The agility potion raises the chance by 10 for 50 coins; the next would be paid by an advert,
// which is not offered yet, so the button rests.
TEST_F(FloorPlayTest, TheAgilityPotionRaisesTheChanceForCoins) {
    game::Level& floor = cards.Floor();
    floor.traps = 1;
    floor.chests = 1;
    floor.chestsDatas = {cards.Chest("Box")};
    floor.trapsDatas = {cards.Trap("Darts", game::TrapName::PressureTrap, {{"Damage", 3}}, 20, 20)};
    FloorDriver d(0, 0, 1, &floor);
    game::MoneyManager::Instance()->ChangeCoins(120 -
                                                game::MoneyManager::Instance()->GetCoinsAmount());
    d.Step(kStartShuffle);
    ASSERT_TRUE(d.Settle());
    const auto trap = FirstOf(d, game::TileType::Trap);
    ASSERT_TRUE(d.Open(*trap));
    ASSERT_TRUE(d.Open(*FirstOf(d, game::TileType::Chest)));
    ASSERT_TRUE(d.TapPosition(*trap));
    EXPECT_NE(d.Window().Body().find("20%"), std::string::npos);
    ASSERT_TRUE(d.TapButton("WindowButton2"));
    EXPECT_TRUE(d.WindowOpen());  // the potion keeps the window open
    EXPECT_NE(d.Window().Body().find("30%"), std::string::npos);
    EXPECT_EQ(game::MoneyManager::Instance()->GetCoinsAmount(), 70);
    d.TapButton("WindowButton2");  // the second potion is an advert's: no coins taken
    EXPECT_EQ(game::MoneyManager::Instance()->GetCoinsAmount(), 70);
    EXPECT_NE(d.Window().Body().find("30%"), std::string::npos);
    d.Random().QueueFloat(0.3f);  // exactly the chance: dodged
    ASSERT_TRUE(d.TapButton("WindowButton0"));
    EXPECT_FALSE(d.WindowOpen());
    EXPECT_EQ(d.Hero().health, d.Hero().maxHealth);
}

// The potion at its bounds: exactly its price in coins buys it with coins; a potion that brings
// the chance to 100 % leaves nothing more to buy, so the button rests.
TEST_F(FloorPlayTest, TheAgilityPotionAtItsBounds) {
    struct Case {
        int coins;
        float chance;
        const char* shown;
        int coinsLeft;
        bool moreOnOffer;
    };
    for (const Case c : {Case{50, 20, "30%", 0, true}, Case{200, 90, "100%", 150, false}}) {
        SCOPED_TRACE(testing::Message() << c.coins << " coins at " << c.chance << " %");
        FixtureCards local;
        game::Level& floor = local.Floor();
        floor.traps = 1;
        floor.chests = 1;
        floor.chestsDatas = {local.Chest("Box")};
        floor.trapsDatas = {
            local.Trap("Darts", game::TrapName::PressureTrap, {{"Damage", 3}}, c.chance, c.chance)};
        FloorDriver d(0, 0, 1, &floor);
        auto& money = *game::MoneyManager::Instance();
        money.ChangeCoins(c.coins - money.GetCoinsAmount());
        d.Step(kStartShuffle);
        ASSERT_TRUE(d.Settle());
        const auto trap = FirstOf(d, game::TileType::Trap);
        ASSERT_TRUE(d.Open(*trap));
        ASSERT_TRUE(d.Open(*FirstOf(d, game::TileType::Chest)));
        ASSERT_TRUE(d.TapPosition(*trap));
        ASSERT_TRUE(d.TapButton("WindowButton2"));
        EXPECT_NE(d.Window().Body().find(c.shown), std::string::npos) << d.Window().Body();
        EXPECT_EQ(money.GetCoinsAmount(), c.coinsLeft);
        EXPECT_EQ(d.Window().buttons[2]->interactable, c.moreOnOffer);
        if (!c.moreOnOffer) {
            d.TapButton("WindowButton2");  // buys nothing and asks for no advert
            EXPECT_EQ(money.GetCoinsAmount(), c.coinsLeft);
            EXPECT_FALSE(game::AdsHelper::Instance() &&
                         game::AdsHelper::Instance()->AdvertOnScreen());
        }
    }
}

// The timed traps at turn ends: a slime lowers the maximum health (cutting the health down to
// it) and gives the maximum back at its last turn end; a lifting loop takes the weapon's damage
// and gives it back at its last turn end.
TEST_F(FloorPlayTest, TimedTrapsChangeTheHeroUntilTheirLastTurnEnd) {
    struct Case {
        const char* name;
        game::TrapName rule;
        std::vector<game::TrapAffectData> affects;
    };
    const std::vector<Case> cases = {
        {"slime", game::TrapName::Slime, {{"MaxHealth", -3}, {"Turns", 2}}},
        {"lifting loop", game::TrapName::LiftingLoop, {{"Turns", 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixtureCards local;
        game::Level& floor = local.Floor();
        floor.traps = 1;
        floor.chests = 7;
        floor.chestsDatas = {local.Chest("Box")};
        floor.trapsDatas = {local.Trap("Trap", c.rule, c.affects, 0, 0)};
        FloorDriver d(0, 0, 1, &floor);
        d.Step(kStartShuffle);
        ASSERT_TRUE(d.Settle());
        const float maxHealth = d.Hero().maxHealth;
        const float attack = d.Hero().attackDamage;
        const float weapon = d.Hero().weapon ? d.Hero().weapon->WeaponDamage() : 0;
        ASSERT_GT(weapon, 0);
        const auto trap = FirstOf(d, game::TileType::Trap);
        ASSERT_TRUE(d.Open(*trap));
        const auto chest = FirstOf(d, game::TileType::Chest);
        ASSERT_TRUE(d.Open(*chest));
        ASSERT_TRUE(d.TapPosition(*trap));
        ASSERT_TRUE(d.TapButton("WindowButton1"));  // take it
        const bool slime = c.rule == game::TrapName::Slime;
        // At once.
        EXPECT_EQ(d.Hero().maxHealth, slime ? maxHealth - 3 : maxHealth);
        EXPECT_EQ(d.Hero().health, slime ? maxHealth - 3 : maxHealth);
        EXPECT_EQ(d.Hero().attackDamage, slime ? attack : attack - weapon);
        ASSERT_TRUE(d.TapPosition(*chest));
        ASSERT_TRUE(d.TakeLoot());  // the first turn end: still in force
        ASSERT_TRUE(d.Settle());
        EXPECT_EQ(d.Hero().maxHealth, slime ? maxHealth - 3 : maxHealth);
        EXPECT_EQ(d.Hero().attackDamage, slime ? attack : attack - weapon);
        PlayChestTurn(d);  // the second: over
        EXPECT_EQ(d.Hero().maxHealth, maxHealth);
        EXPECT_EQ(d.Hero().health, slime ? maxHealth - 3 : maxHealth);  // health is not given back
        EXPECT_EQ(d.Hero().attackDamage, attack);
        EXPECT_TRUE(d.Turns().turnProperties.empty());
    }
}

TEST(TrapWindowText, ChanceIsShownWithAtMostTwoDecimals) {
    EXPECT_EQ(game::TrapWindowController::ChanceText(45.678f), "45.68%");
    EXPECT_EQ(game::TrapWindowController::ChanceText(0.5f), ".5%");
}

// A snare of 2 over 3 turns: 2 at once, nothing at the first turn end, 2 at the second and third.
TEST_F(FloorPlayTest, ASnareHurtsAtOnceThenAtTheSecondAndThirdTurnEnds) {
    game::Level& floor = cards.Floor();
    floor.traps = 1;
    floor.chests = 7;
    floor.chestsDatas = {cards.Chest("Box")};
    floor.trapsDatas = {
        cards.Trap("Snare", game::TrapName::Snare, {{"Damage", 2}, {"Turns", 3}}, 0, 0)};
    FloorDriver d(0, 0, 1, &floor);
    d.Step(kStartShuffle);
    ASSERT_TRUE(d.Settle());
    const float health = d.Hero().health;
    const auto trap = FirstOf(d, game::TileType::Trap);
    ASSERT_TRUE(d.Open(*trap));
    const auto chest = FirstOf(d, game::TileType::Chest);
    ASSERT_TRUE(d.Open(*chest));
    ASSERT_TRUE(d.TapPosition(*trap));
    ASSERT_TRUE(d.TapButton("WindowButton1"));  // take the hit
    EXPECT_EQ(d.Hero().health, health - 2);
    ASSERT_TRUE(d.TapPosition(*chest));
    ASSERT_TRUE(d.TakeLoot());  // the turn ends here: the first turn end
    EXPECT_EQ(d.Hero().health, health - 2);
    ASSERT_TRUE(d.Settle());
    PlayChestTurn(d);
    EXPECT_EQ(d.Hero().health, health - 4);
    PlayChestTurn(d);
    EXPECT_EQ(d.Hero().health, health - 6);
    EXPECT_TRUE(d.Turns().turnProperties.empty());
}

// A slime puddle taken waits for the next applied card, which is exchanged for one from the deck
// instead of being applied.
TEST_F(FloorPlayTest, ASlimePuddleExchangesTheNextCardForOneFromTheDeck) {
    game::Level& floor = cards.Floor();
    floor.traps = 1;
    floor.chests = 14;
    floor.chestsDatas = {cards.Chest("Box")};
    floor.trapsDatas = {cards.Trap("Puddle", game::TrapName::SlimePuddle, {}, 0, 0)};
    FloorDriver d(0, 0, 4, &floor);
    d.Step(kStartShuffle + 1.5f);
    ASSERT_TRUE(d.Settle());
    auto trap = FirstOf(d, game::TileType::Trap);
    if (!trap) {
        GTEST_SKIP() << "the trap stayed in the deck with this seed";
    }
    const auto chest = FirstOf(d, game::TileType::Chest);
    ASSERT_TRUE(d.Open(*trap));
    ASSERT_TRUE(d.Open(*chest));
    ASSERT_TRUE(d.TapPosition(*trap));
    ASSERT_TRUE(d.TapButton("WindowButton1"));  // take it: the puddle waits
    const std::string deck = d.DeckCounter();
    game::Tile* before = d.CardAt(*chest);
    ASSERT_TRUE(d.TapPosition(*chest));
    EXPECT_FALSE(d.WindowOpen());  // exchanged, not searched
    EXPECT_EQ(d.Turns().appliedTiles, 1);
    EXPECT_EQ(d.DeckCounter(), deck);
    EXPECT_TRUE(d.BoardIsSound());
    d.Step(1.1f);
    game::Tile* after = d.CardAt(*chest);
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    EXPECT_TRUE(after->isOpen);
    EXPECT_TRUE(d.Board().CanApply(*after));
    EXPECT_TRUE(d.Board().GetTileHandler()->trapsToApply.empty());
    EXPECT_TRUE(d.BoardIsSound());
    ASSERT_TRUE(d.PlayToEnd());
}

// A packaged floor: the real deck of the first floor of the first dungeon comes up and plays.
TEST_F(FloorPlayTest, APackagedFloorIsDealtFromItsDefinition) {
    FloorDriver d(0, 0, 7);
    const game::Level* level = d.Level().GetCurrentLevel();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->AssetName(), "D0_F0");
    // The tutorial told the whole prologue: the first floor tells no page.
    EXPECT_EQ(level->ChapterTextNumber(), -1);
    EXPECT_TRUE(d.storyLines.empty());
    d.Step(kStartShuffle + 2);
    ASSERT_TRUE(d.Settle());
    const int dealt =
        level->MonstersCount() + level->ChestsCount() + level->TrapsCount() + level->PilesCount();
    EXPECT_EQ(static_cast<int>(d.Occupied().size()), std::min(dealt, 12));
    EXPECT_EQ(d.Find("LevelNumber")->GetComponent<engine::WorldText>()->GetText(), "1");
    EXPECT_EQ(d.Find("FloorCaption")->GetComponent<engine::WorldText>()->GetText(),
              game::LanguageHelper::Instance()->labels.floor);
    EXPECT_LT(d.Find("FloorCaption")->localPosition.x, 0.0f) << "beside its number";
    EXPECT_TRUE(d.BoardIsSound());
}

}  // namespace
