// The diary through taps: the active and completed quest lists, which chapters are open, and the
// pages a chapter reads again.
#include "MenuWindowsFixture.h"
#include "engine/ui/Image.h"
#include "game/inventory/DiaryWindow.h"
#include "game/inventory/QuestManager.h"
#include "game/localization/LanguageHelper.h"
#include "game/scenes/MenuWindowBuilders.h"

namespace menutest {
namespace {

using game::QuestName;

// Drives the diary window by taps and compares its rows and pages with the quest manager and the
// localized story. Dungeon and floor keys are saved before Start, while quest states are set after
// it, through the running QuestManager. Open then shows the window, and the helpers read its lists
// afresh on every call because switching tabs changes the rows. The saved dungeons decide which
// chapters are open, and the saved floors decide which of their pages can be read.
const char* kQuestRows = "Panel/Pages/QuestPanel/List/Quests/Content";
// Rows stand in chapter order, so the row index is also the chapter number given to Blocked,
// TapChapter and Chapter.
const char* kChapterRows = "Panel/Pages/StoryPanel/List/Chapters/Content";

class DiaryWindowTest : public MenuWindowsTest {
protected:
    // Leaves out hidden rows and rows already marked for destruction, which can still be children
    // after a list is refilled and would be counted twice. The pointers belong to the window, so
    // fetch them again after a tap that changes the list.
    std::vector<engine::SceneObject*> Rows(engine::SceneObject& w, const char* path) {
        std::vector<engine::SceneObject*> rows;
        for (const auto& child : At(w, path).Children()) {
            if (child->ActiveSelf() && !child->IsDestroying()) {
                rows.push_back(child.get());
            }
        }
        return rows;
    }
    // Names come in the order shown, so comparing the result checks the order as well as the
    // content.
    std::vector<std::string> QuestNames(engine::SceneObject& w) {
        std::vector<std::string> names;
        for (engine::SceneObject* row : Rows(w, kQuestRows)) {
            names.push_back(row->GetComponent<game::QuestDiaryItem>()->questName->GetText());
        }
        return names;
    }
    // Needs a running QuestManager, so call it only after Start.
    static std::string Name(QuestName quest) {
        return game::QuestManager::Instance()->GetQuestByName(quest)->QuestName;
    }
    // Reads the row's own flag, not its looks. An index past the last row throws instead of
    // reading out of bounds.
    bool Blocked(engine::SceneObject& w, size_t chapter) {
        return Rows(w, kChapterRows).at(chapter)->GetComponent<game::StoryDiaryItem>()->block;
    }
    // Runs just one short frame, so the page or notice is seen right after the tap. The result
    // says that the tap reached the row, not that the chapter opened: a blocked chapter also
    // returns true.
    bool TapChapter(engine::SceneObject& w, size_t chapter) {
        const bool reached = engine::Tap(*Rows(w, kChapterRows).at(chapter));
        world.Advance(1.0f / 30);
        return reached;
    }
    // Reads the open page to its end with the button under the line; returns the lines seen.
    std::vector<std::string> ReadThrough(engine::SceneObject& w) {
        std::vector<std::string> lines;
        // Each line is taken before Next is tapped, so the last one is included: three lines take
        // three rounds, and the third tap closes the reader and ends the loop. The guard stops a
        // reader that never closes after 100 rounds.
        for (int guard = 0; guard < 100 && Shown(w, "Panel/StoryReader"); ++guard) {
            lines.push_back(TextAt(w, "Panel/StoryReader/Line"));
            TapAt(w, "Panel/StoryReader/Next");
        }
        return lines;
    }
    static const game::TR_Chapter& Chapter(int n) {
        return game::LanguageHelper::Instance()->story.chapters.at(static_cast<size_t>(n));
    }
};

TEST_F(DiaryWindowTest, QuestsMoveFromTheActiveToTheCompletedList) {
    Start();
    game::QuestManager& quests = *game::QuestManager::Instance();
    quests.SetActiveQuest(QuestName::WarriorGhost);
    quests.SetActiveQuest(QuestName::WoundedWolfKid);
    quests.SetPassedQuest(QuestName::StrangeCavePaintings);
    engine::SceneObject& w = Open(windows.diary);
    EXPECT_TRUE(Shown(w, "Panel/Pages/QuestPanel"));
    // In the quests' authored order.
    std::vector<std::string> expected;
    // Filtering the full list gives the expected order whatever order the quests were activated
    // in.
    for (const game::QuestData* quest : quests.GetAllQuests()) {
        if (quest->QuestID() == QuestName::WarriorGhost ||
            quest->QuestID() == QuestName::WoundedWolfKid) {
            expected.push_back(quest->QuestName);
        }
    }
    EXPECT_EQ(QuestNames(w), expected);
    // The first row must match the first active quest in text and picture too, not just in name.
    const game::QuestData* first = quests.GetActiveQuests().front();
    const auto* row = Rows(w, kQuestRows)[0]->GetComponent<game::QuestDiaryItem>();
    EXPECT_EQ(row->questDesc->GetText(), first->QuestItemText());
    EXPECT_EQ(row->image->sprite, first->QuestImg());

    ASSERT_TRUE(TapAt(w, "Panel/Pages/QuestPanel/PassedQuests"));
    EXPECT_EQ(QuestNames(w), (std::vector<std::string>{Name(QuestName::StrangeCavePaintings)}));
    const auto* active = At(w, "Panel/Pages/QuestPanel/ActiveQuests").GetComponent<engine::Image>();
    const auto* passed = At(w, "Panel/Pages/QuestPanel/PassedQuests").GetComponent<engine::Image>();
    // Only a difference is required, so the colours of the chosen and the other tab can be
    // restyled freely.
    EXPECT_NE(active->color, passed->color);

    // The quest is passed while the diary is open, and choosing a tab has to fill the list anew.
    // That leaves one active quest and two completed ones.
    quests.SetPassedQuest(QuestName::WarriorGhost);
    ASSERT_TRUE(TapAt(w, "Panel/Pages/QuestPanel/ActiveQuests"));
    EXPECT_EQ(QuestNames(w), (std::vector<std::string>{Name(QuestName::WoundedWolfKid)}));
    ASSERT_TRUE(TapAt(w, "Panel/Pages/QuestPanel/PassedQuests"));
    EXPECT_EQ(QuestNames(w).size(), 2u);
    EXPECT_FALSE(Shown(w, "Panel/Pages/QuestPanel/Empty"));

    // With the last active quest passed, the list is empty and the note takes its place.
    quests.SetPassedQuest(QuestName::WoundedWolfKid);
    ASSERT_TRUE(TapAt(w, "Panel/Pages/QuestPanel/ActiveQuests"));
    EXPECT_TRUE(QuestNames(w).empty());
    EXPECT_TRUE(Shown(w, "Panel/Pages/QuestPanel/Empty"));
}

TEST_F(DiaryWindowTest, ANewPlayerReadsTheFirstChaptersAndIsToldTheOthersWait) {
    Start();
    engine::SceneObject& w = Open(windows.diary);
    ASSERT_TRUE(TapAt(w, "Panel/StoryTab"));
    EXPECT_TRUE(Shown(w, "Panel/Pages/StoryPanel"));
    EXPECT_FALSE(Shown(w, "Panel/Pages/QuestPanel"));
    ASSERT_EQ(Rows(w, kChapterRows).size(), 4u);
    EXPECT_TRUE(services.prefs.HasKey("Dungeon_0"));
    // Chapter 0 depends on no dungeon, and after it chapter n goes with dungeon n - 1. With only
    // Dungeon_0 open, chapters 0 and 1 are free while 2 and 3 are blocked.
    EXPECT_FALSE(Blocked(w, 0));
    EXPECT_FALSE(Blocked(w, 1));
    EXPECT_TRUE(Blocked(w, 2));
    EXPECT_TRUE(Blocked(w, 3));
    const auto* title =
        Rows(w, kChapterRows)[2]->GetComponent<game::StoryDiaryItem>()->itemTitle.Get();
    EXPECT_EQ(title->GetText(), game::LanguageHelper::Instance()->labels.story_chapter +
                                    " 2: " + Chapter(2).chapterTitle);

    // A blocked row still takes the tap, but answers with a notice instead of opening the reader.
    ASSERT_TRUE(TapChapter(w, 2));
    EXPECT_TRUE(MenuNotice().ActiveInHierarchy());
    EXPECT_EQ(MenuNoticeText(), game::LanguageHelper::Instance()->flMessages.diary_story_block);
    EXPECT_FALSE(Shown(w, "Panel/StoryReader"));
    // The first dungeon's chapter is open but none of its floors is reached: it is not called
    // locked.
    ASSERT_TRUE(TapChapter(w, 1));
    EXPECT_EQ(MenuNoticeText(), game::LanguageHelper::Instance()->flMessages.diary_story_unread);
    EXPECT_FALSE(Shown(w, "Panel/StoryReader"));

    // Chapter 0 reads every page at once, with next until the last line and OK on it.
    ASSERT_TRUE(TapChapter(w, 0));
    ASSERT_TRUE(Shown(w, "Panel/StoryReader"));
    EXPECT_EQ(TextAt(w, "Panel/StoryReader/Title"), Chapter(0).chapterTitle);
    EXPECT_EQ(TextAt(w, "Panel/StoryReader/Next/Caption"),
              game::LanguageHelper::Instance()->btns.btn_next);
    // The pages are joined into one list of lines, so the comparison fails on a line that is
    // skipped, repeated or out of order.
    std::vector<std::string> all;
    for (const auto& page : Chapter(0).chapterText) {
        all.insert(all.end(), page.text.begin(), page.text.end());
    }
    EXPECT_EQ(ReadThrough(w), all);
    // Reading to the end closes the page only, not the diary around it.
    EXPECT_TRUE(windows.diary->IsOpen());
}

TEST_F(DiaryWindowTest, AChapterReadsThePagesOfTheFloorsReachedInFloorOrder) {
    // The second dungeon's floors 1 and 3 tell pages 0 and 1 of chapter 2; floor 5 is not open.
    services.prefs.SetString("Dungeon_1", "Unlocked");
    // Keys count from zero, so Level_2 is floor 3. It is saved before Level_0 so that the order of
    // saving cannot produce the expected page order.
    services.prefs.SetString("Dungeon_1_Level_2", "Unlocked");
    services.prefs.SetString("Dungeon_1_Level_0", "Unlocked");
    Start();
    engine::SceneObject& w = Open(windows.diary);
    ASSERT_TRUE(TapAt(w, "Panel/StoryTab"));
    EXPECT_FALSE(Blocked(w, 2));
    EXPECT_TRUE(Blocked(w, 3));
    std::vector<std::string> expected = Chapter(2).chapterText[0].text;
    expected.insert(expected.end(), Chapter(2).chapterText[1].text.begin(),
                    Chapter(2).chapterText[1].text.end());
    ASSERT_TRUE(TapChapter(w, 2));
    EXPECT_EQ(ReadThrough(w), expected);
}

TEST_F(DiaryWindowTest, TheLastChapterOpensWithTheLastDungeon) {
    services.prefs.SetString("Dungeon_1", "Unlocked");
    services.prefs.SetString("Dungeon_2", "Unlocked");
    // Chapter 3 goes with Dungeon_2. Only its first floor is reached, so page 0 is all there is to
    // read.
    services.prefs.SetString("Dungeon_2_Level_0", "Unlocked");
    Start();
    engine::SceneObject& w = Open(windows.diary);
    ASSERT_TRUE(TapAt(w, "Panel/StoryTab"));
    EXPECT_FALSE(Blocked(w, 3));
    ASSERT_TRUE(TapChapter(w, 3));
    EXPECT_EQ(ReadThrough(w), Chapter(3).chapterText[0].text);
}

TEST_F(DiaryWindowTest, SkipAndTheBackKeyCloseThePageBeforeTheDiary) {
    Start();
    engine::SceneObject& w = Open(windows.diary);
    ASSERT_TRUE(TapAt(w, "Panel/StoryTab"));
    ASSERT_TRUE(TapChapter(w, 0));
    ASSERT_TRUE(Shown(w, "Panel/StoryReader/Skip"));
    ASSERT_TRUE(TapAt(w, "Panel/StoryReader/Skip"));
    EXPECT_FALSE(Shown(w, "Panel/StoryReader"));

    ASSERT_TRUE(TapChapter(w, 0));
    // The open page takes the first press and the diary the second. The longer wait after the
    // second gives the window time to close.
    input.BackKey();
    world.Advance(0.1f);
    EXPECT_FALSE(Shown(w, "Panel/StoryReader"));
    EXPECT_TRUE(windows.diary->IsOpen());
    input.BackKey();
    world.Advance(0.5f);
    EXPECT_FALSE(windows.diary->IsOpen());
}

}  // namespace
}  // namespace menutest

namespace menutest {
namespace {

TEST_F(DiaryWindowTest, DuringPlayTheDiaryStopsTheGameUntilItCloses) {
    Start();
    engine::Window* diary = nullptr;
    // The builder runs when the scene is loaded, not here, so diary stays null until then and is
    // checked before use. The true passed to it makes this the diary that stops the game.
    world.Scenes().Register(kWindowsScene + 1, "PlayDiary", [&](engine::Scene& scene) {
        diary = &game::BuildDiaryWindow(scene, true);
    });
    world.Scenes().LoadScene(kWindowsScene + 1);
    world.Advance(0.1f);
    ASSERT_NE(diary, nullptr);
    engine::SceneObject& w = Open(diary);
    EXPECT_EQ(world.GetClock().TimeScale(), 0);
    // Game time stands still when Close is tapped, so the window has to respond without it.
    // Closing then restores the scale to 1.
    ASSERT_TRUE(TapAt(w, "Panel/Close"));
    world.Advance(0.5f);
    EXPECT_FALSE(diary->IsOpen());
    EXPECT_EQ(world.GetClock().TimeScale(), 1);
    // From the menu the diary leaves time alone.
    Open(windows.diary);
    EXPECT_EQ(world.GetClock().TimeScale(), 1);
}

}  // namespace
}  // namespace menutest
