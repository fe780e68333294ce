// The spell panel played through taps on the real game scene: each kind of spell cast with its
// uses counted, a fireball at a monster and at anything else, the wizard's bonus, a spent spell
// refilled by a scripted rewarded advert (and the advert that is not there), the panel blocked
// while a window is up, double taps and the back key in the middle of a cast.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "engine/render/WorldText.h"
#include "engine/services/ScriptedAds.h"
#include "engine/ui/WindowStack.h"
#include "game/board/TileHandler.h"
#include "game/inventory/DescriptionWindow.h"
#include "game/inventory/InventoryHelper.h"
#include "game/level/AutoPlayer.h"
#include "game/level/EffectManager.h"
#include "game/level/FloatingMessageController.h"
#include "game/localization/LanguageHelper.h"
#include "game/menus/SceneFlow.h"
#include "game/progression/CharacterModel.h"
#include "game/progression/PrefsNames.h"
#include "game/scenarios/FloorDriver.h"
#include "game/services/AdsHelper.h"
#include "game/spells/SpellHelper.h"
#include "game/spells/SpellItem.h"
#include "game/spells/SpellModel.h"

namespace {

using engine::AdKind;
using engine::ScriptedAds;
using game::PrefsNames;
using scenario::FixtureCards;
using scenario::FloorDriver;

// A fixture floor's start shuffle (one pass of 0.3 s) after the deal.
constexpr float kStartShuffle = 7.3f;

class SpellsInPlayTest : public ::testing::Test {
protected:
    // Installed before Start creates a driver, so the game meets the scripted adverts from its
    // first moment.
    SpellsInPlayTest() { game::AdsHelper::SetDefaultService(&ads); }
    ~SpellsInPlayTest() override {
        // The driver goes first: the game it runs must be gone before the advert service is taken
        // away and before `ads` and `cards` are destroyed with the fixture.
        driver.reset();
        game::AdsHelper::SetDefaultService(nullptr);
    }

    // Plays `floor` with these spells in the hero's slots (asset names, "" for a free slot) and
    // the hero `hero`: the slots are saved, then the floor is started again so that the panel
    // is built from them as a player's would be. Waits out the start shuffle.
    FloorDriver& Start(game::Level& floor, const std::vector<std::string>& slots,
                       const std::string& hero = "Base", std::uint64_t seed = 1) {
        driver = std::make_unique<FloorDriver>(0, 1, seed, &floor);
        engine::Prefs& prefs = driver->Prefs();
        prefs.SetInt(std::string(PrefsNames::SPELLS_AVAILABLE), static_cast<int>(slots.size()));
        prefs.SetString(std::string(PrefsNames::CURRENT_CHARACTER), hero);
        for (size_t i = 0; i < slots.size(); ++i) {
            if (!slots[i].empty()) {
                prefs.SetString(std::string(PrefsNames::SPELL_ITEM) + slots[i], "");
                prefs.SetString(
                    std::string(PrefsNames::SPELL_CHOSEN) + std::to_string(i) + "_" + slots[i], "");
            }
        }
        game::SceneFlow::GoThroughLoading(PrefsNamesTask(),
                                          game::TasksAndIndexes::GAME_SCENE_INDEX);
        EXPECT_TRUE(driver->WaitForFloor());
        driver->Step(kStartShuffle);
        EXPECT_TRUE(driver->Settle());
        return *driver;
    }
    static std::string_view PrefsNamesTask() { return game::TasksAndIndexes::TASK_GAME_SCENE; }

    // Looked up at each call, so that after Start has loaded the scene again the current panel is
    // returned.
    static game::SpellHelper& Panel() { return *game::SpellHelper::Instance(); }
    // Takes the spell's display name, such as "Water Dome", whereas Start takes the asset name,
    // "WaterDome". The second check makes sure that the button found really carries the spell
    // asked for.
    static game::SpellItem& Button(const std::string& spellName) {
        game::SpellItem* item = Panel().GetSpellObject(spellName);
        EXPECT_NE(item, nullptr);
        EXPECT_EQ(item->SpellData()->SpellName(), spellName) << "no button for " << spellName;
        return *item;
    }
    // The uses left as the player reads them, so they are compared as text: "2", not 2.
    static std::string Left(const game::SpellItem& item) { return item.counter->GetText(); }
    // Tells whether the tap reached the button, not whether a spell was cast. A blocked button
    // still gives true; a button under a window gives false. Tests therefore check the counter or
    // the selection as well.
    static bool Tap(game::SpellItem& item) { return engine::Tap(item.Owner()); }
    game::TileHandler& Handler() {
        return *game::TileController::Instance()
                    ->Owner()
                    .GetScene()
                    .FindObjectOfType<game::TileHandler>();
    }
    // The first card of the kind on the board that is face down.
    static std::optional<size_t> FirstShut(FloorDriver& d, game::TileType kind) {
        for (size_t i : d.Occupied()) {
            game::Tile* t = d.CardAt(i);
            if (!t->isOpen && t->GetTileModel()->TileData()->TileType() == kind) {
                return i;
            }
        }
        return std::nullopt;
    }
    // Needs a monster still standing at `at`: an emptied position or a chest has no MonsterModel
    // to read. After a blow that may kill, check the card first.
    static float HealthAt(FloorDriver& d, size_t at) {
        return dynamic_cast<game::MonsterModel*>(d.CardAt(at)->GetTileModel())->health;
    }
    // Opens a monster and a chest: a turn's two openings.
    static std::pair<size_t, size_t> OpenMonsterAndChest(FloorDriver& d) {
        // Both are chosen before either is opened. The turn is left with its two openings used and
        // nothing applied, and the pair comes back as monster, then chest.
        const auto m = FirstShut(d, game::TileType::Monster);
        const auto c = FirstShut(d, game::TileType::Chest);
        EXPECT_TRUE(m && c);
        EXPECT_TRUE(d.Open(*m));
        EXPECT_TRUE(d.Open(*c));
        return {*m, *c};
    }
    // Eight cards, 4 monsters and 4 chests, with no merge target for the monsters. The floor
    // returned is the fixture's own, so a test can still change its counts before passing it to
    // Start.
    game::Level& MixedFloor(float monsterHealth = 10, float monsterAttack = 1) {
        game::Level& floor = cards.Floor();
        floor.monstersCount = 4;
        floor.monsterDatas = {cards.Monster("Ogre", monsterHealth, monsterAttack)};
        floor.chests = 4;
        floor.chestsDatas = {cards.Chest("Box")};
        return floor;
    }

    ScriptedAds ads;
    FixtureCards cards;
    std::unique_ptr<FloorDriver> driver;
};

TEST_F(SpellsInPlayTest, TheSlotsMakeTheButtonsInOrderAndOnlyHealIsFreeAfterTheShuffle) {
    // Slot 1 free: two buttons, for slots 0 and 2.
    FloorDriver& d = Start(MixedFloor(), {"Fireball", "", "WaterDome"});
    // The free slot makes no button, so the button for slot 2 is at index 1 here.
    const std::vector<game::SpellItem*> buttons = Panel().Buttons();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->SpellData()->AssignedSpell().AssetName(), "Fireball");
    EXPECT_EQ(buttons[1]->SpellData()->AssignedSpell().AssetName(), "WaterDome");
    EXPECT_TRUE(buttons[0]->block) << "a fireball waits for a monster";
    EXPECT_FALSE(buttons[1]->block) << "a heal is free once the shuffle has ended";
    EXPECT_EQ(Left(*buttons[0]), "2");
    EXPECT_EQ(Left(*buttons[1]), "1");

    // A tap on a blocked fireball does nothing.
    EXPECT_TRUE(Tap(*buttons[0]));
    // The button took the tap, yet neither the selection nor the handler's list may change.
    EXPECT_FALSE(buttons[0]->IsSelected());
    EXPECT_TRUE(Handler().spellsToApply.empty());

    // During a turn's shuffle nothing can be pressed.
    d.Board().StartTurnShuffle();
    // The fireball was blocked before the shuffle already; the heal is the one whose change shows
    // the shuffle at work.
    EXPECT_TRUE(buttons[0]->block);
    EXPECT_TRUE(buttons[1]->block);
    ASSERT_TRUE(d.Settle());
    EXPECT_FALSE(buttons[1]->block);
}

TEST_F(SpellsInPlayTest, AFireballStrikesTheNextMonsterAppliedWithoutHurtingTheHero) {
    FloorDriver& d = Start(MixedFloor(10, 2), {"Fireball"});
    game::SpellItem& fire = Button("Fireball");
    const auto [monster, chest] = OpenMonsterAndChest(d);
    EXPECT_FALSE(fire.block) << "an opened monster frees the fireball";
    const float hero = d.Hero().health;

    ASSERT_TRUE(Tap(fire));
    EXPECT_TRUE(fire.IsSelected());
    ASSERT_EQ(Handler().spellsToApply.size(), 1u);
    ASSERT_TRUE(d.TapPosition(monster));
    EXPECT_FALSE(fire.IsSelected());
    EXPECT_TRUE(Handler().spellsToApply.empty());
    EXPECT_EQ(Left(fire), "2") << "the use is spent when the fire lands";
    d.Step(game::EffectManager::kFireballFlight + 0.1f);
    EXPECT_EQ(HealthAt(d, monster), 7);  // 3 damage, no bonus for the wanderer
    EXPECT_EQ(d.Hero().health, hero);
    EXPECT_EQ(Left(fire), "1");
    EXPECT_TRUE(d.Board().CanApply(*d.CardAt(monster))) << "the monster can be fought again";

    // The second cast on a monster of 7 - 3: still standing at 4; the third is refused.
    ASSERT_TRUE(Tap(fire));
    ASSERT_TRUE(d.TapPosition(monster));
    d.Step(game::EffectManager::kFireballFlight + 0.1f);
    EXPECT_EQ(HealthAt(d, monster), 4);
    EXPECT_EQ(Left(fire), "0");
    EXPECT_TRUE(fire.isUsed);
    EXPECT_TRUE(fire.adImg->ActiveSelf());
    EXPECT_TRUE(d.BoardIsSound());
}

// A fireball holds its target only while it flies: cleared away before it lands (a loss clears
// the floor's effects), it leaves the target to be played on after a revive.
TEST_F(SpellsInPlayTest, AFireballClearedAwayInFlightLeavesItsTargetPlayable) {
    FloorDriver& d = Start(MixedFloor(10, 1), {"Fireball"});
    const auto [monster, chest] = OpenMonsterAndChest(d);
    ASSERT_TRUE(Tap(Button("Fireball")));
    ASSERT_TRUE(d.TapPosition(monster));
    EXPECT_EQ(d.Board().Judge(*d.CardAt(monster)), game::TapVerdict::Held);
    game::EffectManager::Instance()->ClearEffects();
    d.Step(game::EffectManager::kFireballFlight + 0.1f);
    EXPECT_EQ(HealthAt(d, monster), 10);
    EXPECT_TRUE(d.Board().CanApply(*d.CardAt(monster)));
    EXPECT_TRUE(d.PlayToEnd());
}

// A fire that leaves its monster standing leaves it open outside the turn's openings; a slime
// puddle's exchange then brings up a face-down card, never that monster (the turn would be a
// card short and the board dead). The exchange draws among its candidates: with the driver's
// seed it would draw the monster if the monster were one.
TEST_F(SpellsInPlayTest, APuddlesExchangeAfterAFireNeverBringsUpAnOpenCard) {
    game::Level& floor = cards.Floor();
    floor.chests = 3;
    floor.chestsDatas = {cards.Chest("Box")};
    floor.monstersCount = 1;
    floor.monsterDatas = {cards.Monster("Ogre", 10, 1)};
    floor.traps = 1;
    floor.trapsDatas = {cards.Trap("Puddle", game::TrapName::SlimePuddle, {}, 0, 0)};
    FloorDriver& d = Start(floor, {"Fireball"});
    ASSERT_TRUE(d.Board().tilesToSpawn.empty());
    // A turn that ends on the puddle taken: it waits for the next turn's first card.
    const auto trap = FirstShut(d, game::TileType::Trap);
    const auto first = FirstShut(d, game::TileType::Chest);
    ASSERT_TRUE(trap && first);
    ASSERT_TRUE(d.Open(*first));
    ASSERT_TRUE(d.Open(*trap));
    ASSERT_TRUE(d.TapPosition(*first));
    ASSERT_TRUE(d.TakeLoot());
    ASSERT_TRUE(d.TapPosition(*trap));
    ASSERT_TRUE(d.TapButton("WindowButton1"));
    d.Step(0.1f);
    ASSERT_FALSE(d.WindowOpen());
    ASSERT_TRUE(d.Settle());
    ASSERT_EQ(Handler().trapsToApply.size(), 1u);
    const auto [monster, chest] = OpenMonsterAndChest(d);
    game::Tile* ogre = d.CardAt(monster);
    ASSERT_TRUE(Tap(Button("Fireball")));
    ASSERT_TRUE(d.TapPosition(monster));  // the fire takes this tap, not the puddle
    d.Step(game::EffectManager::kFireballFlight + 0.1f);
    ASSERT_EQ(HealthAt(d, monster), 7);
    ASSERT_TRUE(d.TapPosition(chest));  // the puddle's exchange
    d.Step(1.1f);
    game::Tile* arrived = d.CardAt(chest);
    ASSERT_NE(arrived, nullptr);
    EXPECT_NE(arrived, ogre) << "the open monster was brought up again";
    EXPECT_TRUE(arrived->isOpen);
    EXPECT_TRUE(d.Board().CanApply(*arrived));
    EXPECT_TRUE(d.Board().CanApply(*ogre));
    EXPECT_TRUE(d.BoardIsSound());
    EXPECT_TRUE(d.PlayToEnd());
}

TEST_F(SpellsInPlayTest, AFireballKillsAMonsterAndTheWizardAddsOne) {
    struct Case {
        std::string hero;
        float health;
        bool killed;
        // A translation calls the wizard by the hero's own name (or, for the wizard, another):
        // the bonus goes by who the hero is, not by what the catalogue calls it.
        bool renamed = false;
    };
    for (const Case& c : {Case{"Base", 4, false}, Case{"Wizard", 4, true}, Case{"Base", 3, true},
                          Case{"Wizard", 4, true, true}, Case{"Base", 4, false, true}}) {
        SCOPED_TRACE(c.hero + " against " + std::to_string(c.health) +
                     (c.renamed ? ", renamed" : ""));
        FloorDriver& d = Start(MixedFloor(c.health, 1), {"Fireball"}, c.hero);
        if (c.renamed) {
            const std::string& own = game::PlayerController::Instance()->character->CharacterName();
            game::LanguageHelper::Instance()->heroes.wizard.name =
                c.hero == "Wizard" ? own + " the Grey" : own;
        }
        game::SpellItem& fire = Button("Fireball");
        const auto [monster, chest] = OpenMonsterAndChest(d);
        game::Tile* card = d.CardAt(monster);
        const int applied = d.Turns().appliedTiles;
        ASSERT_TRUE(Tap(fire));
        ASSERT_TRUE(d.TapPosition(monster));
        d.Step(game::EffectManager::kFireballFlight + 0.1f);
        EXPECT_EQ(d.CardAt(monster) != card, c.killed);
        if (c.killed) {
            EXPECT_EQ(d.Turns().appliedTiles, applied + 1) << "a kill counts an application";
        } else {
            EXPECT_EQ(HealthAt(d, monster), 1);
        }
        EXPECT_EQ(Left(fire), "1");
        driver.reset();
    }
}

// A pending fireball uses up the tap on the chest: the spell is dropped, and the chest stays face
// up and unopened for loot until it is tapped again.
TEST_F(SpellsInPlayTest, AFireballAtAnythingButAMonsterIsDroppedWithoutCost) {
    FloorDriver& d = Start(MixedFloor(), {"Fireball"});
    game::SpellItem& fire = Button("Fireball");
    const auto [monster, chest] = OpenMonsterAndChest(d);
    ASSERT_TRUE(Tap(fire));
    ASSERT_TRUE(d.TapPosition(chest));
    // Longer than a flight, so a fireball thrown by mistake would have landed and been counted by
    // now.
    d.Step(1);
    EXPECT_TRUE(Handler().spellsToApply.empty());
    EXPECT_FALSE(fire.IsSelected());
    EXPECT_EQ(Left(fire), "2") << "no use spent";
    EXPECT_FALSE(d.LootOpen()) << "the press did not open the chest";
    EXPECT_TRUE(d.CardAt(chest)->isOpen);
    // The next tap opens it as usual.
    ASSERT_TRUE(d.TapPosition(chest));
    d.Step(0.1f);
    EXPECT_TRUE(d.LootOpen());
}

// Selection and pending cast can part: tapping the heal clears the fireball's selection but leaves
// it in spellsToApply. Tapping the fireball again must then bring back the selection without a
// second entry. One throw follows: 10 - 3 = 7 health and 2 - 1 = 1 use.
TEST_F(SpellsInPlayTest, TappingAnotherButtonLeavesTheFirstFireballPendingOnce) {
    FloorDriver& d = Start(MixedFloor(10, 1), {"Fireball", "WaterDome"});
    game::SpellItem& fire = Button("Fireball");
    game::SpellItem& heal = Button("Water Dome");
    const auto [monster, chest] = OpenMonsterAndChest(d);
    ASSERT_TRUE(Tap(fire));
    ASSERT_TRUE(Tap(heal));  // the heal acts at once and hides the fire's outline
    EXPECT_FALSE(fire.IsSelected());
    EXPECT_EQ(Handler().spellsToApply.size(), 1u) << "the fireball still waits";
    ASSERT_TRUE(Tap(fire));  // selected again: not listed twice
    EXPECT_EQ(Handler().spellsToApply.size(), 1u);
    ASSERT_TRUE(d.TapPosition(monster));
    d.Step(1);
    EXPECT_EQ(HealthAt(d, monster), 7);
    EXPECT_EQ(Left(fire), "1");
}

TEST_F(SpellsInPlayTest, DoubleTapsOnTheButtonWithdrawAndOnTheTargetThrowOnce) {
    FloorDriver& d = Start(MixedFloor(10, 2), {"Fireball"});
    game::SpellItem& fire = Button("Fireball");
    const auto [monster, chest] = OpenMonsterAndChest(d);
    // Two taps on the button: cast then withdrawn.
    ASSERT_TRUE(Tap(fire));
    ASSERT_TRUE(Tap(fire));
    EXPECT_FALSE(fire.IsSelected());
    EXPECT_TRUE(Handler().spellsToApply.empty());
    EXPECT_EQ(Left(fire), "2");

    // Two taps on the target: one fireball, no fight while it flies.
    const float hero = d.Hero().health;
    ASSERT_TRUE(Tap(fire));
    // The results of these two taps are left unchecked; what counts is that a single fireball
    // lands and the hero is not struck.
    d.TapPosition(monster);
    d.TapPosition(monster);
    d.Step(1);
    EXPECT_EQ(HealthAt(d, monster), 7);
    EXPECT_EQ(d.Hero().health, hero);
    EXPECT_EQ(Left(fire), "1");

    // The last use cannot be cast twice while it flies.
    ASSERT_TRUE(Tap(fire));
    ASSERT_TRUE(d.TapPosition(monster));
    // The counter still shows the last use here, as it drops on landing. The button must therefore
    // take the fireball in flight into account, or one use could be cast twice.
    EXPECT_TRUE(Tap(fire));
    EXPECT_FALSE(fire.IsSelected()) << "nothing left to cast";
    EXPECT_TRUE(Handler().spellsToApply.empty());
    d.Step(1);
    EXPECT_EQ(HealthAt(d, monster), 4);
    EXPECT_EQ(Left(fire), "0");
}

TEST_F(SpellsInPlayTest, TheBackKeyMidCastKeepsTheCastWhole) {
    FloorDriver& d = Start(MixedFloor(10, 2), {"Fireball"});
    game::SpellItem& fire = Button("Fireball");
    const auto [monster, chest] = OpenMonsterAndChest(d);
    ASSERT_TRUE(Tap(fire));
    d.BackKey();
    d.Step(0.1f);
    // Whatever the key opened is closed again, and the cast goes on.
    while (engine::WindowStack::Instance()->AnyOpen()) {
        d.BackKey();
        d.Step(0.5f);
    }
    EXPECT_EQ(fire.IsSelected(), Handler().spellsToApply.size() == 1);
    if (!fire.IsSelected()) {
        ASSERT_TRUE(Tap(fire));
    }
    ASSERT_TRUE(d.TapPosition(monster));
    d.BackKey();  // mid-flight
    d.Step(0.1f);
    while (engine::WindowStack::Instance()->AnyOpen()) {
        d.BackKey();
        d.Step(0.5f);
    }
    d.Step(1);
    EXPECT_EQ(HealthAt(d, monster), 7);
    EXPECT_EQ(Left(fire), "1");
    EXPECT_TRUE(d.Board().CanApply(*d.CardAt(monster)));
}

// The hit of 5 is larger than the heal of 4, so the hero ends at maximum - 5 + 4, one below the
// maximum. The full amount is seen here; the cap is reached in the next test.
TEST_F(SpellsInPlayTest, TheHealRestoresHealthUpToTheMaximumAndCountsItsUse) {
    FloorDriver& d = Start(MixedFloor(20, 5), {"WaterDome"});
    game::SpellItem& heal = Button("Water Dome");
    const auto [monster, chest] = OpenMonsterAndChest(d);
    ASSERT_TRUE(d.TapPosition(monster));  // the hero takes 5
    const float hurt = d.Hero().health;
    ASSERT_EQ(hurt, d.Hero().maxHealth - 5);
    ASSERT_TRUE(Tap(heal));
    EXPECT_EQ(d.Hero().health, hurt + 4);
    EXPECT_EQ(Left(heal), "0");
    EXPECT_TRUE(heal.isUsed);
    EXPECT_FALSE(heal.IsSelected()) << "a heal has no pending state";
}

TEST_F(SpellsInPlayTest, AHealAtFullHealthStillSpendsItsUse) {
    FloorDriver& d = Start(MixedFloor(), {"WaterDome"});
    game::SpellItem& heal = Button("Water Dome");
    ASSERT_TRUE(Tap(heal));
    // The 4 points are cut off at the maximum, while the counter still goes from 1 to 0.
    EXPECT_EQ(d.Hero().health, d.Hero().maxHealth);
    EXPECT_EQ(Left(heal), "0");
}

TEST_F(SpellsInPlayTest, TheCardSpellSendsThisTurnsCardsBackAndStartsAFreshTurn) {
    game::Level& floor = MixedFloor();
    floor.monstersCount = 7;
    floor.chests = 7;
    FloorDriver& d = Start(floor, {"ShadowWalk"});
    game::SpellItem& walk = Button("Shadow Walk");
    EXPECT_TRUE(walk.block) << "free only once a card is opened";
    const size_t deck = d.Board().tilesToSpawn.size();
    ASSERT_GT(deck, 0u);
    const auto [monster, chest] = OpenMonsterAndChest(d);
    game::Tile* m = d.CardAt(monster);
    game::Tile* c = d.CardAt(chest);
    EXPECT_FALSE(walk.block);
    ASSERT_TRUE(Tap(walk));
    EXPECT_EQ(Left(walk), "0");
    EXPECT_EQ(d.Turns().openedTiles, 0);
    EXPECT_EQ(d.Turns().appliedTiles, 0);
    EXPECT_TRUE(d.Board().openedTiles.empty());
    ASSERT_TRUE(d.Settle());
    EXPECT_TRUE(d.BoardIsSound());
    for (const auto& t : d.Board().spawnedTiles) {
        EXPECT_TRUE(t.Get() != m && t.Get() != c) << "an opened card stayed on the board";
    }
    // Two cards went back, two were dealt: the deck holds as many as before, and its counter
    // says so (the boss, while it waits, counts too).
    EXPECT_EQ(d.Board().tilesToSpawn.size(), deck);
    EXPECT_EQ(d.DeckCounter(),
              "x" + std::to_string(deck + (d.Board().bossModel != nullptr ? 1 : 0)));
    EXPECT_EQ(d.Occupied().size(), 12u);
}

TEST_F(SpellsInPlayTest, TheCardSpellWithAnEmptyDeckLeavesTheCardsToBePlayed) {
    game::Level& floor = cards.Floor();
    floor.chests = 4;
    floor.chestsDatas = {cards.Chest("Box")};
    FloorDriver& d = Start(floor, {"ShadowWalk"});
    // All 4 cards lie on the board, so there is nothing to deal in place of the two opened ones.
    ASSERT_TRUE(d.Board().tilesToSpawn.empty());
    const std::vector<size_t> at = d.Occupied();
    ASSERT_TRUE(d.Open(at[0]));
    ASSERT_TRUE(d.Open(at[1]));
    ASSERT_TRUE(d.CardAt(at[0]) && d.CardAt(at[1]));
    ASSERT_TRUE(Tap(Button("Shadow Walk")));
    ASSERT_TRUE(d.Settle());
    EXPECT_EQ(d.Occupied().size(), 4u) << "nowhere to go: they stay on the board";
    EXPECT_TRUE(d.BoardIsSound());
    EXPECT_TRUE(d.PlayToEnd()) << "the floor can still be finished";
}

// A tap on a spent spell asks for a rewarded advert instead of casting. The use returns after the
// advert has opened, earned its reward and closed; the next test leaves out the earning.
TEST_F(SpellsInPlayTest, ASpentSpellComesBackWithARewardedAdvert) {
    FloorDriver& d = Start(MixedFloor(), {"WaterDome"});
    game::SpellItem& heal = Button("Water Dome");
    ASSERT_TRUE(Tap(heal));
    ASSERT_TRUE(heal.isUsed);
    EXPECT_TRUE(heal.adImg->ActiveSelf());
    ASSERT_TRUE(Tap(heal));
    d.Step(0.1f);
    ASSERT_TRUE(ads.Showing(AdKind::Rewarded));
    EXPECT_TRUE(Tap(heal)) << "a second tap while it shows";
    // The second tap must not ask for another advert while one is up.
    EXPECT_EQ(ads.Shows(AdKind::Rewarded), 1);
    ads.Open(AdKind::Rewarded);
    ads.Earn();
    ads.Close(AdKind::Rewarded);
    d.Step(0.1f);
    EXPECT_FALSE(heal.isUsed);
    EXPECT_FALSE(heal.adImg->ActiveSelf());
    EXPECT_EQ(Left(heal), "1");
    ASSERT_TRUE(Tap(heal));
    EXPECT_EQ(Left(heal), "0") << "usable again";
}

TEST_F(SpellsInPlayTest, AnAdvertClosedBeforeItsRewardLeavesTheSpellSpent) {
    FloorDriver& d = Start(MixedFloor(), {"WaterDome"});
    game::SpellItem& heal = Button("Water Dome");
    ASSERT_TRUE(Tap(heal));
    ASSERT_TRUE(Tap(heal));
    d.Step(0.1f);
    ASSERT_TRUE(ads.Open(AdKind::Rewarded));
    ASSERT_TRUE(ads.Close(AdKind::Rewarded));
    d.Step(0.1f);
    // Closing alone gives nothing back: without Earn the button stays as the last cast left it.
    EXPECT_TRUE(heal.isUsed);
    EXPECT_TRUE(heal.adImg->ActiveSelf());
    EXPECT_EQ(Left(heal), "0");
}

TEST_F(SpellsInPlayTest, WithNoAdvertLoadedTheFloorSaysSoAndTheSpellStaysSpent) {
    // Both kinds are made to fail, and before Start, so that no advert can be ready from the
    // game's beginning and none can stand in for the rewarded one.
    ads.SetAnswer(AdKind::Rewarded, ScriptedAds::Answer::Fail);
    ads.SetAnswer(AdKind::Interstitial, ScriptedAds::Answer::Fail);
    FloorDriver& d = Start(MixedFloor(), {"WaterDome"});
    game::SpellItem& heal = Button("Water Dome");
    ASSERT_TRUE(Tap(heal));
    d.Step(2);  // the heal's own effects are gone
    const std::string notice = game::LanguageHelper::Instance()->flMessages.shop_purchase_fail;
    auto shown = [&] {
        return game::FloatingMessageController::Instance()->LastMessage() == notice;
    };
    // Makes the check after the tap meaningful: the notice must not already be the last message.
    ASSERT_FALSE(shown());
    ASSERT_TRUE(Tap(heal));
    // Checked without a step in between, so the message has to come from the tap itself.
    EXPECT_TRUE(shown()) << "no floating message";
    EXPECT_EQ(ads.Shows(AdKind::Rewarded) + ads.Shows(AdKind::Interstitial), 0);
    EXPECT_TRUE(heal.isUsed);
    EXPECT_EQ(Left(heal), "0");
    EXPECT_FALSE(engine::WindowStack::Instance()->AnyOpen()) << "nothing to close";
}

TEST_F(SpellsInPlayTest, AWindowBlocksThePanelAndItsCloseGivesBackOnlyWhatItTook) {
    FloorDriver& d = Start(MixedFloor(), {"Fireball", "WaterDome"});
    game::SpellItem& fire = Button("Fireball");
    game::SpellItem& heal = Button("Water Dome");
    // Two chests instead of a monster and a chest: the fireball then stays blocked by the board,
    // while the heal is free. The window must block the heal and give back that one alone.
    const auto m = FirstShut(d, game::TileType::Chest);
    ASSERT_TRUE(d.Open(*m));
    // Searched after the first chest is open, so it finds a different one.
    const auto c = FirstShut(d, game::TileType::Chest);
    ASSERT_TRUE(d.Open(*c));
    ASSERT_TRUE(fire.block) << "no monster opened";
    ASSERT_FALSE(heal.block);
    ASSERT_TRUE(d.TapPosition(*m));
    d.Step(0.1f);
    ASSERT_TRUE(d.LootOpen());
    EXPECT_TRUE(heal.block);
    EXPECT_FALSE(Tap(heal)) << "the window's dim takes the tap";
    EXPECT_EQ(Left(heal), "1");
    ASSERT_TRUE(d.TakeLoot());
    d.Step(0.3f);
    EXPECT_FALSE(heal.block);
    EXPECT_TRUE(fire.block) << "the board had blocked it before the window";
}

TEST_F(SpellsInPlayTest, AMergeBlocksThePanelUntilTheBoardFreesItAgain) {
    game::Level& floor = cards.Floor();
    const game::MonsterData* big = cards.Monster("Big", 30, 1);
    floor.monstersCount = 4;
    // `big` is what two Twins merge into; the monsters of MixedFloor are made without such a
    // target.
    floor.monsterDatas = {cards.Monster("Twin", 10, 1, big)};
    FloorDriver& d = Start(floor, {"WaterDome"});
    game::SpellItem& heal = Button("Water Dome");
    ASSERT_FALSE(heal.block);
    const std::vector<size_t> at = d.Occupied();
    ASSERT_TRUE(d.Open(at[0]));
    ASSERT_TRUE(d.Open(at[1]));
    EXPECT_TRUE(heal.block) << "blocked by the merge";
    // Waits for the turn's shuffle to begin before settling, so that the check below falls after
    // that shuffle and not between the merge and it.
    ASSERT_TRUE(d.World().StepUntil([&] { return d.Board().IsShuffeling(); }, 600));
    ASSERT_TRUE(d.Settle());
    EXPECT_FALSE(heal.block) << "free again once the turn's shuffle has ended";
}

TEST_F(SpellsInPlayTest, ALongPressShowsTheDescriptionWithItsAmountAndCastsNothing) {
    FloorDriver& d = Start(MixedFloor(), {"WaterDome"});
    game::SpellItem& heal = Button("Water Dome");
    engine::Input& input = engine::Input::Current();
    const engine::Vec2 at =
        heal.Owner().GetComponent<engine::RectTransform>()->WorldRect().Center();
    // The pointer is pressed and released by hand, because Tap would not hold it down. It is held
    // for 0.5 s and then 0.6 s more, so the window has to come up between 0.5 and 1.1 s.
    input.PointerDown(at);
    d.Step(0.5f);
    EXPECT_FALSE(engine::WindowStack::Instance()->AnyOpen()) << "half a second is a tap";
    d.Step(0.6f);
    auto* window = game::InventoryHelper::Instance()->inventoryDesc.Get();
    ASSERT_NE(window, nullptr);
    d.Step(0.1f);
    ASSERT_TRUE(window->IsOpen());
    // The 4 is the health that this spell restores.
    EXPECT_NE(window->description->GetText().find('4'), std::string::npos)
        << window->description->GetText();
    input.PointerUp(at);
    // The counter is the check that decides: a heal at full health would leave the hero unchanged
    // but still spend its use.
    EXPECT_EQ(Left(heal), "1") << "a long press never casts";
    EXPECT_EQ(d.Hero().health, d.Hero().maxHealth);
}

}  // namespace

namespace {

// The two chests are played out to bring in the boss. During its entrance both spells are blocked;
// afterwards the fireball is freed as if a monster had been opened, and the card spell stays
// blocked.
TEST_F(SpellsInPlayTest, TheBossEntranceBlocksTheCardSpellAndFreesTheFireball) {
    game::Level& floor = cards.Floor();
    floor.chests = 2;
    floor.chestsDatas = {cards.Chest("Box")};
    floor.bossData = cards.Monster("King", 30, 1, nullptr, true);
    FloorDriver& d = Start(floor, {"ShadowWalk", "Fireball"});
    game::SpellItem& walk = Button("Shadow Walk");
    game::SpellItem& fire = Button("Fireball");
    const std::vector<size_t> at = d.Occupied();
    ASSERT_EQ(at.size(), 2u);
    ASSERT_TRUE(d.Open(at[0]));
    ASSERT_TRUE(d.Open(at[1]));
    EXPECT_FALSE(walk.block) << "a chest frees the card spell";
    for (size_t i : at) {
        ASSERT_TRUE(d.TapPosition(i));
        ASSERT_TRUE(d.TakeLoot());
        d.Step(0.3f);
    }
    // The board is empty: the boss comes in, and its entrance ends like an opened card.
    auto boss = [&]() -> game::Tile* {
        for (const auto& t : d.Board().spawnedTiles) {
            // Entries of spawnedTiles can be empty, so each is tested before it is asked for its
            // boss.
            if (t && t->GetBoss()) {
                return t.Get();
            }
        }
        return nullptr;
    };
    ASSERT_TRUE(d.World().StepUntil([&] { return boss() != nullptr; }, 600));
    EXPECT_TRUE(walk.block);
    EXPECT_TRUE(fire.block);
    // The fireball's release marks the end of the entrance, which makes the card spell's block
    // below a lasting one and not part of the entrance.
    ASSERT_TRUE(d.World().StepUntil([&] { return !fire.block; }, 1200));
    EXPECT_TRUE(walk.block) << "no card spell against the boss";
    EXPECT_FALSE(fire.block) << "the boss is a monster";
    EXPECT_TRUE(Tap(walk));
    EXPECT_EQ(Left(walk), "1");
}

}  // namespace

namespace {

// The bot, on a floor of monsters that hit hard: it throws its fireballs and heals when low,
// and the floor still ends.
// Keeps what a spell button had used when its floor's scene goes.
class UsesRecorder : public engine::Component {
public:
    // Must be called before the scene goes, as OnDestroy uses both pointers unchecked. `used`
    // belongs to the caller and has to outlive the button's scene.
    void Watch(game::SpellItem& item, int& used) {
        item_ = &item;
        used_ = &used;
    }

protected:
    // The component sits on the button's own object, so it is told of the end when the button
    // goes. usesCurrent counts the uses spent: 2 after both fireballs.
    void OnDestroy() override { *used_ = item_->usesCurrent; }

private:
    game::SpellItem* item_ = nullptr;
    int* used_ = nullptr;
};

// Keeps whether spells were still waiting for a card when the floor's scene goes.
class PendingRecorder : public engine::Component {
public:
    // The same terms as for UsesRecorder: call it before the scene goes, with a `pending` that
    // outlives the scene.
    void Watch(game::TileHandler& handler, bool& pending) {
        handler_ = &handler;
        pending_ = &pending;
    }

protected:
    void OnDestroy() override { *pending_ = !handler_->spellsToApply.empty(); }

private:
    game::TileHandler* handler_ = nullptr;
    bool* pending_ = nullptr;
};

TEST_F(SpellsInPlayTest, TheBotCastsItsSpellsWhereTheyHelp) {
    game::Level& floor = cards.Floor();
    floor.monstersCount = 6;
    floor.monsterDatas = {cards.Monster("Brute", 9, 2)};
    floor.chests = 2;
    floor.chestsDatas = {cards.Chest("Box")};
    FloorDriver& d = Start(floor, {"Fireball", "WaterDome"});
    // The bot's line waits for the floor's scene to go: the buttons tell their counts as they go.
    int fireUsed = -1, healUsed = -1;
    // Like the -1 of the two counts, this start value is one the test rejects, so a recorder that
    // never reported would fail it.
    bool pendingLeft = true;
    Button("Fireball").Owner().AddComponent<UsesRecorder>().Watch(Button("Fireball"), fireUsed);
    Button("Water Dome").Owner().AddComponent<UsesRecorder>().Watch(Button("Water Dome"), healUsed);
    Handler().Owner().AddComponent<PendingRecorder>().Watch(Handler(), pendingLeft);
    std::ostringstream out;
    game::AutoPlayer bot(d.World(), out);
    // The bot plays one floor and its scene has gone when Run returns, so the three recorders have
    // written their results.
    EXPECT_EQ(bot.Run(1), 0) << out.str();
    EXPECT_EQ(out.str().find("stuck"), std::string::npos) << out.str();
    EXPECT_EQ(fireUsed, 2) << "both fireballs thrown";
    EXPECT_FALSE(pendingLeft) << "none left pending";
    EXPECT_EQ(healUsed, 1) << "healed when low";
}

}  // namespace

namespace {

// The tutorial hands out its fireball mid-floor: a usable button, saved into the first free slot.
TEST_F(SpellsInPlayTest, ASpellHandedOutInPlayGetsAFreeButtonAndASlot) {
    // Slot 0 is free and the heal sits in slot 1, so the new spell should be saved at index 0.
    FloorDriver& d = Start(MixedFloor(), {"", "WaterDome"});
    ASSERT_EQ(Panel().Buttons().size(), 1u);
    Panel().AddSpellToPanel("Fireball");
    ASSERT_EQ(Panel().Buttons().size(), 2u);
    game::SpellItem& fire = Button("Fireball");
    // No monster is open yet. A fireball built with the panel at the start would be blocked here;
    // one handed out in play is free at once.
    EXPECT_FALSE(fire.block);
    EXPECT_EQ(Left(fire), "2");
    EXPECT_TRUE(d.Prefs().HasKey(std::string(PrefsNames::SPELL_CHOSEN) + "0_Fireball"));
    const auto [monster, chest] = OpenMonsterAndChest(d);
    ASSERT_TRUE(Tap(fire));
    ASSERT_TRUE(d.TapPosition(monster));
    d.Step(1);
    EXPECT_EQ(HealthAt(d, monster), 7);
}

}  // namespace
