// The shared windows as the running game builds them in the persistent scene, driven by taps on
// their buttons: loot handed out and saved, quest conversations acting on close, the code lock,
// the bag's cells, the board kept still while a window is up, and double taps and the back key.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <climits>
#include <functional>
#include "engine/core/World.h"
#include "engine/services/TestServices.h"
#include "engine/ui/Input.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WindowStack.h"
#include "game/Game.h"
#include "game/board/EnumNames.h"
#include "game/inventory/DescriptionWindow.h"
#include "game/inventory/GetItemWindow.h"
#include "game/inventory/InventoryCodeWriteWindow.h"
#include "game/inventory/InventoryHelper.h"
#include "game/inventory/InventoryWindow.h"
#include "game/inventory/QuestData.h"
#include "game/inventory/QuestManager.h"
#include "game/inventory/StoryWindow.h"
#include "game/localization/LanguageHelper.h"
#include "game/localization/TextPattern.h"
#include "game/progression/TasksAndIndexes.h"
#include "game/scenes/UiKit.h"

namespace {

using game::InventoryHelper;
using game::TasksAndIndexes;

class ItemWindowsTest : public ::testing::Test {
protected:
    // The first floor, past the tutorial: its guide would hold the game still under its story.
    ItemWindowsTest() {
        // Sets up the store before the game is built from it, so this has to run ahead of Start.
        game::StartOnFloor(0, 0);
        Start();
    }

    // A start of the game on the store as it stands (a second call is a restart).
    void Start() {
        // The old world goes before the new one is made. Assigning over it would build the second
        // world while the first still lived, and both would share the static instances the tests
        // reach through Instance(). The services stay, so what was saved carries over.
        world.reset();
        // The current task is static and outlives a world, so a restart would otherwise begin with
        // whatever the last one left there.
        TasksAndIndexes::CURRENT_TASK.clear();
        world = std::make_unique<engine::World>();
        world->Scenes().LoadScene(game::RegisterScenes(*world));
        // Either scene counts as settled, because a restart continues from whatever the store
        // says. The loading scene must be gone as well, or windows would be driven while the start
        // is still under way.
        const bool settled = world->StepUntil(
            [&] {
                return (world->Scenes().IsLoaded(TasksAndIndexes::GAME_SCENE_INDEX) ||
                        world->Scenes().IsLoaded(TasksAndIndexes::MENU_SCENE_INDEX)) &&
                       !world->Scenes().IsLoaded(TasksAndIndexes::LOADING_SCENE_INDEX);
            },
            900);
        EXPECT_TRUE(settled);
        // The scene ties the real board in on its first frame, and a floor's chapter page goes
        // first: the stand-in goes in after both.
        game::StoryWindow* page = Bag().storyWindow.Get();
        // The result is ignored on purpose: a start may show no page, in which case the wait just
        // runs out and the skip below is passed over.
        world->StepUntil([&] { return page && page->IsOpen(); }, 60);
        if (page && page->IsOpen()) {
            page->Skip();
            world->Advance(0.1f);
        }
        // Put in last, so that the locking and releasing done by the chapter page does not land in
        // lockCalls. The records themselves are not cleared here: after a restart they still hold
        // what came before it.
        Bag().board = Hooks();
    }

    // A stand-in board that records what the windows ask of it.
    game::BoardHooks Hooks() {
        game::BoardHooks hooks;
        hooks.lockTiles = [this](bool locked) { lockCalls.push_back(locked); };
        hooks.blockSpells = [this](bool blocked) { spellsBlocked = blocked; };
        // Stores the bare object address, so a test can check which card was taken and, by the
        // length of the list, that it was taken once.
        hooks.removeTile = [this](const game::CardHandle& card, bool applied) {
            removed.push_back(card.Get());
            EXPECT_TRUE(applied);
        };
        // Answers true to every request, so a potion is treated as having worked; a hero who
        // refuses healing is not covered here.
        hooks.healHero = [this](int amount) {
            healed += amount;
            return true;
        };
        // Kept in a list of its own, so that a test can tell a card that was turned into a monster
        // from one that was removed.
        hooks.replaceWithQuestMonster = [this](const game::CardHandle& npc, const game::TileData&) {
            transformed.push_back(npc.Get());
        };
        return hooks;
    }

    InventoryHelper& Bag() { return *InventoryHelper::Instance(); }
    const game::LanguageHelper& Texts() { return *game::LanguageHelper::Instance(); }
    // Each step is a sixtieth of a second, so Frame(15) covers 0.25 s and Frame(20) about 0.33 s,
    // both longer than the 0.2 s the board stays held after a window closes.
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            world->Advance(1.0 / 60);
        }
    }
    engine::SceneObject& Find(engine::Component& window, const std::string& path) {
        engine::SceneObject* found = window.Owner().FindPath(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    // Two taps in one frame, as a quick double tap lands.
    void DoubleTap(engine::Component& window, const std::string& path) {
        engine::SceneObject& button = Find(window, path);
        // The first tap has to land. The second one's result is left unchecked, because the first
        // may already have closed the window or switched the button off; what counts is that it
        // has no further effect. No frame runs between the two, so a window cannot rely on the
        // next frame to shut out the repeat.
        EXPECT_TRUE(engine::Tap(button)) << path;
        engine::Tap(button);
        Frame();
    }
    int Count(const std::string& item) { return Bag().GetItemCountByName(item); }
    // The bag's cell of an item kind (a live one: cells are rebuilt when counts change).
    engine::SceneObject* Cell(const std::string& asset) {
        for (const auto& cell : Bag().inventory->itemsContainer->Children()) {
            auto* item = cell->GetComponent<game::InventoryItem>();
            // Cells on their way out can still be among the children for a while. Without this
            // check a tap could go to an outdated cell of the same kind.
            if (!cell->IsDestroying() && item != nullptr && item->itemData->AssetName() == asset) {
                return cell.get();
            }
        }
        return nullptr;
    }
    // The latest request decides, and a board that was never asked anything counts as free.
    bool Locked() const { return !lockCalls.empty() && lockCalls.back(); }
    // A bare object stands in for a board card: the windows only carry its handle and pass it back
    // to the hooks.
    engine::SceneObject& Card(const std::string& name) {
        return world->Scenes().GetScene(3)->CreateObject(name);
    }
    // The tests pass bounds that lie one apart and expect the lower one, as with 2 and 3 giving 2.
    // That keeps the amount handed out fixed whatever the draw. The item name has to match a kind
    // exactly, or the lookup falls back to the first kind.
    game::PileItem Entry(const std::string& item, int low, int high) {
        return {game::PileItemType::InventoryItem,
                {100, 101},
                {low, high},
                Bag().GetNeededDataByName(item)};
    }

    // Declared ahead of the world, so the store is there before the first start and outlives each
    // world built on it.
    engine::TestServices services{TORCHDEEP_DATA_DIR};
    std::unique_ptr<engine::World> world;
    std::vector<bool> lockCalls;
    bool spellsBlocked = false;
    std::vector<engine::SceneObject*> removed;
    std::vector<engine::SceneObject*> transformed;
    int healed = 0;
};

TEST_F(ItemWindowsTest, LootIsHandedOutAndSavedOnOpeningAndItsCardLeavesOnceOnOk) {
    engine::SceneObject& chest = Card("chest");
    game::PileItem coins{
        game::PileItemType::Coin, {100, 101}, {3, 4}, Bag().GetNeededDataByName("Coin")};
    // The start may already have put coins in the store, so the test measures the gain and not the
    // total.
    const int coinsBefore = services.prefs.GetInt("Coins Amount", 0);
    Bag().ShowGetItemWindow({coins, Entry("CommonScroll", 2, 3)}, "Chest",
                            Texts().labels.chest_desc, true, chest);
    // Handed out at once, before any tap.
    EXPECT_EQ(services.prefs.GetInt("Coins Amount", 0), coinsBefore + 3);
    EXPECT_EQ(Count("CommonScroll"), 2);
    Frame();
    game::GetItemWindow& window = *Bag().getItemWindow;
    ASSERT_TRUE(window.IsOpen());
    EXPECT_TRUE(Locked());
    EXPECT_TRUE(spellsBlocked);
    // Game time stands still under the window, yet its buttons still answer: the frames run by the
    // test drive the interface at a time scale of 0.
    EXPECT_EQ(world->GetClock().TimeScale(), 0);
    EXPECT_EQ(Find(window, "Panel/Items").Children().size(), 2u);

    DoubleTap(window, "Panel/BtnOk");
    EXPECT_FALSE(window.IsOpen());
    // Exactly one entry, although OK was tapped twice; a second pass through the closing code
    // would list the chest again.
    EXPECT_EQ(removed, std::vector<engine::SceneObject*>{&chest});
    EXPECT_FALSE(Locked());
    EXPECT_FALSE(spellsBlocked);
    EXPECT_EQ(world->GetClock().TimeScale(), 1);

    Start();  // the loot was saved
    // Still 2: the restart neither loses the loot nor hands it out a second time.
    EXPECT_EQ(Count("CommonScroll"), 2);
}

TEST_F(ItemWindowsTest, AConversationShowsItsLinesAndTakesTheQuestOnClose) {
    engine::SceneObject& npc = Card("npc");
    Bag().ShowStoryWindow({"one", "two", "three"}, {}, game::QuestPhase::Start,
                          game::QuestName::WoundedWolfKid, true, npc);
    Frame();
    game::StoryWindow& story = *Bag().storyWindow;
    auto caption = [&] { return story.btnBackCaption->GetText(); };
    // While lines remain, the same button turns the page and the skip button is offered. On the
    // last line it becomes OK and skip disappears, as there is nothing left to jump over.
    EXPECT_EQ(caption(), Texts().btns.btn_next);
    EXPECT_TRUE(story.btnSkip->Owner().ActiveSelf());
    engine::Tap(Find(story, "Panel/BtnBack"));
    Frame();
    EXPECT_EQ(story.description->GetText(), "two");
    engine::Tap(Find(story, "Panel/BtnBack"));
    Frame();
    EXPECT_EQ(caption(), Texts().btns.btn_ok);
    EXPECT_FALSE(story.btnSkip->Owner().ActiveSelf());
    // Reaching the last line is not enough; the quest is taken only by the close that follows.
    EXPECT_FALSE(services.prefs.HasKey("Quest_Active_WoundedWolfKid"));

    DoubleTap(story, "Panel/BtnBack");
    EXPECT_FALSE(story.IsOpen());
    EXPECT_TRUE(services.prefs.HasKey("Quest_Active_WoundedWolfKid"));
    EXPECT_EQ(removed, std::vector<engine::SceneObject*>{&npc});
    EXPECT_FALSE(Locked());
    ASSERT_FALSE(services.analytics.Events().empty());
    // The quest event has to be the latest one logged, which ties it to this close and not to
    // something sent during the start.
    EXPECT_EQ(services.analytics.Events().back().name, "quest_started");
}

TEST_F(ItemWindowsTest, TheBackKeySkipsAConversationAndStillTakesTheQuest) {
    engine::SceneObject& npc = Card("npc");
    Bag().ShowStoryWindow({"one", "two"}, {}, game::QuestPhase::Start,
                          game::QuestName::WarriorGhost, true, npc);
    Frame();
    // Pressed on the first of two lines, so the key ends the whole conversation instead of turning
    // a page. The second press comes before any frame has run and must not resolve the window
    // again, hence the single removed card below.
    engine::Input::Current().BackKey();
    engine::Input::Current().BackKey();
    Frame(2);
    EXPECT_FALSE(Bag().storyWindow->IsOpen());
    EXPECT_TRUE(services.prefs.HasKey("Quest_Active_WarriorGhost"));
    EXPECT_EQ(removed.size(), 1u);
}

TEST_F(ItemWindowsTest, ClosingAQuestWithItsRewardHandsItOutAndThePassSurvivesARestart) {
    engine::SceneObject& npc = Card("npc");
    // Marks the quest as active directly in the store, sparing the test the opening conversation.
    services.prefs.SetString("Quest_Active_WoundedWolfKid", "Unlocked");
    Bag().ShowStoryWindow({"thanks"}, {Entry("HealPotion", 2, 3)}, game::QuestPhase::End,
                          game::QuestName::WoundedWolfKid, true, npc);
    Frame();
    // The first tap closes the story and brings up the loot window, so the second one falls right
    // into the change from one window to the other. It must neither pass the quest twice nor
    // dismiss the loot.
    DoubleTap(*Bag().storyWindow, "Panel/BtnBack");
    game::GetItemWindow& loot = *Bag().getItemWindow;
    EXPECT_FALSE(Bag().storyWindow->IsOpen());
    ASSERT_TRUE(loot.IsOpen());
    EXPECT_EQ(loot.descText->GetText(), game::FormatPattern(Texts().labels.you_found, ""));
    EXPECT_EQ(Count("HealPotion"), 2);
    // The board stayed locked from one window to the next, and the card went with the loot.
    EXPECT_EQ(lockCalls, std::vector<bool>{true});
    // The card is still on the board at this point. Had the story removed it as well, the loot
    // window's OK would take it a second time.
    EXPECT_TRUE(removed.empty());
    DoubleTap(loot, "Panel/BtnOk");
    EXPECT_EQ(removed, std::vector<engine::SceneObject*>{&npc});

    // The quest manager is rebuilt along with the world, so the lists read below come from the
    // store and not from memory.
    Start();
    const auto passed = game::QuestManager::Instance()->GetPassedQuests();
    ASSERT_EQ(passed.size(), 1u);
    EXPECT_EQ(passed[0]->QuestID(), game::QuestName::WoundedWolfKid);
    EXPECT_TRUE(game::QuestManager::Instance()->GetActiveQuests().empty());
}

TEST_F(ItemWindowsTest, ATransformConversationHandsTheNpcToTheBoardToTurn) {
    engine::SceneObject& npc = Card("npc");
    const game::QuestData* transform = nullptr;
    // Looks the quest up by its type and not by name, so the test keeps working when the
    // definitions change, as long as one transform quest remains.
    for (const game::QuestData* quest : game::QuestManager::Instance()->GetAllQuests()) {
        if (dynamic_cast<const game::QuestMonsterTransform*>(quest) != nullptr) {
            transform = quest;
        }
    }
    ASSERT_NE(transform, nullptr);
    Bag().ShowStoryWindow({"grr"}, {}, game::QuestPhase::MonsterTransform, transform->QuestID(),
                          true, npc);
    Frame();
    DoubleTap(*Bag().storyWindow, "Panel/BtnBack");
    EXPECT_EQ(transformed, std::vector<engine::SceneObject*>{&npc});
    // An entry here as well would mean the card was both turned and taken away.
    EXPECT_TRUE(removed.empty());  // the monster took its place
}

TEST_F(ItemWindowsTest, AStoryPageRunsItsCloseActionOnce) {
    int closed = 0;
    // This form carries no card and no quest, only an action to run on closing. The double tap
    // that follows must run it once.
    Bag().ShowStoryWindow({"page"}, false, {}, [&] { ++closed; });
    Frame();
    DoubleTap(*Bag().storyWindow, "Panel/BtnBack");
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(lockCalls.empty());  // outside play nothing was locked
}

// Closing a collect quest takes every needed item with the pass (5 herbs for 3 leave 0); a
// transform quest's monster dying does the same for its items.
TEST_F(ItemWindowsTest, PassingAQuestTakesEveryNeededItemWithThePass) {
    for (const game::QuestData* quest : game::QuestManager::Instance()->GetAllQuests()) {
        const auto* collect = dynamic_cast<const game::QuestCollectItems*>(quest);
        const auto* transform = dynamic_cast<const game::QuestMonsterTransform*>(quest);
        // Collect and transform quests each have their own accessor for the needed item. Other
        // quests, and those that ask for no item, come out as null and are skipped.
        const game::InventoryItemData* needed = collect     ? collect->NeededItemsType()
                                                : transform ? transform->NeededItemsType()
                                                            : nullptr;
        if (needed == nullptr) {
            continue;
        }
        SCOPED_TRACE(quest->AssetName());
        const int asked = collect ? collect->NeededItemsCount() : transform->NeededItemsCount();
        // Two more than asked, so that a pass which takes just the required number is caught: with
        // 3 asked there are 5 in the bag, and 2 would be left instead of 0.
        Bag().AddNewInventoryItem(needed->AssetName(), asked + 2);
        // The key ends in the quest's enum name. It is set by hand because the quest has to be
        // active before it can be passed here.
        services.prefs.SetString("Quest_Active_" + std::string(game::EnumName(quest->QuestID())),
                                 "Unlocked");
        // The two types finish by different routes: a collect quest through its closing
        // conversation, a transform quest through the call made for its monster's death. Both have
        // to empty the stock and move the quest from active to passed.
        if (collect != nullptr) {
            Bag().ShowStoryWindow({"done"}, {}, game::QuestPhase::End, quest->QuestID(), true,
                                  Card("npc"));
            Frame();
            DoubleTap(*Bag().storyWindow, "Panel/BtnBack");
        } else {
            game::QuestManager::Instance()->PassTransformQuest(quest->QuestID());
        }
        EXPECT_EQ(Count(needed->AssetName()), 0);
        EXPECT_TRUE(game::QuestManager::Instance()->IsPassed(quest->QuestID()));
        EXPECT_FALSE(game::QuestManager::Instance()->IsActive(quest->QuestID()));
    }
}

// The back key or a double tap on the closing button of each window resolves it once: one
// card taken off the board, the board locked once and released once.
TEST_F(ItemWindowsTest, EveryWayOfClosingAWindowResolvesItOnce) {
    struct Case {
        const char* name;
        // Opens the window and returns it, so the loop can treat the loot, story and description
        // windows alike. The explicit reference return type in each lambda matters: a deduced one
        // would be a plain value, and the window would have to be copied.
        std::function<engine::Window&(const game::CardHandle&)> open;
        const char* button;  // null: the back key, pressed twice
        bool removesCard;
    };
    const std::vector<Case> cases = {
        {"loot OK",
         [&](const game::CardHandle& c) -> engine::Window& {
             Bag().ShowGetItemWindow("Chest", Texts().labels.chest_empty, true, c);
             return *Bag().getItemWindow;
         },
         "Panel/BtnOk", true},
        {"loot back",
         [&](const game::CardHandle& c) -> engine::Window& {
             Bag().ShowGetItemWindow("Chest", Texts().labels.chest_empty, true, c);
             return *Bag().getItemWindow;
         },
         nullptr, true},
        {"story OK",
         [&](const game::CardHandle& c) -> engine::Window& {
             Bag().ShowStoryWindow({"a"}, true, c, nullptr);
             return *Bag().storyWindow;
         },
         "Panel/BtnBack", true},
        {"story skip",
         [&](const game::CardHandle& c) -> engine::Window& {
             // Three lines, so that skipping starts from a page where the skip button is still
             // shown.
             Bag().ShowStoryWindow({"a", "b", "c"}, true, c, nullptr);
             return *Bag().storyWindow;
         },
         "Panel/BtnSkip", true},
        {"story back",
         [&](const game::CardHandle& c) -> engine::Window& {
             Bag().ShowStoryWindow({"a", "b", "c"}, true, c, nullptr);
             return *Bag().storyWindow;
         },
         nullptr, true},
        {"description close",
         [&](const game::CardHandle&) -> engine::Window& {
             Bag().ShowDescriptionWindow("text");
             return *Bag().inventoryDesc;
         },
         "Panel/BtnClose", false},
        {"description back",
         [&](const game::CardHandle&) -> engine::Window& {
             Bag().ShowDescriptionWindow("text");
             return *Bag().inventoryDesc;
         },
         nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one world, so the records are emptied each time; otherwise the counts
        // below would include the cards and locks of earlier cases.
        removed.clear();
        lockCalls.clear();
        engine::SceneObject& card = Card("card");
        engine::Window& window = c.open(card);
        Frame();
        ASSERT_TRUE(window.IsOpen());
        if (c.button != nullptr) {
            DoubleTap(window, c.button);
        } else {
            // Both presses arrive before a frame has passed, the counterpart of the double tap for
            // the back key.
            engine::Input::Current().BackKey();
            engine::Input::Current().BackKey();
            Frame();
        }
        // Together with the frame already run, 20 frames make about 0.35 s, enough for the release
        // that comes 0.2 s after closing.
        Frame(20);
        EXPECT_FALSE(window.IsOpen());
        // A description belongs to no card, so closing one must leave the board's cards alone.
        EXPECT_EQ(removed.size(), c.removesCard ? 1u : 0u);
        // The whole sequence is compared, so a repeated lock or a second release fails as surely
        // as a missing one.
        EXPECT_EQ(lockCalls, (std::vector<bool>{true, false}));
        EXPECT_EQ(world->GetClock().TimeScale(), 1);
    }
}

// While a window is up its dim layer takes the taps meant for what lies beneath.
TEST_F(ItemWindowsTest, TapsOnTheScreenBeneathAWindowReachNothing) {
    engine::Scene& scene = *world->Scenes().GetScene(TasksAndIndexes::INVENTORY_SCENE_INDEX);
    engine::SceneObject& canvas = game::ui::Canvas(scene, "Beneath", 0);
    auto& under = game::ui::Element(canvas, "Under", {0.5f, 1}, {0, -40}, {300, 120});
    game::ui::Picture(under, "");
    int pressed = 0;
    under.Owner().AddComponent<engine::Button>().onClick.Subscribe([&] { ++pressed; });
    Frame();
    // Shows first that the button can be tapped when nothing covers it. Without this, the refused
    // tap further down would prove nothing about the windows.
    ASSERT_TRUE(engine::Tap(under.Owner()));
    ASSERT_EQ(pressed, 1);
    Bag().ShowStoryWindow({"a"}, false, {}, nullptr);
    Bag().ShowDescriptionWindow("b");  // a second window over the first
    Frame();
    EXPECT_FALSE(engine::Tap(under.Owner()));
    EXPECT_EQ(pressed, 1);
    // The window opened last is the one on top, and so the one a back key would reach.
    EXPECT_EQ(engine::WindowStack::Instance()->Top(), Bag().inventoryDesc.Get());
}

// Opens the code lock of the first chest from the bag and returns its window.
class CodeLockTest : public ItemWindowsTest {
protected:
    game::InventoryCodeWriteWindow& OpenLock() {
        // Goes the way a player does, from the bag's cell to the lock. The item is added before
        // the bag opens, so its cell is there when the bag is first laid out.
        Bag().AddNewInventoryItem("PocketMiniChestWithCodeLock2", 1);
        Bag().OnBtnInventoryPressed();
        Frame();
        engine::SceneObject* cell = Cell("PocketMiniChestWithCodeLock2");
        // The null check comes first in the condition, so a missing cell is reported as a failure
        // and never tapped.
        EXPECT_TRUE(cell != nullptr && engine::Tap(*cell));
        Frame();
        EXPECT_TRUE(Bag().inventoryCodeWrite->IsOpen());
        return *Bag().inventoryCodeWrite;
    }
    void Enter(game::InventoryCodeWriteWindow& lock, const std::string& symbol) {
        for (const auto& child : lock.symbolBtnsContainer->Children()) {
            auto* button = child->GetComponent<game::CodeWriteSymbolButton>();
            // Compares the whole text of a button, so a two-symbol decoy containing the wanted
            // symbol does not match. The search stops at the first hit, which keeps one call to
            // one tap.
            if (button != nullptr && button->symbolStr == symbol && !child->IsDestroying()) {
                engine::Tap(*child);
                return;
            }
        }
        ADD_FAILURE() << "no button " << symbol;
    }
};

TEST_F(CodeLockTest, AWrongCodeKeepsTheInputAndTheChest) {
    auto& lock = OpenLock();
    std::vector<std::string> messages;
    // The event is static and outlives this test, while the handler writes to a local list. It
    // therefore has to be unsubscribed before the test ends, as the last line does.
    auto sub = InventoryHelper::OnFloatingMessage.Subscribe(
        [&](const std::string& m) { messages.push_back(m); });
    Enter(lock, "7");
    Enter(lock, "3");
    // Erase takes off only the last symbol: 7 and 3 become 7 again, and the 1 that follows makes
    // 71.
    engine::Tap(Find(lock, "Panel/BtnErase"));
    Enter(lock, "1");
    EXPECT_EQ(lock.inputText->GetText(), "71");
    engine::Tap(Find(lock, "Panel/BtnConfirm"));
    Frame();
    EXPECT_EQ(messages, std::vector<std::string>{Texts().flMessages.box_code_fail});
    EXPECT_TRUE(lock.IsOpen());
    // The window's own string is checked besides the shown text, since the two could drift apart.
    EXPECT_EQ(lock.inputTextStr, "71");
    EXPECT_EQ(Count("PocketMiniChestWithCodeLock2"), 1);
    InventoryHelper::OnFloatingMessage.Unsubscribe(sub);
}

TEST_F(CodeLockTest, TheRightCodeOpensTheChestOnceEvenOnADoubleTap) {
    auto& lock = OpenLock();
    // Its own symbols plus one to three two-symbol decoys.
    const std::size_t buttons = lock.symbolBtnsContainer->Children().size();
    EXPECT_GE(buttons, 6u);
    EXPECT_LE(buttons, 8u);
    for (const char* symbol : {"7", "3", "5", "1"}) {
        Enter(lock, symbol);
    }
    // Only the first confirm may open the chest. The loot window is then up, and the second tap
    // must leave it open.
    DoubleTap(lock, "Panel/BtnConfirm");
    EXPECT_FALSE(lock.IsOpen());
    EXPECT_EQ(Count("PocketMiniChestWithCodeLock2"), 0);
    EXPECT_TRUE(Bag().getItemWindow->IsOpen());
    // An emptied input means that the next lock opened in this shared window starts blank.
    EXPECT_TRUE(lock.inputTextStr.empty());
}

TEST_F(ItemWindowsTest, APotionDrunkFromTheBagHealsAndTheLastOneClosesTheWindow) {
    Bag().AddNewInventoryItem("HealPotion", 2);
    const auto* potion = Bag().GetNeededDataByName("HealPotion");
    Bag().ShowDescriptionWindowWithBtnUse(*potion);
    Frame();
    game::DescriptionWindow& desc = *Bag().inventoryDesc;
    // One potion heals 10 and brings the count from 2 to 1, so the window stays open with its
    // counter updated.
    engine::Tap(Find(desc, "Panel/BtnUse"));
    Frame();
    EXPECT_EQ(healed, 10);
    EXPECT_EQ(desc.counterText->GetText(), "1");
    EXPECT_TRUE(desc.IsOpen());
    // The first tap drinks the last potion and closes the window; a second one that still counted
    // would bring the healing to 30.
    DoubleTap(desc, "Panel/BtnUse");
    EXPECT_EQ(healed, 20);
    EXPECT_EQ(Count("HealPotion"), 0);
    EXPECT_FALSE(desc.IsOpen());
    // The board is let go 0.2 s after the game runs again.
    EXPECT_TRUE(Locked());
    // Fifteen frames are 0.25 s, just past the delay.
    Frame(15);
    EXPECT_FALSE(Locked());
}

TEST_F(ItemWindowsTest, ABoxWithItsKeyUsesBothAndWithoutOnlyShowsItself) {
    Bag().AddNewInventoryItem("BoxWithLock", 1);
    Bag().OnBtnInventoryPressed();
    Frame();
    // Two quick presses on the box's cell.
    auto pressBox = [&] {
        // Looked up again on each press, because the bag rebuilds its cells when counts change and
        // an older pointer may no longer be valid.
        engine::SceneObject* cell = Cell("BoxWithLock");
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(engine::Tap(*cell));
        engine::Tap(*cell);
        Frame();
    };
    pressBox();
    EXPECT_TRUE(Bag().inventoryDesc->IsOpen());
    // Without a key the box is only described and stays in the bag.
    EXPECT_EQ(Count("BoxWithLock"), 1);
    DoubleTap(*Bag().inventoryDesc, "Panel/BtnClose");
    // Two keys, so that a double press which wrongly used the key twice would show as 0 left
    // instead of 1.
    Bag().AddNewInventoryItem("SmallGoldenKey", 2);
    pressBox();
    EXPECT_EQ(Count("BoxWithLock"), 0);
    EXPECT_EQ(Count("SmallGoldenKey"), 1);
    EXPECT_TRUE(Bag().getItemWindow->IsOpen());
    // The bag closes from its back button; time runs again.
    DoubleTap(*Bag().getItemWindow, "Panel/BtnOk");
    DoubleTap(*Bag().inventory, "Panel/BtnBack");
    EXPECT_FALSE(Bag().inventory->IsOpen());
    EXPECT_FALSE(Bag().inventoryShowed);
    EXPECT_EQ(world->GetClock().TimeScale(), 1);
}

// The bag opened on the floor holds the board and spells and gives both back when it closes,
// whatever the board is doing (the board itself keeps taps out of a shuffle). Outside play a
// potion cannot be drunk.
TEST_F(ItemWindowsTest, TheBagHoldsTheBoardAndGivesItBackOnClose) {
    Bag().OnBtnInventoryPressed();
    Bag().OnBtnInventoryPressed();  // a double press opens it once
    Frame();
    EXPECT_TRUE(Bag().inventory->IsOpen());
    EXPECT_EQ(lockCalls, std::vector<bool>{true});
    EXPECT_TRUE(spellsBlocked);
    DoubleTap(*Bag().inventory, "Panel/BtnBack");
    EXPECT_FALSE(Bag().inventory->IsOpen());
    EXPECT_EQ(lockCalls, (std::vector<bool>{true, false}));
    EXPECT_FALSE(spellsBlocked);

    // Empty hooks are how the windows see that there is no board, which stands for being outside
    // play.
    Bag().board = {};
    Bag().AddNewInventoryItem("HealPotion", 1);
    Bag().ShowDescriptionWindowWithBtnUse(*Bag().GetNeededDataByName("HealPotion"));
    Frame();
    // The button stays visible but does not respond, so the tap below must leave the potion in the
    // bag.
    EXPECT_TRUE(Bag().inventoryDesc->btnUse->Owner().ActiveSelf());
    EXPECT_FALSE(Bag().inventoryDesc->btnUse->interactable);
    engine::Tap(Find(*Bag().inventoryDesc, "Panel/BtnUse"));
    Frame();
    EXPECT_EQ(Count("HealPotion"), 1);
}

// Each kind of the bag pressed from its cell opens what that kind does.
TEST_F(ItemWindowsTest, EveryKindOfTheBagOpensItsOwnWindow) {
    for (const game::InventoryItemData* item : Bag().inventoryItems) {
        SCOPED_TRACE(item->AssetName());
        // Kinds that are not quest items give null here and count as having no special action, so
        // they are expected to open the description.
        const auto* quest = dynamic_cast<const game::QuestInventoryItem*>(item);
        const auto action = quest != nullptr ? quest->ActionType() : game::ActionType::None;
        Bag().AddNewInventoryItem(item->AssetName(), 1);
        // Without its key in the bag such a box would only show its description, and the loot
        // window expected below would never open.
        if (action == game::ActionType::NeedKey) {
            Bag().AddNewInventoryItem(std::string(game::EnumName(quest->KeyItemName())), 1);
        }
        Bag().OnBtnInventoryPressed();
        Frame();
        engine::SceneObject* cell = Cell(item->AssetName());
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(engine::Tap(*cell));
        Frame();
        engine::Window* opened = nullptr;
        if (action == game::ActionType::CodeWrite) {
            opened = Bag().inventoryCodeWrite.Get();
        } else if (action == game::ActionType::NeedKey) {
            opened = Bag().getItemWindow.Get();
            // The box is used up by opening it, unlike a code chest, which stays until the right
            // code is entered.
            EXPECT_EQ(Count(item->AssetName()), 0);
        } else {
            opened = Bag().inventoryDesc.Get();
            const bool potion = item->ItemType() == game::InventoryItemType::Drinkable;
            EXPECT_FALSE(Bag().inventoryDesc->description->GetText().empty());
            // Only drinkable kinds offer the use button; for the others it has to be hidden, not
            // merely disabled.
            EXPECT_EQ(Bag().inventoryDesc->btnUse->Owner().ActiveSelf(), potion);
        }
        ASSERT_NE(opened, nullptr);
        EXPECT_TRUE(opened->IsOpen());
        EXPECT_EQ(engine::WindowStack::Instance()->Top(), opened);
        // The back key closes the top window, then the bag, leaving the game running.
        engine::Input::Current().BackKey();
        Frame();
        // The second press reaches the bag, now the top window.
        engine::Input::Current().BackKey();
        Frame();
        EXPECT_FALSE(Bag().inventoryShowed);
        // All kinds run in one world, so a window left open here would be on top when the next
        // kind is tried and spoil its checks.
        EXPECT_FALSE(engine::WindowStack::Instance()->AnyOpen());
        EXPECT_EQ(world->GetClock().TimeScale(), 1);
    }
}

// A bag holding every kind at the largest count a save holds: one cell a kind, the badge
// short enough for its circle, and the last cell reachable by scrolling.
TEST_F(ItemWindowsTest, AFullBagScrollsToItsLastCell) {
    for (const game::InventoryItemData* item : Bag().inventoryItems) {
        // Written straight to the store, which gives each kind the largest count without going
        // through the adding code.
        services.prefs.SetInt("INVENTORY_ITEM_" + item->AssetName(), INT_MAX);
    }
    Bag().OnBtnInventoryPressed();
    Frame();
    const auto& cells = Bag().inventory->itemsContainer->Children();
    ASSERT_EQ(cells.size(), Bag().inventoryItems.size());
    // The badge shortens 2147483647 to whole millions and drops the rest, which gives 2147M.
    EXPECT_EQ(cells.front()->GetComponent<game::InventoryItem>()->count->GetText(), "2147M");
    engine::SceneObject& last = *cells.back();
    auto* scroll =
        Bag().inventory->Owner().FindPath("Panel/Scroll")->GetComponent<engine::ScrollView>();
    // Zero is the bottom end of the scroll range. The frame that follows lets the cells move
    // before the tap is aimed.
    scroll->SetVerticalNormalizedPosition(0);
    Frame();
    // The tap lands only if scrolling really brought the last cell into reach, so this is the
    // check the test is named for.
    ASSERT_TRUE(engine::Tap(last));
    Frame();
    // Relies on the last kind in the list being one that opens a description, not a code lock or a
    // keyed box.
    EXPECT_TRUE(Bag().inventoryDesc->IsOpen());
}

}  // namespace
