// The hero window through taps: paging, buying at the raised and the normal price, choosing,
// upgrading with and without the rune part, too little money, and the last upgrade.
#include <vector>

#include "MenuWindowsFixture.h"
#include "engine/ui/Image.h"
#include "game/localization/LanguageHelper.h"
#include "game/progression/CharacterManager.h"
#include "game/progression/HeroUpgradeWindow.h"
#include "game/progression/StatItems.h"

namespace menutest {
namespace {

// Drives the hero window by taps and checks both sides of every step: what the window shows and
// what services.prefs then holds. A test usually writes coins, runes or upgrade levels into the
// save, calls Start() so the managers read them, opens the window through OpenHeroes(), then taps.
// Money written after Start() is picked up when the panel redraws, so those tests tap the toggle
// or page away and back first. The language test is the exception: it builds two worlds of its own
// and compares the bars between them.
const char* kUpgrade = "Panel/Panels/StatsPanel/Upgrade";
const char* kToggle = "Panel/Panels/StatsPanel/UseRunes";

class HeroWindowTest : public MenuWindowsTest {
protected:
    engine::SceneObject& OpenHeroes() { return Open(windows.heroes); }
    // The lookup result is dereferenced directly, so asset must name a hero the manager knows, and
    // the run must already be started.
    game::CharacterModel& Hero(const char* asset) {
        return *game::CharacterManager::Instance()->GetCharacterByName(asset);
    }
    // The shown stat rows, in stat order.
    std::vector<game::HeroStatItem*> Rows(engine::SceneObject& root, const char* panel) {
        std::vector<game::HeroStatItem*> rows;
        for (const auto& child :
             At(root, std::string("Panel/Panels/") + panel + "/Stats").Children()) {
            // Hidden children are skipped, so the size of the result is the number of rows the
            // player sees.
            if (child->ActiveSelf()) {
                rows.push_back(child->GetComponent<game::HeroStatItem>());
            }
        }
        return rows;
    }
};

TEST_F(HeroWindowTest, AFreshSaveOpensOnTheOwnedDefaultHeroAlreadyChosen) {
    Start();
    engine::SceneObject& w = OpenHeroes();
    EXPECT_EQ(TextAt(w, "Panel/Name"), Hero("Base").CharacterName());
    EXPECT_EQ(TextAt(w, "Panel/Level"), "Level 1");
    // The fixture's save holds no hero key, so this one was written while the game started or the
    // window opened.
    EXPECT_TRUE(services.prefs.HasKey("Character_Open_Base"));
    EXPECT_FALSE(Interactable(w, "Panel/Choose"));
    // Choosing the hero already chosen is answered with a shake, and changes nothing.
    const std::string chosen = services.prefs.GetString("Current Character", "none");
    // Tap is used instead of TapAt because TapAt also advances 1/30 second; here one frame of 1/60
    // passes before the rotation is read, while the shake is still running. The tap counts as
    // reaching the object even though the button is not interactable.
    ASSERT_TRUE(engine::Tap(At(w, "Panel/Choose")));
    world.Advance(1.0f / 60);
    EXPECT_NE(At(w, "Panel/Choose").localRotation.z, 0.0f);
    EXPECT_EQ(services.prefs.GetString("Current Character", "none"), chosen);
    EXPECT_FALSE(Interactable(w, "Panel/Prev"));
    EXPECT_TRUE(Interactable(w, "Panel/Next"));
    EXPECT_TRUE(Shown(w, "Panel/Panels/StatsPanel"));
    EXPECT_FALSE(Shown(w, "Panel/Panels/LockPanel"));
    // Attack 1 with the next upgrade's coin gain 0 and rune gain 1; health 20 + 4 + 1.
    auto rows = Rows(w, "StatsPanel");
    ASSERT_EQ(rows.size(), 2u);
    // A gain of 0 is left out instead of being written as "+ 0", so the attack row has the rune
    // part alone while the health row has both.
    EXPECT_EQ(rows[0]->statValue->GetText(), "1 + <color=#50CDF3>1</color>");
    EXPECT_EQ(rows[1]->statValue->GetText(),
              "20 + <color=green>4</color> + <color=#50CDF3>1</color>");
}

TEST_F(HeroWindowTest, UpgradesSpendTheirPricesAndTheRunePartIsOptional) {
    services.prefs.SetInt("Coins Amount", 1000);
    services.prefs.SetInt("Runes Amount", 10);
    Start();
    engine::SceneObject& w = OpenHeroes();
    // Upgrade 0 of Base: 50 coins (+0 attack, +4 health) and 1 rune (+1 attack, +1 health).
    ASSERT_TRUE(TapAt(w, kUpgrade));
    EXPECT_EQ(Coins(), 950);
    EXPECT_EQ(Runes(), 9);
    // Both parts add to the base: attack 1 + 0 + 1 = 2, health 20 + 4 + 1 = 25.
    EXPECT_EQ(Hero("Base").CharacterDamage(), 2);
    EXPECT_EQ(Hero("Base").CharacterHealth(), 25);
    // The save counts upgrades bought, starting from 0, while the label shows that count plus one:
    // 1 is stored and "Level 2" is shown.
    EXPECT_EQ(services.prefs.GetInt("Character_Coins_Upgrade_Level_Base", 0), 1);
    EXPECT_EQ(services.prefs.GetString("Character_Upgraded_No_RunesBase", ""), "");
    EXPECT_EQ(TextAt(w, "Panel/Level"), "Level 2");
    // The balance in the open window follows the purchase without a reopening.
    EXPECT_EQ(TextAt(w, "Panel/Balances/Coins/Count"), "950");

    // Upgrade 1 without its rune part: 100 coins (+1 attack, +5 health), runes kept, and the
    // level joins the list of upgrades bought without runes.
    ASSERT_TRUE(TapAt(w, kToggle));
    EXPECT_FALSE(Shown(w, std::string(kUpgrade) + "/RunesPrice"));
    EXPECT_FALSE(Shown(w, std::string(kUpgrade) + "/Plus"));
    EXPECT_EQ(TextAt(w, std::string(kUpgrade) + "/CoinsPrice/Value"), "100");
    // The count is taken after the toggle tap, so the difference of 1 covers the upgrade alone:
    // price, level and the no-runes list go into the save as one change.
    const int commits = Commits();
    ASSERT_TRUE(TapAt(w, kUpgrade));
    EXPECT_EQ(Commits() - commits, 1);
    EXPECT_EQ(Coins(), 850);
    EXPECT_EQ(Runes(), 9);
    // Added to the values after upgrade 0: attack 2 + 1 = 3, health 25 + 5 = 30. The rune gains of
    // this upgrade are not included.
    EXPECT_EQ(Hero("Base").CharacterDamage(), 3);
    EXPECT_EQ(Hero("Base").CharacterHealth(), 30);
    // The list holds the index of the upgrade, not the level reached by it: this was upgrade 1,
    // and the stored count is now 2.
    EXPECT_EQ(services.prefs.GetString("Character_Upgraded_No_RunesBase", ""), "1");
    EXPECT_EQ(Events("character_upgrade"), 2);
    const auto& last = services.analytics.Events().back();
    // The size is asserted first because the next line indexes params[1]. std::get throws if that
    // parameter is not held as a 64-bit integer, which also fails the test.
    ASSERT_EQ(last.params.size(), 2u);
    EXPECT_EQ(std::get<std::int64_t>(last.params[1].value), 3);
}

TEST_F(HeroWindowTest, TooLittleMoneyOffersNoUpgrade) {
    struct Case {
        int coins, runes;
        bool withRunes, offered;
    };
    // Base, upgrade 0: 50 coins and 1 rune.
    const Case cases[] = {{49, 5, true, false},
                          {50, 0, true, false},
                          {50, 1, true, true},
                          {50, 0, false, true},
                          {49, 0, false, false}};
    Start();
    engine::SceneObject& w = OpenHeroes();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.coins << " coins, " << c.runes << " runes");
        services.prefs.SetInt("Coins Amount", c.coins);
        services.prefs.SetInt("Runes Amount", c.runes);
        auto* panel = At(w, "Panel/Panels/StatsPanel").GetComponent<game::HeroWindowStatsPanel>();
        // The money was changed behind the open panel, so the toggle is tapped in every case to
        // have the offer worked out again. One tap when the setting must change, two when it must
        // end where it was: the fourth row needs one tap, the fifth two.
        if (panel->useRunes != c.withRunes) {
            ASSERT_TRUE(TapAt(w, kToggle));
        } else {
            ASSERT_TRUE(TapAt(w, kToggle));
            ASSERT_TRUE(TapAt(w, kToggle));
        }
        EXPECT_EQ(Interactable(w, kUpgrade), c.offered);
        // The refused upgrade is tapped anyway, and neither coins nor level may move. Offered
        // cases are not tapped, so the level stays 0 and all rows are measured against the price
        // of upgrade 0.
        if (!c.offered) {
            TapAt(w, kUpgrade);
            EXPECT_EQ(Coins(), c.coins);
            EXPECT_EQ(services.prefs.GetInt("Character_Coins_Upgrade_Level_Base", 0), 0);
        }
    }
}

TEST_F(HeroWindowTest, ALockedHeroCostsTenTimesUntilTheHeroBeforeItIsRaised) {
    services.prefs.SetInt("Coins Amount", 300);
    Start();
    engine::SceneObject& w = OpenHeroes();
    ASSERT_TRUE(TapAt(w, "Panel/Next"));  // the Knight: unlocks with Base at level 2
    EXPECT_EQ(TextAt(w, "Panel/Name"), Hero("Knight").CharacterName());
    EXPECT_TRUE(Shown(w, "Panel/Panels/LockPanel"));
    EXPECT_FALSE(Shown(w, "Panel/Panels/StatsPanel"));
    // The normal price of 300 times ten. The 300 coins in the save would pay the normal price, so
    // Buy is refused here because of the raise alone.
    EXPECT_EQ(TextAt(w, "Panel/Panels/LockPanel/Buy/Price/Value"), "3000");
    EXPECT_NE(TextAt(w, "Panel/Panels/LockPanel/LockDesc").find("<color=red>level 2</color>"),
              std::string::npos);
    EXPECT_FALSE(Interactable(w, "Panel/Panels/LockPanel/Buy"));
    EXPECT_FALSE(Interactable(w, "Panel/Choose"));

    // One Base upgrade (shown level 2) brings the normal price.
    game::CharacterModel& base = Hero("Base");
    // The level is set on the model instead of bought, which keeps the 300 coins whole for the
    // Knight.
    base.characterUpgradeLevel = 1;
    // Paging away and back makes the window show the Knight afresh with Base's new level taken
    // into account.
    ASSERT_TRUE(TapAt(w, "Panel/Prev"));
    ASSERT_TRUE(TapAt(w, "Panel/Next"));
    EXPECT_EQ(TextAt(w, "Panel/Panels/LockPanel/Buy/Price/Value"), "300");
    EXPECT_EQ(TextAt(w, "Panel/Panels/LockPanel/LockDesc"),
              game::LanguageHelper::Instance()->labels.hero_unlock_desc);
    ASSERT_TRUE(Interactable(w, "Panel/Panels/LockPanel/Buy"));
    const int commits = Commits();
    ASSERT_TRUE(TapAt(w, "Panel/Panels/LockPanel/Buy"));
    EXPECT_EQ(Commits() - commits, 1);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(services.prefs.GetString("Character_Open_Knight", ""), "Unlocked");
    // The event name carries the price paid, so this also proves that the sale went through at 300
    // and not at 3000.
    EXPECT_EQ(Events("character_bought_character_Knight_price_300"), 1);
    EXPECT_TRUE(Shown(w, "Panel/Panels/StatsPanel"));
    // Buying does not choose; choosing takes the hero's slot count along.
    EXPECT_EQ(services.prefs.GetString("Current Character", "Base"), "Base");
    ASSERT_TRUE(Interactable(w, "Panel/Choose"));
    ASSERT_TRUE(TapAt(w, "Panel/Choose"));
    EXPECT_EQ(services.prefs.GetString("Current Character", ""), "Knight");
    EXPECT_EQ(services.prefs.GetInt("SPELLS AVAILABLE", 0), Hero("Knight").SpellSlotCount());
    EXPECT_FALSE(Interactable(w, "Panel/Choose"));
}

TEST_F(HeroWindowTest, TheLastUpgradeShowsTheMaximum) {
    // Four bought means upgrade 4, the last, is next. The coins and runes below are its exact
    // price, so both balances end at 0.
    services.prefs.SetInt("Character_Coins_Upgrade_Level_Base", 4);  // of 5
    services.prefs.SetInt("Coins Amount", 450);
    services.prefs.SetInt("Runes Amount", 5);
    Start();
    engine::SceneObject& w = OpenHeroes();
    EXPECT_EQ(TextAt(w, "Panel/Level"), "Level 5");
    ASSERT_TRUE(TapAt(w, kUpgrade));
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Runes(), 0);
    EXPECT_EQ(services.prefs.GetInt("Character_Coins_Upgrade_Level_Base", 0), 5);
    EXPECT_EQ(TextAt(w, "Panel/Level"), "Level 6");
    EXPECT_TRUE(Shown(w, "Panel/Panels/StatsPanel/MaxLevel"));
    EXPECT_FALSE(Shown(w, kUpgrade));
    EXPECT_FALSE(Shown(w, kToggle));
    // With no further upgrade there is no gain to announce, so the rows show plain values without
    // a plus sign.
    for (game::HeroStatItem* row : Rows(w, "StatsPanel")) {
        EXPECT_EQ(row->statValue->GetText().find('+'), std::string::npos);
    }
    // Coming back to the window later shows the maximum again.
    windows.heroes->Close();
    world.Advance(0.5f);
    Open(windows.heroes);
    EXPECT_TRUE(Shown(w, "Panel/Panels/StatsPanel/MaxLevel"));
}

// The rune rows keep their authored captions while the coin rows are translated; the bars must
// measure the same in both languages.
TEST_F(HeroWindowTest, StatBarsMeasureAlikeInEveryLanguage) {
    std::vector<float> fills[2];
    for (int run = 0; run < 2; ++run) {
        services.device.language = run == 0 ? "en" : "ru";
        // Dropped before each run so that a language saved earlier cannot override the device
        // language set above.
        services.prefs.DeleteKey("Device language");
        {
            // Start() is not used, since it would run the fixture's world. The inner scope
            // destroys this world and its input before the second language builds its own.
            engine::World own;
            engine::Input ownInput;
            // CURRENT_TASK is static and outlives a world, so it is cleared by hand, as Start()
            // does.
            game::TasksAndIndexes::CURRENT_TASK.clear();
            own.Scenes().LoadScene(game::RegisterScenes(own));
            ASSERT_TRUE(own.StepUntil(
                [&] { return own.Scenes().IsLoaded(game::TasksAndIndexes::MENU_SCENE_INDEX); },
                600));
            // The scene callback fills this through a reference, so it is declared before the
            // scene is registered and loaded.
            game::MenuWindows built;
            own.Scenes().Register(kWindowsScene, "MenuWindows", [&](engine::Scene& scene) {
                built = game::BuildMenuWindows(scene);
            });
            own.Scenes().LoadScene(kWindowsScene);
            own.Advance(0.1f);
            built.heroes->Open();
            own.Advance(0.5f);
            for (const auto& child :
                 At(built.heroes->Owner(), "Panel/Panels/StatsPanel/Stats").Children()) {
                if (auto* row = child->GetComponent<game::HeroStatItem>();
                    row && child->ActiveSelf()) {
                    // Two fills go in per row, so the layout is attack, attack runes, health,
                    // health runes.
                    fills[run].push_back(row->progress->FillAmount());
                    fills[run].push_back(row->runesProgress->FillAmount());
                }
            }
        }
    }
    // Asserting four values first keeps two empty lists from passing as equal and makes the index
    // below valid.
    ASSERT_EQ(fills[0].size(), 4u);
    EXPECT_EQ(fills[0], fills[1]);
    // Base attack: 1 now, 3 more from coins and 3 from runes over all upgrades.
    EXPECT_FLOAT_EQ(fills[0][0], 1.0f / 7);
}

}  // namespace
}  // namespace menutest
