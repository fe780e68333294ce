/*
 * Checks how quests are started, passed, looked up and reported, using three hand-made
 * definitions. The fixture loads a persistent scene whose single object carries the manager, and
 * the tests then reach it through its static instance. Effects are read back from three places:
 * the recorded preferences, the recorded analytics and the floating messages the fixture listens
 * for. Init is called only by the test of the filled-in texts, so elsewhere the definitions keep
 * their raw "{0}".
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/services/TestServices.h"
#include "game/inventory/QuestData.h"
#include "game/inventory/QuestManager.h"

namespace {

using game::QuestManager;
using game::QuestName;

// Puts "{0}" in the name and in each kind of text, once twice in one line, and leaves "Hurry."
// without it, so a test can tell filled, repeated and untouched texts apart.
void FillTexts(game::QuestData& quest, const std::string& asset, QuestName id) {
    quest.assetName = asset;
    quest.questID = id;
    quest.QuestName = asset + " {0}";  // display names are not formatted
    quest.questItemText = "Bring {0} herbs";
    quest.speech = {"I need {0}.", "Hurry."};
    quest.repeatSpeech = {"{0} and {0}"};
    quest.completionSpeech = {"Thanks for {0}"};
}

class QuestManagerTest : public ::testing::Test {
protected:
    QuestManagerTest() {
        FillTexts(wolf, "Quest_Wolf", QuestName::WoundedWolfKid);
        wolf.neededItemsCount = 3;
        FillTexts(ghost, "Quest_Ghost", QuestName::WarriorGhost);
        FillTexts(crystal, "Quest_Crystal", QuestName::DungeonCrystalGuardian);
        crystal.neededItemsCount = 12;
        // The list order matters: passed quests are listed in it, and an unknown quest resolves to
        // its first entry, the wolf.
        world.Scenes().Register(3, "Persistent", [this](engine::Scene& s) {
            s.CreateObject("quests").AddComponent<QuestManager>().allQuests = {&wolf, &ghost,
                                                                               &crystal};
        });
        world.Scenes().LoadScene(3);
    }
    // Dereferences the instance unchecked, so it relies on the constructor having loaded the scene
    // that creates the manager.
    QuestManager& Manager() { return *QuestManager::Instance(); }
    // Ends each name with ";", so an empty list gives "" and one comparison checks both content
    // and order.
    std::string Names(const std::vector<const game::QuestData*>& quests) {
        std::string names;
        for (const auto* q : quests) {
            names += q->AssetName() + ";";
        }
        return names;
    }

    // The manager holds pointers to these three quests. Declared before the world, they are
    // destroyed after it.
    game::QuestCollectItems wolf;
    game::QuestKillMonster ghost;
    game::QuestMonsterTransform crystal;
    engine::TestServices services;
    engine::World world;
    std::vector<std::pair<std::string, std::string>> messages;
    // Member initialisers run before the constructor body, so messages raised while the scene
    // loads would be recorded too. Standing after the list it fills, the subscription is destroyed
    // first.
    engine::Subscription<const std::string&, const std::string&> listening{
        QuestManager::OnFloatingMessage, [this](const std::string& path, const std::string& tail) {
            messages.emplace_back(path, tail);
        }};
};

TEST_F(QuestManagerTest, InitFillsTheNeededCountIntoTheTextsOfQuestsThatCollect) {
    Manager().Init();

    EXPECT_EQ(wolf.questItemText, "Bring 3 herbs");
    EXPECT_EQ(wolf.speech, (std::vector<std::string>{"I need 3.", "Hurry."}));
    EXPECT_EQ(wolf.repeatSpeech, std::vector<std::string>{"3 and 3"});
    EXPECT_EQ(wolf.completionSpeech, std::vector<std::string>{"Thanks for 3"});
    EXPECT_EQ(crystal.questItemText, "Bring 12 herbs");
    EXPECT_EQ(crystal.completionSpeech, std::vector<std::string>{"Thanks for 12"});

    // A kill quest has no count: its texts keep the placeholder; no display name is touched.
    EXPECT_EQ(ghost.questItemText, "Bring {0} herbs");
    EXPECT_EQ(ghost.speech.front(), "I need {0}.");
    EXPECT_EQ(wolf.QuestName, "Quest_Wolf {0}");
}

TEST(QuestManagerCombineString, ReplacesEveryPlaceholderZeroOnly) {
    struct Case {
        std::string text;
        int value;
        std::string expected;
    };
    // Only the exact three characters "{0}" are replaced: "{1} of {0}" with 2 gives "{1} of 2",
    // while "{0 }{0" comes back unchanged.
    const Case cases[] = {
        {"{0}", 3, "3"},
        {"a{0}b{0}", 7, "a7b7"},
        {"no count", 3, "no count"},
        {"{1} of {0}", 2, "{1} of 2"},
        {"", 5, ""},
        {"{0} left", -2, "-2 left"},
        {"{0 }{0", 4, "{0 }{0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QuestManager::CombineString(c.text, c.value), c.expected) << c.text;
    }
}

TEST_F(QuestManagerTest, StartingAQuestSavesItAnnouncesItAndReportsIt) {
    Manager().SetActiveQuest(QuestName::WarriorGhost);

    EXPECT_EQ(services.prefs.GetString("Quest_Active_WarriorGhost", ""), "Unlocked");
    EXPECT_FALSE(services.prefs.HasKey("Quest_Passed_WarriorGhost"));
    // An assertion rather than an expectation, because the next lines index the first message.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].first, "flMessages.quest_started");
    EXPECT_EQ(messages[0].second, "Quest_Ghost {0}");
    const auto event = services.analytics.Last("quest_started");
    ASSERT_TRUE(event.has_value());
    EXPECT_EQ(event->params, (std::vector<engine::AnalyticsParam>{{"quest_name", "WarriorGhost"}}));
    EXPECT_EQ(Names(Manager().GetActiveQuests()), "Quest_Ghost;");
}

TEST_F(QuestManagerTest, PassingAQuestMovesItFromActiveToPassed) {
    Manager().SetActiveQuest(QuestName::DungeonCrystalGuardian);
    Manager().SetActiveQuest(QuestName::WoundedWolfKid);
    // Drops the notices and events of the two starts, so the indexes below count only the passes.
    messages.clear();
    services.analytics.Clear();

    // Taken after the starts, so the difference covers the two passes alone.
    const int commits = services.prefs.Commits();
    // The crystal is passed before the wolf, the reverse of the authored order, so the list
    // checked below cannot simply follow the order of passing.
    Manager().SetPassedQuest(QuestName::DungeonCrystalGuardian);
    Manager().SetPassedQuest(QuestName::WoundedWolfKid);
    EXPECT_EQ(services.prefs.Commits() - commits, 2);  // one a quest: never active and passed

    EXPECT_FALSE(services.prefs.HasKey("Quest_Active_WoundedWolfKid"));
    EXPECT_EQ(services.prefs.GetString("Quest_Passed_WoundedWolfKid", ""), "Unlocked");
    EXPECT_EQ(Names(Manager().GetActiveQuests()), "");
    EXPECT_EQ(Names(Manager().GetPassedQuests()), "Quest_Wolf;Quest_Crystal;");  // authored order
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1],
              (std::pair<std::string, std::string>{"flMessages.quest_passed", "Quest_Wolf {0}"}));
    EXPECT_EQ(services.analytics.Names(),
              (std::vector<std::string>{"quest_passed", "quest_passed"}));
    EXPECT_EQ(services.analytics.Events()[0].params,
              (std::vector<engine::AnalyticsParam>{{"quest_name", "DungeonCrystalGuardian"}}));
}

TEST_F(QuestManagerTest, AQuestNoDefinitionHasResolvesToTheFirst) {
    EXPECT_EQ(Manager().GetQuestByName(QuestName::DungeonCrystalGuardian), &crystal);
    EXPECT_EQ(Manager().GetQuestByName(QuestName::StrangeCavePaintings), &wolf);

    // The key still names the quest asked for; only the notice names the first quest.
    Manager().SetActiveQuest(QuestName::StrangeCavePaintings);
    EXPECT_TRUE(services.prefs.HasKey("Quest_Active_StrangeCavePaintings"));
    EXPECT_EQ(messages.back().second, "Quest_Wolf {0}");
    // The key is saved, yet no definition carries that quest's id, so the active list stays empty.
    EXPECT_EQ(Names(Manager().GetActiveQuests()), "");
}

TEST_F(QuestManagerTest, OnlyTheTwoKnownAnalyticsCasesSendAnything) {
    // Codes on either side of the known ones must be ignored without an event; 1 reports a passed
    // quest.
    QuestManager::SendDataToAnalytics(2, QuestName::WarriorGhost);
    QuestManager::SendDataToAnalytics(-1, QuestName::WarriorGhost);
    EXPECT_TRUE(services.analytics.Events().empty());
    QuestManager::SendDataToAnalytics(1, QuestName::WarriorGhost);
    EXPECT_EQ(services.analytics.Names(), std::vector<std::string>{"quest_passed"});
}

}  // namespace
