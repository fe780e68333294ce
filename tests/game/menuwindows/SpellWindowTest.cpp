// The spell window through taps: owned and locked tiles, placing spells in the slots and taking
// them out, upgrades for coins and scrolls of the spell's rarity, and the last upgrade.
#include "MenuWindowsFixture.h"
#include "engine/ui/Image.h"
#include "game/inventory/InventoryHelper.h"
#include "game/localization/LanguageHelper.h"
#include "game/spells/SpellManager.h"
#include "game/spells/SpellsUpgradeWindow.h"

namespace menutest {
namespace {

// Works through the spell window by tapping tiles, which brings up a page for the spell: a lock
// page for one not owned, an upgrade page for one that is. Ownership, scrolls and levels are
// written into the save before Start(), and the results are read back from the same keys. Scroll
// counts changed while the window is open take effect when the tile is tapped again, because that
// redraws the page. The last test leaves the window out and checks a single stat row built by
// hand.
const char* kPage = "Panel/Pages/UpgradePanel";

class SpellWindowTest : public MenuWindowsTest {
protected:
    // The tiles in list order: Fireball, WaterDome, ShadowWalk.
    std::vector<engine::SceneObject*> Tiles(engine::SceneObject& w) {
        std::vector<engine::SceneObject*> tiles;
        for (const auto& child : At(w, "Panel/Spells").Children()) {
            // A tile marked for destruction can still be among the children; counting it would
            // shift the indices the tests rely on.
            if (child->ActiveSelf() && !child->IsDestroying()) {
                tiles.push_back(child.get());
            }
        }
        return tiles;
    }
    // The child is dereferenced directly, so a tile must have a "Lock" object, and likewise an
    // "Outline" below.
    bool Locked(engine::SceneObject& tile) { return tile.FindChild("Lock")->ActiveSelf(); }
    bool Outlined(engine::SceneObject& tile) { return tile.FindChild("Outline")->ActiveSelf(); }
    bool TapTile(engine::SceneObject& w, size_t index) {
        // The tiles are looked up again on every tap instead of being kept, so a rebuilt list is
        // no problem. An index past the end throws and fails the test.
        const bool reached = engine::Tap(*Tiles(w).at(index));
        world.Advance(1.0f / 30);
        return reached;
    }
    game::SpellModel& Spell(const char* asset) {
        return *game::SpellManager::Instance()->GetSpellByName(asset);
    }
    // The tests look for the presence of this key as the mark of an owned spell. Call it before
    // Start(), which has the managers read the save.
    void Own(const char* asset) {
        services.prefs.SetString(std::string("SPELL_ITEM_") + asset, "");
    }
};

TEST_F(SpellWindowTest, OnlyTheFirstSpellIsOwnedOnAFreshSaveAndLockedOnesOnlyTell) {
    Start();
    engine::SceneObject& w = Open(windows.spells);
    auto tiles = Tiles(w);
    // Asserted, not expected, because the lines below index the tiles up to 2.
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_TRUE(services.prefs.HasKey("SPELL_ITEM_Fireball"));
    EXPECT_FALSE(Locked(*tiles[0]));
    EXPECT_TRUE(Locked(*tiles[1]));
    EXPECT_TRUE(Locked(*tiles[2]));
    // No tile has been tapped yet, so neither the lock page nor the upgrade page has a spell to
    // show.
    EXPECT_TRUE(Shown(w, "Panel/Pages/EmptyPanel"));

    ASSERT_TRUE(TapTile(w, 1));
    EXPECT_TRUE(Shown(w, "Panel/Pages/LockPanel"));
    EXPECT_FALSE(Shown(w, kPage));
    EXPECT_FALSE(Shown(w, "Panel/Pages/EmptyPanel"));
    EXPECT_EQ(TextAt(w, "Panel/Pages/LockPanel/Name"), Spell("WaterDome").SpellName());
    EXPECT_EQ(TextAt(w, "Panel/Pages/LockPanel/Level"), "Level 1");
    // The description carries the spell's amount in place of its placeholder.
    EXPECT_EQ(TextAt(w, "Panel/Pages/LockPanel/Desc").find("{0}"), std::string::npos);
    // Water Dome's amount before any upgrade is 4; the upgrade test below finds 6 after a gain of
    // 2.
    EXPECT_NE(TextAt(w, "Panel/Pages/LockPanel/Desc").find("4"), std::string::npos);

    ASSERT_TRUE(TapTile(w, 0));
    EXPECT_TRUE(Shown(w, kPage));
    EXPECT_FALSE(Shown(w, "Panel/Pages/LockPanel"));
    // Closing forgets the page.
    ASSERT_TRUE(TapAt(w, "Panel/Close"));
    world.Advance(0.5f);
    Open(windows.spells);
    EXPECT_TRUE(Shown(w, "Panel/Pages/EmptyPanel"));
    EXPECT_FALSE(Shown(w, kPage));
}

TEST_F(SpellWindowTest, SpellsGoIntoFreeSlotsAndComeOut) {
    Own("WaterDome");
    Start();  // one slot, as every new hero has
    engine::SceneObject& w = Open(windows.spells);
    ASSERT_TRUE(TapTile(w, 0));
    // The caption names what the next tap will do: it offers choosing while the spell is out of
    // the slots and removing once it is in.
    ASSERT_EQ(TextAt(w, std::string(kPage) + "/Choose/Caption"),
              game::LanguageHelper::Instance()->btns.btn_choose);
    ASSERT_TRUE(TapAt(w, std::string(kPage) + "/Choose"));
    // The key joins the slot number and the spell's name, so taking the spell out removes the key
    // instead of changing a value.
    EXPECT_TRUE(services.prefs.HasKey("CHOSEN_SPELL_0_Fireball"));
    EXPECT_EQ(TextAt(w, std::string(kPage) + "/Choose/Caption"),
              game::LanguageHelper::Instance()->btns.btn_remove);
    // A little time passes before the outlines are read, and the tiles are fetched anew for it.
    world.Advance(0.1f);
    EXPECT_TRUE(Outlined(*Tiles(w)[0]));
    EXPECT_FALSE(Outlined(*Tiles(w)[1]));

    // Every slot taken: another spell cannot go in.
    ASSERT_TRUE(TapTile(w, 1));
    EXPECT_FALSE(Interactable(w, std::string(kPage) + "/Choose"));
    // The refused button is tapped all the same, to show that the full slot also holds against a
    // tap.
    TapAt(w, std::string(kPage) + "/Choose");
    EXPECT_FALSE(services.prefs.HasKey("CHOSEN_SPELL_0_WaterDome"));

    // The same button now takes Fireball out, which frees the one slot and makes Choose available
    // for Water Dome.
    ASSERT_TRUE(TapTile(w, 0));
    ASSERT_TRUE(TapAt(w, std::string(kPage) + "/Choose"));
    EXPECT_FALSE(services.prefs.HasKey("CHOSEN_SPELL_0_Fireball"));
    world.Advance(0.1f);
    EXPECT_FALSE(Outlined(*Tiles(w)[0]));
    ASSERT_TRUE(TapTile(w, 1));
    EXPECT_TRUE(Interactable(w, std::string(kPage) + "/Choose"));
    ASSERT_TRUE(TapAt(w, std::string(kPage) + "/Choose"));
    EXPECT_TRUE(services.prefs.HasKey("CHOSEN_SPELL_0_WaterDome"));
}

TEST_F(SpellWindowTest, ARareSpellUpgradesWithCoinsAndRareScrolls) {
    // Water Dome, upgrade 0: 80 coins and 2 rare scrolls for +2 healing.
    Own("WaterDome");
    services.prefs.SetInt("Coins Amount", 80);
    // One rare scroll is one short of the price of 2. The nine common scrolls must neither help to
    // pay nor be spent.
    services.prefs.SetInt("INVENTORY_ITEM_RareScroll", 1);
    services.prefs.SetInt("INVENTORY_ITEM_CommonScroll", 9);
    Start();
    engine::SceneObject& w = Open(windows.spells);
    ASSERT_TRUE(TapTile(w, 1));
    const std::string upgrade = std::string(kPage) + "/Upgrade";
    EXPECT_EQ(TextAt(w, upgrade + "/Scrolls/Value"), "2");
    EXPECT_EQ(TextAt(w, upgrade + "/Coins/Value"), "80");
    EXPECT_EQ(At(w, upgrade + "/Scrolls/Icon").GetComponent<engine::Image>()->sprite,
              game::InventoryHelper::Instance()->GetNeededDataByName("RareScroll")->ObjectSprite());
    EXPECT_FALSE(Interactable(w, upgrade));  // one scroll short
    TapAt(w, upgrade);
    EXPECT_EQ(Coins(), 80);

    services.prefs.SetInt("INVENTORY_ITEM_RareScroll", 2);
    // The save was changed directly, so the tile is tapped again to have the page compare the
    // price with the new count.
    ASSERT_TRUE(TapTile(w, 1));
    ASSERT_TRUE(Interactable(w, upgrade));
    const int commits = Commits();
    ASSERT_TRUE(TapAt(w, upgrade));
    EXPECT_EQ(Commits() - commits, 1);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Count("RareScroll"), 0);
    EXPECT_EQ(Count("CommonScroll"), 9);
    EXPECT_EQ(services.prefs.GetInt("SPELL_UPGRADE_LEVEL_WaterDome", 0), 1);
    // The stored level counts upgrades bought, and the label adds one: 1 in the save is shown as
    // "Level 2".
    EXPECT_EQ(TextAt(w, std::string(kPage) + "/Level"), "Level 2");
    // The starting amount 4 plus the gain of 2.
    EXPECT_NE(TextAt(w, std::string(kPage) + "/Desc").find("6"), std::string::npos);
    EXPECT_EQ(TextAt(w, "Panel/Balances/RareScrolls/Count"), "0");
    EXPECT_EQ(Events("spell_upgrade"), 1);
}

// Each rarity upgrades with its own scrolls: one short of them, the upgrade does nothing, even
// when the panel is asked directly; with them, it takes the coins and exactly those scrolls.
TEST_F(SpellWindowTest, EachRarityUpgradesWithItsOwnScrolls) {
    struct Case {
        const char* spell;
        size_t tile;
        const char* scroll;
    };
    // The middle column is the tile's position in the list. Common scrolls have no row here; they
    // take part as a kind that must stay untouched.
    const Case cases[] = {{"WaterDome", 1, "RareScroll"}, {"ShadowWalk", 2, "EpicScroll"}};
    const char* kScrolls[] = {"CommonScroll", "RareScroll", "EpicScroll"};
    for (const Case& c : cases) {
        Own(c.spell);
    }
    // Far more coins than needed, so the scrolls alone decide whether the upgrade is offered.
    services.prefs.SetInt("Coins Amount", 100000);
    Start();
    engine::SceneObject& w = Open(windows.spells);
    const std::string upgrade = std::string(kPage) + "/Upgrade";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spell);
        for (const char* any : kScrolls) {
            // All kinds go back to 9 for each spell, which wipes out what the previous case spent.
            services.prefs.SetInt(std::string("INVENTORY_ITEM_") + any, 9);
        }
        ASSERT_TRUE(TapTile(w, c.tile));
        // Both prices are read from the labels, so the test follows changes in the game's data.
        // For Water Dome they are 2 scrolls and 80 coins, which takes 100000 coins down to 99920.
        const int scrolls = std::stoi(TextAt(w, upgrade + "/Scrolls/Value"));
        const int price = std::stoi(TextAt(w, upgrade + "/Coins/Value"));
        // At least one scroll must be asked for, or "one short" below would be a negative count.
        ASSERT_GT(scrolls, 0);
        ASSERT_LE(scrolls, 9);
        const int coins = Coins();
        services.prefs.SetInt(std::string("INVENTORY_ITEM_") + c.scroll, scrolls - 1);
        ASSERT_TRUE(TapTile(w, c.tile));
        EXPECT_FALSE(Interactable(w, upgrade));
        auto* panel = At(w, kPage).GetComponent<game::SpellWindowUpgradePanel>();
        ASSERT_NE(panel, nullptr);
        // Called past the greyed button, so the panel's own check has to refuse the upgrade.
        panel->OnUpgrade();
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(services.prefs.GetInt(std::string("SPELL_UPGRADE_LEVEL_") + c.spell, 0), 0);

        services.prefs.SetInt(std::string("INVENTORY_ITEM_") + c.scroll, scrolls);
        ASSERT_TRUE(TapTile(w, c.tile));
        ASSERT_TRUE(Interactable(w, upgrade));
        ASSERT_TRUE(TapAt(w, upgrade));
        EXPECT_EQ(services.prefs.GetInt(std::string("SPELL_UPGRADE_LEVEL_") + c.spell, 0), 1);
        EXPECT_EQ(Coins(), coins - price);
        for (const char* any : kScrolls) {
            // The matching kind was set to exactly the price and falls to 0; the other two keep
            // their 9.
            EXPECT_EQ(Count(any), std::string(any) == c.scroll ? 0 : 9) << any;
        }
    }
}

TEST_F(SpellWindowTest, TheLastUpgradeShowsTheMaximum) {
    Own("WaterDome");
    // Two bought leaves upgrade 2 as the last one. The 350 coins and 5 rare scrolls are its exact
    // price, so both end at 0, and the stored 3 is shown as "Level 4".
    services.prefs.SetInt("SPELL_UPGRADE_LEVEL_WaterDome", 2);  // of 3
    services.prefs.SetInt("Coins Amount", 350);
    services.prefs.SetInt("INVENTORY_ITEM_RareScroll", 5);
    Start();
    engine::SceneObject& w = Open(windows.spells);
    ASSERT_TRUE(TapTile(w, 1));
    ASSERT_TRUE(TapAt(w, std::string(kPage) + "/Upgrade"));
    EXPECT_EQ(services.prefs.GetInt("SPELL_UPGRADE_LEVEL_WaterDome", 0), 3);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Count("RareScroll"), 0);
    EXPECT_FALSE(Shown(w, std::string(kPage) + "/Upgrade"));
    EXPECT_TRUE(Shown(w, std::string(kPage) + "/MaxLevel"));
    EXPECT_EQ(TextAt(w, std::string(kPage) + "/Level"), "Level 4");
}

// The row is put together by hand from bare objects, so its parts must be assigned before Init()
// writes to them.
TEST(SpellStatItem, ALoweringStepShowsAMinusAndTheShortenedBarInFront) {
    engine::World world;
    engine::Scene scene(0, "s");
    engine::SceneObject& row = scene.CreateObject("row");
    auto& item = row.AddComponent<game::SpellStatItem>();
    auto& name = row.CreateChild("n").AddComponent<engine::Text>();
    auto& value = row.CreateChild("v").AddComponent<engine::Text>();
    auto& up = row.CreateChild("u").AddComponent<engine::Image>();
    auto& bar = row.CreateChild("p").AddComponent<engine::Image>();
    item.statName = name;
    item.statValue = value;
    item.upgradeProgress = up;
    item.progress = bar;
    // Out of 4, the value goes from 3 to 2. The front bar takes the lower figure, 2/4 = 0.5, and
    // the upgrade bar the higher, 3/4 = 0.75; the text shows the step without its sign, after a
    // minus.
    item.Init("", 4, "Turns", 3, -1, true);
    EXPECT_EQ(name.GetText(), "Turns: ");
    EXPECT_EQ(value.GetText(), "3 - <color=green>1</color>");
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(up.FillAmount(), 0.75f);
    // The same row is filled again with a raising step, from 2 to 3. The bars come out equal to
    // the first case, since the front one again has the lower value; the sign in the text is what
    // differs.
    item.Init("", 4, "Uses", 2, 1, false);
    EXPECT_EQ(value.GetText(), "2 + <color=green>1</color>");
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(up.FillAmount(), 0.75f);
}

}  // namespace
}  // namespace menutest
