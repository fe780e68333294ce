// The weapon window through taps: the default weapon, buying without choosing, choosing, the
// class bonus sentence, upgrades with enough and too little money, and the last upgrade.
#include "MenuWindowsFixture.h"
#include "game/localization/LanguageHelper.h"
#include "game/progression/CharacterManager.h"
#include "game/progression/WeaponManager.h"
#include "game/progression/WeaponUpgradeWindow.h"

namespace menutest {
namespace {

// Pages through the weapon window with its Next and Prev buttons and checks what each page allows:
// buying a locked weapon, choosing an owned one, or upgrading it. Coins are set to the exact price
// or one below it, so the tests sit on the border between an enabled and a greyed button. Results
// are read from the save, the labels and the weapon models, and a purchase or upgrade has to
// arrive as a single commit. Paging limits and the bonus sentence are also tested by calling the
// window's own methods directly.
const char* kUpgrade = "Panel/Panels/StatsPanel/Upgrade";

class WeaponWindowTest : public MenuWindowsTest {
protected:
    // Used after Start(), when the manager is up. It returns a reference, so a later call shows
    // the damage after an upgrade; an unknown name is not caught here.
    game::WeaponModel& Weapon(const char* asset) {
        return *game::WeaponManager::Instance()->GetWeaponByName(asset);
    }
};

TEST_F(WeaponWindowTest, BuyingABowLeavesTheSwordChosenUntilTheBowIsChosen) {
    services.prefs.SetInt("Coins Amount", 400);  // the bow's price
    Start();
    engine::SceneObject& w = Open(windows.weapons);
    EXPECT_EQ(TextAt(w, "Panel/Name"), Weapon("Sword").WeaponName());
    EXPECT_EQ(TextAt(w, "Panel/Level"), "Level 1");
    EXPECT_TRUE(services.prefs.HasKey("Weapon_Open_Sword"));
    // Grey because the sword is already the chosen weapon. On the bow's page the same button is
    // grey because the bow is still locked.
    EXPECT_FALSE(Interactable(w, "Panel/Choose"));

    ASSERT_TRUE(TapAt(w, "Panel/Next"));
    EXPECT_EQ(TextAt(w, "Panel/Name"), Weapon("Bow").WeaponName());
    EXPECT_TRUE(Shown(w, "Panel/Panels/LockPanel"));
    EXPECT_EQ(TextAt(w, "Panel/Panels/LockPanel/Buy/Price/Value"), "400");
    EXPECT_FALSE(Interactable(w, "Panel/Choose"));
    const int commits = Commits();
    ASSERT_TRUE(TapAt(w, "Panel/Panels/LockPanel/Buy"));
    EXPECT_EQ(Commits() - commits, 1);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(services.prefs.GetString("Weapon_Open_Bow", ""), "Unlocked");
    EXPECT_EQ(Events("weapon_bought_weapon_Bow_price_400"), 1);
    EXPECT_TRUE(Shown(w, "Panel/Panels/StatsPanel"));
    // The default is "Sword", so this passes whether the key is missing or names the sword. The
    // check after choosing defaults to an empty string, so there the key must really have been
    // written.
    EXPECT_EQ(services.prefs.GetString("Current Weapon", "Sword"), "Sword");
    ASSERT_TRUE(TapAt(w, "Panel/Choose"));
    EXPECT_EQ(services.prefs.GetString("Current Weapon", ""), "Bow");
    EXPECT_FALSE(Interactable(w, "Panel/Choose"));
}

TEST_F(WeaponWindowTest, PagingStopsAtBothEndsAndTheButtonsSayWhere) {
    Start();
    engine::SceneObject& w = Open(windows.weapons);
    auto& window = static_cast<game::WeaponUpgradeWindow&>(*windows.weapons);
    const int count = static_cast<int>(window.allWeapons.size());
    // At least three weapons are needed for a middle page on which both buttons work.
    ASSERT_GT(count, 2);
    ASSERT_EQ(window.selectedWeaponIndex, 0);
    EXPECT_FALSE(Interactable(w, "Panel/Prev"));
    EXPECT_TRUE(Interactable(w, "Panel/Next"));
    // The greyed button cannot bring this call about, so the method is called directly to check
    // its own limit.
    window.PreviousWeapon();  // a stray call before the first page
    EXPECT_EQ(window.selectedWeaponIndex, 0);

    ASSERT_TRUE(TapAt(w, "Panel/Next"));
    EXPECT_TRUE(Interactable(w, "Panel/Prev"));
    EXPECT_TRUE(Interactable(w, "Panel/Next"));
    // Starts at 2 because one tap has already moved to index 1. With five weapons, three more taps
    // reach index 4.
    for (int i = 2; i < count; ++i) {
        ASSERT_TRUE(TapAt(w, "Panel/Next"));
    }
    EXPECT_EQ(window.selectedWeaponIndex, count - 1);
    EXPECT_EQ(TextAt(w, "Panel/Name"), window.allWeapons.back()->WeaponName());
    EXPECT_TRUE(Interactable(w, "Panel/Prev"));
    EXPECT_FALSE(Interactable(w, "Panel/Next"));
    window.NextWeapon();  // and past the last
    EXPECT_EQ(window.selectedWeaponIndex, count - 1);
    // The index and the weapon pointer must stay in step when a call past the end is ignored.
    EXPECT_EQ(window.selectedWeapon, window.allWeapons.back());
}

TEST_F(WeaponWindowTest, AWeaponTooDearCannotBeBought) {
    // One coin below the bow's price of 400.
    services.prefs.SetInt("Coins Amount", 399);
    Start();
    engine::SceneObject& w = Open(windows.weapons);
    ASSERT_TRUE(TapAt(w, "Panel/Next"));
    EXPECT_FALSE(Interactable(w, "Panel/Panels/LockPanel/Buy"));
    TapAt(w, "Panel/Panels/LockPanel/Buy");
    EXPECT_EQ(Coins(), 399);
    EXPECT_FALSE(services.prefs.HasKey("Weapon_Open_Bow"));
}

TEST_F(WeaponWindowTest, TheBonusSentenceNamesTheWeaponAndEveryClassItSuits) {
    Start();
    engine::SceneObject& w = Open(windows.weapons);
    const auto& labels = game::LanguageHelper::Instance()->labels;
    const game::WeaponModel& sword = Weapon("Sword");
    // Without a class the expected sentence would hold an empty span and prove nothing about the
    // names.
    ASSERT_FALSE(sword.BonusAppliedCharacters().empty());
    std::string classes;
    for (const game::Character* hero : sword.BonusAppliedCharacters()) {
        // The separator goes in only once a name is there, so a single class gets no comma.
        classes += (classes.empty() ? "" : ", ") + hero->CharacterName();
    }
    EXPECT_EQ(TextAt(w, "Panel/Panels/StatsPanel/Bonus"),
              labels.weapons_bonus_1 + "<color=red>" + sword.WeaponName() + "</color>" +
                  labels.weapons_bonus_2 + "<color=red>" + classes + "</color>" +
                  labels.weapons_bonus_3 + "<color=green>+ 1</color>" + labels.weapons_bonus_4);
    // Two classes stand in one red span, joined by a comma.
    auto* panel = At(w, "Panel/Panels/StatsPanel").GetComponent<game::WeaponWindowStatsPanel>();
    // A copy, so that replacing its class list leaves the game's own sword as it is.
    game::Weapon twoClasses = sword.AssignedWeapon();
    // Indexes 1 and 2 are not checked, so the manager must hold at least three characters.
    twoClasses.bonusAppliedCharacters = {game::CharacterManager::Instance()->allCharacters[1],
                                         game::CharacterManager::Instance()->allCharacters[2]};
    const game::WeaponModel model(twoClasses, 0);
    const std::string sentence = panel->BonusSentence(model);
    EXPECT_NE(
        sentence.find("<color=red>" + twoClasses.bonusAppliedCharacters[0]->CharacterName() + ", " +
                      twoClasses.bonusAppliedCharacters[1]->CharacterName() + "</color>"),
        std::string::npos);
}

TEST_F(WeaponWindowTest, UpgradesRaiseTheAttackUpToTheLastOne) {
    // Sword: 40, 90, 160, 260, 400 coins, +1 attack each.
    services.prefs.SetInt("Coins Amount", 40 + 90 + 160 + 260 + 399);
    Start();
    engine::SceneObject& w = Open(windows.weapons);
    // Taken before any upgrade, so the checks measure the gain and not a fixed damage figure.
    const float start = Weapon("Sword").WeaponDamage();
    for (int level = 1; level <= 4; ++level) {
        ASSERT_TRUE(Interactable(w, kUpgrade));
        ASSERT_TRUE(TapAt(w, kUpgrade));
        EXPECT_EQ(services.prefs.GetInt("Weapon_Upgrade_Level_Sword", 0), level);
        EXPECT_EQ(TextAt(w, "Panel/Level"), "Level " + std::to_string(level + 1));
    }
    EXPECT_EQ(Weapon("Sword").WeaponDamage(), start + 4);
    EXPECT_EQ(Coins(), 399);
    EXPECT_EQ(TextAt(w, kUpgrade + std::string("/Price/Value")), "400");
    EXPECT_FALSE(Interactable(w, kUpgrade));  // one coin short of the last
    TapAt(w, kUpgrade);
    EXPECT_EQ(Coins(), 399);

    services.prefs.SetInt("Coins Amount", 400);
    // The coins were changed behind the open window; paging away and back makes it work out the
    // upgrade button again.
    ASSERT_TRUE(TapAt(w, "Panel/Next"));
    ASSERT_TRUE(TapAt(w, "Panel/Prev"));
    const int commits = Commits();
    ASSERT_TRUE(TapAt(w, kUpgrade));
    EXPECT_EQ(Commits() - commits, 1);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(services.prefs.GetInt("Weapon_Upgrade_Level_Sword", 0), 5);
    EXPECT_EQ(Weapon("Sword").WeaponDamage(), start + 5);
    EXPECT_FALSE(Shown(w, kUpgrade));
    EXPECT_TRUE(Shown(w, "Panel/Panels/StatsPanel/MaxLevel"));
    EXPECT_EQ(TextAt(w, "Panel/Level"), "Level 6");
    // One event for each upgrade that went through; the tap with 399 coins adds none.
    EXPECT_EQ(Events("weapon_upgrade"), 5);
}

}  // namespace
}  // namespace menutest
