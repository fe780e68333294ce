// Loot and quests on a floor in play, through taps on the cards and on the run's windows: loot
// handed out and saved from a chest and a kill, a quest given, repeated and closed by its NPC,
// a quest monster killed, an NPC turned into its monster, quest state across a restart, and
// the board locked exactly while a conversation or a loot window is up.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/board/EnumNames.h"
#include "game/inventory/InventoryItemData.h"
#include "game/inventory/QuestData.h"
#include "game/inventory/QuestManager.h"
#include "game/level/FloatingMessageController.h"
#include "game/level/StoryController.h"
#include "game/localization/LanguageHelper.h"
#include "game/progression/MoneyManager.h"
#include "game/progression/PrefsNames.h"
#include "game/scenarios/FloorDriver.h"
#include "game/scenes/GameContent.h"
#include "game/services/AdsHelper.h"

namespace {

using game::TileType;
using scenario::FixtureCards;
using scenario::FloorDriver;

constexpr float kStartShuffle = 7.6f;
const std::string kPhaseKey =
    game::PrefsNames::Key(game::PrefsNames::QUEST_PHASE, "DungeonCrystalGuardian");

class QuestsInPlayTest : public ::testing::Test {
protected:
    ~QuestsInPlayTest() override { FloorDriver::onFixtureScene = nullptr; }

    // A floor of chests on which the packaged quest `quest` is listed.
    game::Level& QuestFloor(const std::string& quest, int chests = 5) {
        game::Level& floor = cards.Floor();
        floor.chests = chests;
        floor.chestsDatas = {cards.Chest("Box")};
        FloorDriver::onFixtureScene = [&floor, quest] {
            floor.questDatas = {game::GameContent::Get().Find<game::QuestData>(quest)};
        };
        return floor;
    }

    static std::optional<size_t> FirstOf(FloorDriver& d, TileType kind) {
        for (size_t i : d.Occupied()) {
            if (d.CardAt(i)->GetTileModel()->TileData()->TileType() == kind) {
                return i;
            }
        }
        return std::nullopt;
    }
    static std::optional<size_t> FirstClosedChest(FloorDriver& d) {
        for (size_t i : d.Occupied()) {
            game::Tile* t = d.CardAt(i);
            if (!t->isOpen && t->GetTileModel()->TileData()->TileType() == TileType::Chest) {
                return i;
            }
        }
        return std::nullopt;
    }
    // Opens the NPC and a chest beside it, then taps the NPC: its conversation comes up.
    static size_t MeetNpc(FloorDriver& d) {
        d.Step(kStartShuffle);
        EXPECT_TRUE(d.Settle());
        const auto npc = FirstOf(d, TileType::NPC);
        EXPECT_TRUE(npc);
        const auto chest = FirstClosedChest(d);
        EXPECT_TRUE(chest);
        EXPECT_TRUE(d.Open(*npc));
        EXPECT_TRUE(d.Open(*chest));
        EXPECT_TRUE(d.TapPosition(*npc));
        d.Step(1.0f / 60);
        EXPECT_TRUE(d.StoryOpen());
        return *npc;
    }
    // The conversation's lines, read and answered one by one through its button.
    static std::vector<std::string> ReadThrough(FloorDriver& d) {
        std::vector<std::string> read;
        for (int i = 0; i < 10 && d.StoryOpen(); ++i) {
            read.push_back(d.Story().description->GetText());
            EXPECT_TRUE(d.TapWindowButton("BtnBack"));
        }
        return read;
    }
    // The board while a window is up: time stopped, nothing opens, the card under it dead.
    static void ExpectLocked(FloorDriver& d, bool locked) {
        EXPECT_EQ(d.World().GetClock().TimeScale(), locked ? 0 : 1);
        if (locked) {
            EXPECT_FALSE(d.Board().TilesOpenAllowed());
            for (const auto& t : d.Board().openedTiles) {
                EXPECT_FALSE(d.Board().CanApply(*t));
            }
        }
    }
    static int Count(FloorDriver& d, const std::string& item) {
        return d.Bag().GetItemCountByName(item);
    }
    static const game::QuestData& Quest(const std::string& asset) {
        return *game::GameContent::Get().Find<game::QuestData>(asset);
    }

    FixtureCards cards;
};

// Exactly the items the quest asks for close it; one fewer only brings its repeat speech.
TEST_F(QuestsInPlayTest, ACollectQuestClosesWithExactlyTheItemsItAsksFor) {
    for (const int fewer : {1, 0}) {
        SCOPED_TRACE(testing::Message() << fewer << " fewer than asked");
        game::Level& floor = QuestFloor("WoundedWolfKid");
        FloorDriver d(0, 0, 3, &floor);
        const auto* collect =
            dynamic_cast<const game::QuestCollectItems*>(&Quest("WoundedWolfKid"));
        ASSERT_NE(collect, nullptr);
        const int have = collect->NeededItemsCount() - fewer;
        ASSERT_GT(have, 0);
        d.Prefs().SetString("Quest_Active_WoundedWolfKid", "");
        d.Restart();
        d.Bag().AddNewInventoryItem("HealHerbs", have);
        MeetNpc(d);
        const bool closes = fewer == 0;
        EXPECT_EQ(ReadThrough(d), closes ? Quest("WoundedWolfKid").CompletionSpeech()
                                         : Quest("WoundedWolfKid").RepeatSpeech());
        EXPECT_EQ(d.Prefs().HasKey("Quest_Passed_WoundedWolfKid"), closes);
        EXPECT_EQ(Count(d, "HealHerbs"), closes ? 0 : have);
    }
}

TEST_F(QuestsInPlayTest, ACollectQuestIsGivenRepeatedAndClosedWithItsRewardAcrossRestarts) {
    game::Level& floor = QuestFloor("WoundedWolfKid");
    FloorDriver d(0, 0, 3, &floor);
    const std::string active = "Quest_Active_WoundedWolfKid";
    const std::string passed = "Quest_Passed_WoundedWolfKid";

    // Given: the start speech, the board still while it is up, the quest taken on close.
    MeetNpc(d);
    ExpectLocked(d, true);
    EXPECT_EQ(d.Story().speech, Quest("WoundedWolfKid").Speech());
    EXPECT_EQ(ReadThrough(d), Quest("WoundedWolfKid").Speech());
    EXPECT_TRUE(d.Prefs().HasKey(active));
    EXPECT_TRUE(d.Logged("quest_started"));
    const std::string& name = Quest("WoundedWolfKid").QuestName;
    EXPECT_EQ(game::FloatingMessageController::Instance()->LastMessage(),
              game::LanguageHelper::Instance()->flMessages.quest_started + name);
    EXPECT_FALSE(FirstOf(d, TileType::NPC));  // the NPC has gone, as applied
    EXPECT_EQ(d.Turns().appliedTiles, 1);
    ExpectLocked(d, false);
    EXPECT_TRUE(d.BoardIsSound());

    // Restarted with 2 of the 3 herbs: the NPC is dealt again and only repeats itself.
    d.Restart();
    EXPECT_TRUE(d.Prefs().HasKey(active));
    d.Bag().AddNewInventoryItem("HealHerbs", 2);
    MeetNpc(d);
    EXPECT_EQ(ReadThrough(d), Quest("WoundedWolfKid").RepeatSpeech());
    EXPECT_TRUE(d.Prefs().HasKey(active));
    EXPECT_FALSE(d.Prefs().HasKey(passed));
    EXPECT_EQ(Count(d, "HealHerbs"), 2);

    // With 5 herbs the quest closes: all 5 leave, and the reward follows in the loot window.
    d.Restart();
    d.Bag().AddNewInventoryItem("HealHerbs", 3);
    const size_t npc = MeetNpc(d);
    EXPECT_EQ(d.Story().speech, Quest("WoundedWolfKid").CompletionSpeech());
    EXPECT_EQ(Count(d, "HealHerbs"), 5);  // nothing is taken before the conversation closes
    ReadThrough(d);
    EXPECT_TRUE(d.Prefs().HasKey(passed));
    EXPECT_FALSE(d.Prefs().HasKey(active));
    EXPECT_EQ(Count(d, "HealHerbs"), 0);
    EXPECT_TRUE(d.Logged("quest_passed"));
    if (d.LootOpen()) {
        EXPECT_NE(d.Loot().descText->GetText().find(
                      game::LanguageHelper::Instance()->labels.you_found.substr(0, 5)),
                  std::string::npos);
        ExpectLocked(d, true);
        EXPECT_NE(d.CardAt(npc), nullptr);  // the card waits for the loot window
        ASSERT_TRUE(d.TapWindowButton("BtnOk"));
    }
    EXPECT_EQ(d.CardAt(npc), nullptr);
    ExpectLocked(d, false);

    // Passed: no more NPC on the floor.
    d.Restart();
    d.Step(kStartShuffle);
    ASSERT_TRUE(d.Settle());
    EXPECT_FALSE(FirstOf(d, TileType::NPC));
}

TEST_F(QuestsInPlayTest, AKillQuestsMonsterClosesItsQuestThroughItsConversation) {
    game::Level& floor = QuestFloor("WarriorGhost");
    FloorDriver d(0, 8, 5, &floor);  // the ninth floor, the last of the quest's spawn floors
    MeetNpc(d);
    ReadThrough(d);
    ASSERT_TRUE(d.Prefs().HasKey("Quest_Active_WarriorGhost"));

    d.Restart();
    d.Step(kStartShuffle);
    ASSERT_TRUE(d.Settle());
    EXPECT_FALSE(FirstOf(d, TileType::NPC));  // an active kill quest deals no NPC
    const auto monster = FirstOf(d, TileType::QuestMonster);
    ASSERT_TRUE(monster);
    const auto chest = FirstClosedChest(d);
    ASSERT_TRUE(d.Open(*monster));
    ASSERT_TRUE(d.Open(*chest));
    auto* model = dynamic_cast<game::QuestMonsterModel*>(d.CardAt(*monster)->GetTileModel());
    ASSERT_NE(model, nullptr);
    model->health = 1;  // one blow
    const float health = d.Hero().health;
    ASSERT_TRUE(d.TapPosition(*monster));
    EXPECT_EQ(d.Hero().health, health - model->attack);  // it strikes first
    d.Step(1.0f / 60);
    ASSERT_TRUE(d.StoryOpen());
    EXPECT_EQ(d.Story().speech, Quest("WarriorGhost").CompletionSpeech());
    EXPECT_NE(d.CardAt(*monster), nullptr);
    // The back key skips to the end: the quest is still closed, once.
    d.BackKey();
    d.BackKey();
    d.Step(1.0f / 60);
    EXPECT_TRUE(d.Prefs().HasKey("Quest_Passed_WarriorGhost"));
    EXPECT_FALSE(d.Prefs().HasKey("Quest_Active_WarriorGhost"));
    if (d.LootOpen()) {
        ASSERT_TRUE(d.TapWindowButton("BtnOk"));
    }
    EXPECT_EQ(d.CardAt(*monster), nullptr);
    EXPECT_EQ(d.Turns().appliedTiles, 1);
    EXPECT_TRUE(d.BoardIsSound());
}

TEST_F(QuestsInPlayTest, ATransformQuestTurnsItsNpcIntoItsMonsterWhoseDeathPassesIt) {
    game::Level& floor = QuestFloor("DungeonCrystalGuardian");
    FloorDriver d(0, 2, 9, &floor);
    MeetNpc(d);
    ReadThrough(d);
    ASSERT_TRUE(d.Prefs().HasKey("Quest_Active_DungeonCrystalGuardian"));

    d.Restart();
    d.Bag().AddNewInventoryItem("CrystalShard", 3);
    const size_t at = MeetNpc(d);
    EXPECT_EQ(d.Story().speech, Quest("DungeonCrystalGuardian").CompletionSpeech());
    // The turn is saved as the conversation opens; the shards stay until the monster dies.
    EXPECT_EQ(d.Prefs().GetString(kPhaseKey, ""), "MonsterTransform");
    ReadThrough(d);
    EXPECT_EQ(Count(d, "CrystalShard"), 3);
    game::Tile* monster = d.CardAt(at);
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->GetTileModel()->TileData()->TileType(), TileType::QuestMonster);
    EXPECT_EQ(d.Turns().appliedTiles, 0);  // the NPC left without counting
    EXPECT_FALSE(d.Board().CanApply(*monster));
    d.Step(1.2f);
    EXPECT_TRUE(monster->isOpen);
    EXPECT_TRUE(d.Board().CanApply(*monster));
    EXPECT_TRUE(d.BoardIsSound());

    dynamic_cast<game::QuestMonsterModel*>(monster->GetTileModel())->health = 1;
    ASSERT_TRUE(d.TapPosition(at));
    d.Step(1.0f / 60);
    EXPECT_TRUE(d.Prefs().HasKey("Quest_Passed_DungeonCrystalGuardian"));
    EXPECT_EQ(Count(d, "CrystalShard"), 0);
    if (d.LootOpen()) {
        const std::string& npcName = Quest("DungeonCrystalGuardian").NpcData()->Name;
        EXPECT_NE(d.Loot().descText->GetText().find(npcName), std::string::npos);
        ASSERT_TRUE(d.TapWindowButton("BtnOk"));
    }
    EXPECT_EQ(d.CardAt(at), nullptr);
    EXPECT_EQ(d.Turns().appliedTiles, 1);
    EXPECT_TRUE(d.BoardIsSound());
}

// Once turned, the NPC turns again at the next meeting, without the items.
TEST_F(QuestsInPlayTest, ATurnedNpcTurnsAgainWithoutItsItems) {
    game::Level& floor = QuestFloor("DungeonCrystalGuardian");
    FloorDriver d(0, 2, 9, &floor);
    d.Prefs().SetString("Quest_Active_DungeonCrystalGuardian", "Unlocked");
    d.Prefs().SetString(kPhaseKey, "MonsterTransform");
    d.Restart();
    const size_t at = MeetNpc(d);
    ASSERT_EQ(Count(d, "CrystalShard"), 0);
    ReadThrough(d);
    ASSERT_NE(d.CardAt(at), nullptr);
    EXPECT_EQ(d.CardAt(at)->GetTileModel()->TileData()->TileType(), TileType::QuestMonster);
}

// Loot is handed out as the window opens and kept in the store: a chest's bag items and a
// kill's coins.
TEST_F(QuestsInPlayTest, LootOfAChestAndOfAKillIsHandedOutAndSaved) {
    game::Level& floor = cards.Floor();
    auto* chest = const_cast<game::ChestData*>(cards.Chest("Herb chest"));
    auto* rat = const_cast<game::MonsterData*>(cards.Monster("Rat", 1, 1));
    floor.chests = 2;
    floor.chestsDatas = {chest};
    floor.monstersCount = 2;
    floor.monsterDatas = {rat};
    FloorDriver::onFixtureScene = [chest, rat] {
        const auto& defs = game::GameContent::Get();
        const auto* herbs = defs.Find<game::InventoryItemData>("HealHerbs");
        const auto* coin = defs.Find<game::InventoryItemData>("Coin");
        ASSERT_NE(herbs, nullptr);
        ASSERT_NE(coin, nullptr);
        chest->datas = {{game::PileItemType::InventoryItem, {100, 100}, {2, 2}, herbs}};
        rat->datas = {{game::PileItemType::Coin, {100, 100}, {7, 7}, coin}};
    };
    FloorDriver d(0, 0, 4, &floor);
    d.Step(kStartShuffle);
    ASSERT_TRUE(d.Settle());
    const auto box = FirstOf(d, TileType::Chest);
    const auto monster = FirstOf(d, TileType::Monster);
    ASSERT_TRUE(box && monster);
    const int coins = d.Prefs().GetInt("Coins Amount", 0);
    ASSERT_TRUE(d.Open(*box));
    ASSERT_TRUE(d.Open(*monster));

    ASSERT_TRUE(d.TapPosition(*box));
    d.Step(1.0f / 60);
    ASSERT_TRUE(d.LootOpen());
    ExpectLocked(d, true);
    EXPECT_EQ(d.Prefs().GetInt("INVENTORY_ITEM_HealHerbs", 0), 2);
    EXPECT_NE(d.CardAt(*box), nullptr);  // it leaves when the window closes
    EXPECT_FALSE(d.TapPosition(*monster));
    ASSERT_TRUE(d.TapWindowButton("BtnOk"));
    EXPECT_EQ(d.CardAt(*box), nullptr);
    ExpectLocked(d, false);

    ASSERT_TRUE(d.TapPosition(*monster));
    d.Step(1.0f / 60);
    ASSERT_TRUE(d.LootOpen());
    EXPECT_NE(d.Loot().descText->GetText().find("Rat"), std::string::npos);
    EXPECT_EQ(d.Prefs().GetInt("Coins Amount", 0), coins + 7);
    ASSERT_TRUE(d.TapWindowButton("BtnOk"));
    EXPECT_EQ(d.Turns().appliedTiles, 0);  // two applied: the turn has ended
    EXPECT_TRUE(d.BoardIsSound());

    d.Restart();
    EXPECT_EQ(d.Prefs().GetInt("INVENTORY_ITEM_HealHerbs", 0), 2);
    EXPECT_EQ(d.Prefs().GetInt("Coins Amount", 0), coins + 7);
}

// Double taps and the back key on a conversation over the board: one quest step, one card
// removed, the board locked exactly while the window is up.
TEST_F(QuestsInPlayTest, DoubleTapsAndTheBackKeyOnAConversationResolveItOnce) {
    struct Case {
        const char* name;
        std::function<void(FloorDriver&)> act;
    };
    const std::vector<Case> cases = {
        {"double tap on next, then on OK",
         [](FloorDriver& d) {
             engine::SceneObject* next =
                 d.FindIn(game::TasksAndIndexes::INVENTORY_SCENE_INDEX, "BtnBack");
             for (int i = 0; i < 3; ++i) {
                 engine::Tap(*next);
                 engine::Tap(*next);
                 d.Step(1.0f / 60);
             }
         }},
        {"back key twice",
         [](FloorDriver& d) {
             d.BackKey();
             d.BackKey();
             d.Step(1.0f / 60);
         }},
        {"taps on the board beneath, then skip",
         [](FloorDriver& d) {
             for (size_t i : d.Occupied()) {
                 EXPECT_FALSE(d.TapPosition(i));
             }
             d.Step(0.5f);
             ASSERT_TRUE(d.TapWindowButton("BtnSkip"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::Level& floor = QuestFloor("WoundedWolfKid");
        FloorDriver d(0, 0, 3, &floor);
        MeetNpc(d);
        ExpectLocked(d, true);
        c.act(d);
        EXPECT_FALSE(d.StoryOpen());
        EXPECT_FALSE(d.LootOpen());
        EXPECT_TRUE(d.Prefs().HasKey("Quest_Active_WoundedWolfKid"));
        EXPECT_EQ(d.Turns().appliedTiles, 1);
        ExpectLocked(d, false);
        EXPECT_TRUE(d.BoardIsSound());
        ASSERT_TRUE(d.PlayToEnd());
    }
}

}  // namespace

namespace {

// The floor's floating messages answer the run's three sources while the scene lives, and
// leave the advert helper's seam empty when it goes.
TEST(FloatingMessagesInPlay, EverySourceShowsOverTheFloorAndTheSeamIsDroppedOnLeaving) {
    FloorDriver d(0, 0, 2);
    game::FloatingMessageController* messages = game::FloatingMessageController::Instance();
    ASSERT_NE(messages, nullptr);
    game::InventoryHelper::OnFloatingMessage.Invoke("Wrong code");
    EXPECT_EQ(messages->LastMessage(), "Wrong code");
    game::QuestManager::OnFloatingMessage.Invoke(game::QuestManager::kQuestPassedText, "Cub");
    EXPECT_EQ(messages->LastMessage(),
              game::LanguageHelper::Instance()->flMessages.quest_passed + "Cub");
    game::AdsHelper* ads = game::AdsHelper::Instance();
    ASSERT_NE(ads, nullptr);
    ASSERT_TRUE(ads->showFloatingMessage);
    ads->showFloatingMessage("No advert");
    EXPECT_EQ(messages->LastMessage(), "No advert");
    // It shows over a window that keeps the game still, and fades in real time.
    engine::SceneObject* plate = d.Find("FloatingMessage");
    ASSERT_NE(plate, nullptr);
    d.World().GetClock().SetTimeScale(0);
    d.Step(3.0f);
    EXPECT_EQ(d.Find("FloatingMessage"), nullptr);
    d.World().GetClock().SetTimeScale(1);

    ASSERT_TRUE(d.TapButton("BtnPause"));
    ASSERT_TRUE(d.WaitForPanel("PauseWindow"));
    ASSERT_TRUE(d.TapIn("PauseWindow", "Panel/BtnHome"));
    ASSERT_TRUE(d.World().StepUntil(
        [&] { return !d.World().Scenes().IsLoaded(game::TasksAndIndexes::GAME_SCENE_INDEX); },
        600));
    EXPECT_FALSE(ads->showFloatingMessage);
    EXPECT_FALSE(game::InventoryHelper::Instance()->board.InPlay());
}

}  // namespace

namespace {

// A chapter's first floor plays the chapter's title card, then opens its first page; the game
// stands still from the card until the page closes, and the deal goes on after.
TEST(ChapterPageInPlay, AChaptersFirstFloorShowsItsTitleCardThenItsFirstPage) {
    FloorDriver d(1, 1, 3);
    d.Restart(0);  // dungeon 2, floor 1: the first page of chapter 2, after the card
    EXPECT_FALSE(d.TitleCardOpen());
    const auto& chapter = game::LanguageHelper::Instance()->story.chapters[2];
    EXPECT_EQ(d.storyLines, chapter.chapterText[0].text);
    EXPECT_EQ(game::StoryController::Instance()->chapterName->GetText(), chapter.chapterTitle);
    d.Step(1.0f / 60);
    EXPECT_EQ(d.World().GetClock().TimeScale(), 1);
    d.Step(8);
    EXPECT_TRUE(d.Settle());
    EXPECT_FALSE(d.Occupied().empty());
}

TEST(ChapterPageInPlay, TheGameStandsStillUnderTheTitleCardAndItsPage) {
    FloorDriver d(0, 0, 3);
    // Started by hand over the running floor, as a floor's start does.
    game::StoryController& card = *game::StoryController::Instance();
    card.ShowStory("", "Chapter 9", "Title", {"one", "two"});
    d.Step(1.0f / 60);
    EXPECT_TRUE(card.IsShowing());
    EXPECT_EQ(d.World().GetClock().TimeScale(), 0);
    EXPECT_FALSE(d.Board().TilesOpenAllowed());
    d.BackKey();  // the card goes on its own
    d.Step(1.0f / 60);
    EXPECT_TRUE(card.IsShowing());
    ASSERT_TRUE(d.World().StepUntil([&] { return d.StoryOpen(); }, 600));
    EXPECT_FALSE(card.IsShowing());
    EXPECT_EQ(d.World().GetClock().TimeScale(), 0);
    EXPECT_EQ(d.Story().speech, (std::vector<std::string>{"one", "two"}));
    ASSERT_TRUE(d.TapWindowButton("BtnBack"));
    ASSERT_TRUE(d.TapWindowButton("BtnBack"));
    EXPECT_FALSE(d.StoryOpen());
    EXPECT_EQ(d.World().GetClock().TimeScale(), 1);
}

}  // namespace

namespace {

// A spell in a kill's loot is offered only to a player who does not own it, and owned from the
// moment the window opens.
TEST(SpellLootInPlay, AKillOffersOnlySpellsThePlayerDoesNotOwn) {
    for (const bool owned : {false, true}) {
        SCOPED_TRACE(owned ? "owned" : "new");
        FixtureCards cards;
        game::Level& floor = cards.Floor();
        auto* rat = const_cast<game::MonsterData*>(cards.Monster("Rat", 1, 1));
        floor.monstersCount = 1;
        floor.monsterDatas = {rat};
        FloorDriver::onFixtureScene = [rat] {
            const auto* spell = game::GameContent::Get().Find<game::DataAsset>("Fireball");
            ASSERT_NE(spell, nullptr);
            rat->datas = {{game::PileItemType::SpellItem, {100, 100}, {1, 1}, spell}};
        };
        FloorDriver d(0, 0, 4, &floor);
        const std::string key = game::PrefsNames::Key(game::PrefsNames::SPELL_ITEM, "Fireball");
        if (owned) {
            d.Prefs().SetString(key, "");
        } else {
            d.Prefs().DeleteKey(key);
        }
        d.Step(kStartShuffle);
        ASSERT_TRUE(d.Settle());
        const size_t at = d.Occupied().at(0);
        ASSERT_TRUE(d.Open(at));
        ASSERT_TRUE(d.TapPosition(at));
        d.Step(1.0f / 60);
        EXPECT_EQ(d.LootOpen(), !owned);
        EXPECT_TRUE(d.Prefs().HasKey(key));
        FloorDriver::onFixtureScene = nullptr;
    }
}

}  // namespace
