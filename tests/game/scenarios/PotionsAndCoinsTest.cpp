// Heal and poison potions and coin heaps. No floor deals them from its counts; other parts of
// the game place them, so here the test lays such a card over a dealt one before opening it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/NumberFormat.h"
#include "game/progression/MoneyManager.h"
#include "game/scenarios/FloorDriver.h"

namespace {

using scenario::FixtureCards;
using scenario::FloorDriver;

class PotionsAndCoinsTest : public ::testing::Test {
protected:
    PotionsAndCoinsTest() {
        heal.tileType = game::TileType::Hill;
        heal.Name = "Heal";
        heal.health = 4;
        poison.tileType = game::TileType::Poison;
        poison.Name = "Poison";
        poison.damage = 1;
        poison.turnsCount = 3;
        coins.tileType = game::TileType::Coin;
        coins.Name = "Coins";
        game::Level& floor = cards.Floor();
        floor.chests = 12;
        floor.chestsDatas = {cards.Chest("Box")};
        level = &floor;
    }

    // The card at `index` becomes one made from `model`, face down.
    static void Lay(FloorDriver& d, size_t index, game::TileModel& model) {
        game::Tile& t = *d.CardAt(index);
        t.Init(&model, &d.Board(), t.connectedGridPos, true);
    }
    // Opens `a` and `b` and applies `a`, then `b` (chest windows answered): one turn.
    static void Turn(FloorDriver& d, size_t a, size_t b) {
        ASSERT_TRUE(d.Open(a));
        ASSERT_TRUE(d.Open(b));
        for (size_t at : {a, b}) {
            ASSERT_TRUE(d.TapPosition(at));
            d.Step(1.0f / 60);
            if (d.LootOpen()) {
                ASSERT_TRUE(d.TapWindowButton("BtnOk"));
            }
            d.Step(0.05f);
        }
        ASSERT_TRUE(d.Settle());
    }

    FixtureCards cards;
    const game::Level* level = nullptr;
    game::DrinkableObjectData heal;
    game::DrinkableObjectData poison;
    game::CoinData coins;
};

TEST_F(PotionsAndCoinsTest, AHealPotionHealsUpToTheMaximumOnly) {
    FloorDriver d(0, 0, 1, level);
    d.Step(7.6f);
    ASSERT_TRUE(d.Settle());
    d.Hero().health = d.Hero().maxHealth - 1;
    game::DrinkableModel potion(&heal, 4, 0, 0);
    const std::vector<size_t> at = d.Occupied();
    Lay(d, at[0], potion);
    Turn(d, at[0], at[1]);
    EXPECT_EQ(d.Hero().health, d.Hero().maxHealth);
    EXPECT_EQ(d.Hero().healthText->GetText(), engine::FormatNumber(d.Hero().maxHealth) + "/" +
                                                  engine::FormatNumber(d.Hero().maxHealth));
}

// Poison of 1 over 3 turns: 1 at once and 1 at each of the next three turn ends.
TEST_F(PotionsAndCoinsTest, PoisonHurtsAtOnceAndAtTheNextThreeTurnEnds) {
    FloorDriver d(0, 0, 1, level);
    d.Step(7.6f);
    ASSERT_TRUE(d.Settle());
    const float health = d.Hero().health;
    game::DrinkableModel potion(&poison, 0, 1, 3);
    std::vector<size_t> at = d.Occupied();
    Lay(d, at[0], potion);
    ASSERT_TRUE(d.Open(at[0]));
    ASSERT_TRUE(d.Open(at[1]));
    ASSERT_TRUE(d.TapPosition(at[0]));
    EXPECT_EQ(d.Hero().health, health - 1);
    ASSERT_TRUE(d.TapPosition(at[1]));
    ASSERT_TRUE(d.TakeLoot());  // the first turn end
    EXPECT_EQ(d.Hero().health, health - 2);
    ASSERT_TRUE(d.Settle());
    for (float expected : {health - 3, health - 4, health - 4}) {
        at = d.Occupied();
        Turn(d, at[0], at[1]);
        EXPECT_EQ(d.Hero().health, expected);
    }
    EXPECT_TRUE(d.Turns().turnProperties.empty());
}

TEST_F(PotionsAndCoinsTest, ACoinHeapAddsItsCoins) {
    FloorDriver d(0, 0, 1, level);
    d.Step(7.6f);
    ASSERT_TRUE(d.Settle());
    const int before = game::MoneyManager::Instance()->GetCoinsAmount();
    game::CoinModel heap(&coins, 7);
    const std::vector<size_t> at = d.Occupied();
    Lay(d, at[0], heap);
    const int turns = d.Turns().turnsPlayed;
    Turn(d, at[0], at[1]);
    EXPECT_EQ(game::MoneyManager::Instance()->GetCoinsAmount(), before + 7);
    // The heap counts as one of the turn's two applied cards: the turn has ended.
    EXPECT_EQ(d.Turns().turnsPlayed, turns + 1);
    EXPECT_EQ(d.Turns().openedTiles, 0);
    EXPECT_TRUE(d.BoardIsSound());
}

}  // namespace
