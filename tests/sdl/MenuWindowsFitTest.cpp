// Every label of the menu's windows fits its box, measured with the font the game draws, in both
// languages at 540x960, with the longest real texts and the largest balances a save can hold.
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/services/Services.h"
#include "engine/ui/RectTransform.h"
#include "game/board/EnumNames.h"
#include "game/inventory/DescriptionWindow.h"
#include "game/inventory/DiaryWindow.h"
#include "game/inventory/InventoryHelper.h"
#include "game/inventory/InventoryItemData.h"
#include "game/inventory/InventoryWindow.h"
#include "game/inventory/QuestManager.h"
#include "game/menuwindows/MenuWindowsFixture.h"
#include "game/progression/CharacterManager.h"
#include "game/progression/WeaponManager.h"
#include "game/scenes/GameContent.h"
#include "game/services/AdsHelper.h"
#include "game/spells/SpellManager.h"

#include "RealFonts.h"

namespace sdltest {
namespace {

// Drives the menu's windows through taps and direct calls, and after each change measures what is
// on show. SetUp prepares fonts, screen size, language and balances but builds nothing; a test
// adds its own saved keys or advert answers and then calls Start(), so whatever must be there from
// the beginning goes before that call. From then on the tests alternate between changing state and
// calling CheckFits, which lays out one frame and tests the labels under one root. A failed label
// does not stop the walk, so one run reports all the misfits it reaches.
class MenuWindowsFitTest : public menutest::MenuWindowsTest,
                           public ::testing::WithParamInterface<const char*> {
protected:
    // The fonts are opened once for the whole suite, while SetUp and TearDown install and
    // uninstall them around each test.
    static void SetUpTestSuite() { sdltest::RealFonts::Open(); }
    static void TearDownTestSuite() { sdltest::RealFonts::Close(); }
    void SetUp() override {
        sdltest::RealFonts::Install();
        engine::Screen::Set(540, 960);
        services.device.language = GetParam();
        // The largest counts a save can hold, in every balance.
        for (const char* key : {"Coins Amount", "Runes Amount", "INVENTORY_ITEM_CommonScroll",
                                "INVENTORY_ITEM_RareScroll", "INVENTORY_ITEM_EpicScroll"}) {
            // INT_MAX is 2147483647, ten digits, so the balance labels are measured at their
            // widest.
            services.prefs.SetInt(key, INT_MAX);
        }
    }
    // The installed fonts and the screen size are shared by the whole process, so they are put
    // back here or they would carry over into the next test.
    void TearDown() override {
        sdltest::RealFonts::Uninstall();
        engine::Screen::Reset();
    }

    // Every shown label under `root` whose text, at the size best fit settles on, runs out of
    // its box or has to cut a word.
    void CheckFits(engine::SceneObject& root, const std::string& state) {
        // One frame at 30 per second: CurrentLayout() is read below, so the layout has to catch up
        // with the new text first.
        world.Advance(1.0f / 30);  // lays out what the last tap changed
        std::vector<engine::Text*> labels;
        root.GetComponentsInChildren(labels);
        for (engine::Text* label : labels) {
            // A label hidden by itself or by a parent is skipped, as is an empty one. A root that
            // is not shown therefore passes without a single check, which is why callers assert
            // that a notice or window is open before measuring it.
            if (!label->Owner().ActiveInHierarchy() || label->GetText().empty()) {
                continue;
            }
            ++checked;
            const engine::Vec2 box = label->Owner().GetComponent<engine::RectTransform>()->Size();
            const engine::TextLayoutResult& layout = label->CurrentLayout();
            // Half a unit of slack absorbs rounding: in a box 200 wide a text of 200.4 passes and
            // one of 200.6 fails. A cut word fails even when both sizes fit.
            const bool fits =
                !layout.brokeWord && layout.width <= box.x + 0.5f && layout.height <= box.y + 0.5f;
            EXPECT_TRUE(fits) << state << ": " << sdltest::PathOf(label->Owner()) << " \""
                              << label->GetText() << "\" needs " << layout.width << "x"
                              << layout.height << " at " << layout.fontSize << ", box " << box.x
                              << "x" << box.y;
        }
    }

    // Counts the labels really measured, summed over all CheckFits calls of one test.
    int checked = 0;
};

TEST_P(MenuWindowsFitTest, HeroesAndWeaponsOwnedOrNot) {
    Start();
    engine::SceneObject& heroes = Open(windows.heroes);
    const size_t heroCount = game::CharacterManager::Instance()->characters.size();
    // The first pass shows the heroes as the save starts; the second writes each hero's key, named
    // after its asset, while the window stays open.
    for (int owned = 0; owned < 2; ++owned) {
        for (const auto& hero : game::CharacterManager::Instance()->characters) {
            if (owned == 1) {
                services.prefs.SetString("Character_Open_" + hero.AssignedCharacter().AssetName(),
                                         "Unlocked");
            }
        }
        for (size_t i = 0; i < heroCount; ++i) {
            CheckFits(heroes, "hero " + std::to_string(i));
            TapAt(heroes, "Panel/Next");
        }
        // As many steps back as forward lead to the first hero again, whether the list wraps round
        // or stops at its ends. The second pass and the check at the last level both start from
        // there.
        for (size_t i = 0; i < heroCount; ++i) {
            TapAt(heroes, "Panel/Prev");
        }
    }
    // An owned hero at its last level shows the maximum mark.
    game::CharacterManager::Instance()->characters[0].characterUpgradeLevel = 5;
    // The level was set straight on the hero, not through the window, so stepping away and back
    // makes the window show that hero again.
    TapAt(heroes, "Panel/Next");
    TapAt(heroes, "Panel/Prev");
    CheckFits(heroes, "hero at the maximum");

    windows.heroes->Close();
    engine::SceneObject& weapons = Open(windows.weapons);
    const size_t weaponCount = game::WeaponManager::Instance()->weapons.size();
    for (int owned = 0; owned < 2; ++owned) {
        for (const auto& weapon : game::WeaponManager::Instance()->weapons) {
            if (owned == 1) {
                services.prefs.SetString("Weapon_Open_" + weapon.AssignedWeapon().AssetName(),
                                         "Unlocked");
            }
        }
        for (size_t i = 0; i < weaponCount; ++i) {
            CheckFits(weapons, "weapon " + std::to_string(i));
            TapAt(weapons, "Panel/Next");
        }
        for (size_t i = 0; i < weaponCount; ++i) {
            TapAt(weapons, "Panel/Prev");
        }
    }
    // Guards against an empty success: if the labels were hidden or not found, nothing would be
    // measured and no check could fail.
    EXPECT_GT(checked, 100);
}

TEST_P(MenuWindowsFitTest, SpellsLockedOwnedAndAtTheirLastLevel) {
    Start();
    engine::SceneObject& w = Open(windows.spells);
    CheckFits(w, "no spell picked");
    // Pass 0 leaves the spells as the save starts, pass 1 writes a key for each spell, and pass 2
    // also raises each one to its own last level, in memory only.
    for (int pass = 0; pass < 3; ++pass) {
        for (const auto& spell : game::SpellManager::Instance()->Spells()) {
            const std::string asset = spell->AssignedSpell().AssetName();
            if (pass >= 1) {
                services.prefs.SetString("SPELL_ITEM_" + asset, "");
            }
            if (pass == 2) {
                spell->spellUpgradeLevel = spell->SpellUpgradeData().SpellMaxUpgradeLevels();
            }
        }
        for (size_t i = 0; i < game::SpellManager::Instance()->Spells().size(); ++i) {
            // The tiles are collected anew for each spell because a tap may rebuild the list.
            // Those hidden or already being destroyed are left out, so index i counts only live
            // tiles.
            std::vector<engine::SceneObject*> tiles;
            for (const auto& child : At(w, "Panel/Spells").Children()) {
                if (child->ActiveSelf() && !child->IsDestroying()) {
                    tiles.push_back(child.get());
                }
            }
            // Stops the test before tiles[i] would read past the end, and requires at least as
            // many live tiles as there are spells.
            ASSERT_LT(i, tiles.size());
            engine::Tap(*tiles[i]);
            CheckFits(w, "spell " + std::to_string(i) + " pass " + std::to_string(pass));
        }
    }
}

TEST_P(MenuWindowsFitTest, ShopTabsAndItsNotice) {
    // Both kinds of advert are set to fail, and the scripted service is made the default before
    // Start(), so the tap on the free pack leads to the notice.
    ads.SetAnswer(engine::AdKind::Rewarded, engine::ScriptedAds::Answer::Fail);
    ads.SetAnswer(engine::AdKind::Interstitial, engine::ScriptedAds::Answer::Fail);
    game::AdsHelper::SetDefaultService(&ads);
    Start();
    engine::SceneObject& w = Open(windows.shop);
    CheckFits(w, "packs");
    TapAt(w, "Panel/Pages/Packs/FreePack/Free");  // no advert: the menu's notice says so
    ASSERT_TRUE(MenuNotice().ActiveInHierarchy());
    CheckFits(MenuNotice(), "no advert");
    TapAt(w, "Panel/ResourcesTab");
    CheckFits(w, "resources");
}

TEST_P(MenuWindowsFitTest, DiaryWithEveryQuestAndEveryPage) {
    // Three dungeons with twelve floors each, numbered from zero: the keys run from
    // Dungeon_0_Level_0 to Dungeon_2_Level_11.
    for (int d = 0; d < 3; ++d) {
        services.prefs.SetString("Dungeon_" + std::to_string(d), "Unlocked");
        for (int f = 0; f < 12; ++f) {
            services.prefs.SetString("Dungeon_" + std::to_string(d) + "_Level_" + std::to_string(f),
                                     "Unlocked");
        }
    }
    Start();
    game::QuestManager& quests = *game::QuestManager::Instance();
    engine::SceneObject& w = Open(windows.diary);
    CheckFits(w, "no quests");
    // Quests change through the manager while the diary is open; the tap on the list's button
    // afterwards brings the new state into view.
    for (const game::QuestData* quest : quests.GetAllQuests()) {
        quests.SetActiveQuest(quest->QuestID());
    }
    TapAt(w, "Panel/Pages/QuestPanel/ActiveQuests");
    CheckFits(w, "active quests");
    for (const game::QuestData* quest : quests.GetAllQuests()) {
        quests.SetPassedQuest(quest->QuestID());
    }
    TapAt(w, "Panel/Pages/QuestPanel/PassedQuests");
    CheckFits(w, "passed quests");
    TapAt(w, "Panel/StoryTab");
    CheckFits(w, "chapters");
    // These pointers are gathered once and used through the whole reading loop, so they hold only
    // while reading a chapter leaves the rows in place.
    std::vector<engine::SceneObject*> chapters;
    for (const auto& child : At(w, "Panel/Pages/StoryPanel/List/Chapters/Content").Children()) {
        if (child->ActiveSelf() && !child->IsDestroying()) {
            chapters.push_back(child.get());
        }
    }
    ASSERT_EQ(chapters.size(), 4u);
    for (size_t c = 0; c < chapters.size(); ++c) {
        // The list scrolls: bring the row up by reading it through its component.
        chapters[c]->GetComponent<game::StoryDiaryItem>()->OnPress();
        // Next is tapped until the reader closes; the limit of 100 lines keeps the loop finite if
        // it stays open.
        for (int line = 0; line < 100 && Shown(w, "Panel/StoryReader"); ++line) {
            CheckFits(w, "chapter " + std::to_string(c) + " line " + std::to_string(line));
            TapAt(w, "Panel/StoryReader/Next");
        }
    }
    // A locked chapter's notice, in a save where the last dungeon is not open yet.
    services.prefs.DeleteKey("Dungeon_2");
    // Leaving the story tab and coming back shows the chapters again after the key is gone.
    TapAt(w, "Panel/QuestTab");
    TapAt(w, "Panel/StoryTab");
    At(w, "Panel/Pages/StoryPanel/List/Chapters/Content");
    for (const auto& child : At(w, "Panel/Pages/StoryPanel/List/Chapters/Content").Children()) {
        // The first live row with its block set is pressed, and one is enough; if there is none,
        // no notice appears and the assertion below fails.
        if (auto* item = child->GetComponent<game::StoryDiaryItem>();
            item != nullptr && item->block && !child->IsDestroying()) {
            item->OnPress();
            break;
        }
    }
    ASSERT_TRUE(MenuNotice().ActiveInHierarchy());
    CheckFits(MenuNotice(), "locked chapter");
}

// The bag with one of everything, and the window of each item: its name, picture, count and
// text, and the drink button of a potion.
TEST_P(MenuWindowsFitTest, TheBagAndTheWindowOfEveryItem) {
    Start();
    game::InventoryHelper* bag = game::InventoryHelper::Instance();
    ASSERT_NE(bag, nullptr);
    const auto& items = game::GameContent::Get().InventoryItems();
    ASSERT_GT(items.size(), 10u);
    for (const game::InventoryItemData* item : items) {
        // Written after Start() but before the bag opens. The count replaces the INT_MAX from
        // SetUp for an item that shares its key.
        engine::Services::Prefs().SetInt(
            "INVENTORY_ITEM_" + std::string(game::EnumName(item->ItemID())), 99999);
    }
    bag->OnBtnInventoryPressed();
    world.Advance(0.5f);
    ASSERT_TRUE(bag->inventory->IsOpen());
    CheckFits(bag->inventory->Owner(), "bag");
    game::DescriptionWindow& window = *bag->inventoryDesc;
    for (const game::InventoryItemData* item : items) {
        window.ShowWithBtnUse(*item);
        world.Advance(0.5f);
        ASSERT_TRUE(window.IsOpen());
        // One window serves all the items, so the title proves that this item's texts are being
        // measured and not the previous one's.
        EXPECT_EQ(window.title->GetText(), item->ItemName);
        // It covers the bag, so the bag's own Back is not shown beside its own.
        const engine::Rect sheet =
            window.Owner().FindPath("Panel")->GetComponent<engine::RectTransform>()->WorldRect();
        const engine::Rect back = bag->inventory->Owner()
                                      .FindPath("Panel/BtnBack")
                                      ->GetComponent<engine::RectTransform>()
                                      ->WorldRect();
        // All four edges are compared, and touching edges count as covered. For example, a sheet
        // from 0 to 540 covers a button from 20 to 120.
        EXPECT_TRUE(sheet.x <= back.x && sheet.y <= back.y &&
                    back.x + back.w <= sheet.x + sheet.w && back.y + back.h <= sheet.y + sheet.h);
        CheckFits(window.Owner(), "item " + item->ItemName);
        window.Hide();
        world.Advance(0.5f);
    }
}

// Each test above runs once per language; the value reaches SetUp through GetParam().
INSTANTIATE_TEST_SUITE_P(Languages, MenuWindowsFitTest, ::testing::Values("en", "ru"));

}  // namespace
}  // namespace sdltest
