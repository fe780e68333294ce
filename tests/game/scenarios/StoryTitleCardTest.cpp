// A floor that opens a chapter plays the chapter's title card over a still game, in real time,
// then its first page; the deal stands still under both.
#include <gtest/gtest.h>

#include "FloorDriver.h"
#include "game/inventory/InventoryHelper.h"
#include "game/inventory/StoryWindow.h"
#include "game/level/StoryController.h"
#include "game/localization/LanguageHelper.h"

namespace scenario {
namespace {

TEST(StoryTitleCardTest, AChapterOpensOnItsTitleCardThenItsPageWithTheDealStandingStill) {
    // The first floor of the second dungeon opens chapter 2.
    FloorDriver d(1, 0, 3, FloorDriver::LeaveOpeningUp{});
    game::StoryController* story = game::StoryController::Instance();
    ASSERT_NE(story, nullptr);
    const game::TR_Chapter& chapter = game::LanguageHelper::Instance()->story.chapters[2];
    ASSERT_TRUE(story->IsShowing());
    EXPECT_EQ(story->chapterName->GetText(), chapter.chapterTitle);
    EXPECT_EQ(story->chapterTitle->GetText(), std::to_string(chapter.chapterNumber));
    EXPECT_EQ(story->back->sprite, game::LanguageHelper::Instance()->storyBacks[2]);
    EXPECT_EQ(d.World().GetClock().TimeScale(), 0.0f);
    // The deal began with the floor (its first card, still unscaled) and stands still from here.
    const size_t dealt = d.Board().spawnedTiles.size();
    EXPECT_LE(dealt, 1u);

    // The card goes by itself while game time stands still; the back key does not skip it.
    d.BackKey();
    d.Step(0.5f);
    EXPECT_TRUE(story->IsShowing());
    game::StoryWindow& page = *game::InventoryHelper::Instance()->storyWindow.Get();
    ASSERT_TRUE(d.World().StepUntil([&] { return page.IsOpen(); }, 10 * 60));
    EXPECT_FALSE(story->IsShowing());
    EXPECT_EQ(page.speech, chapter.chapterText[0].text);
    EXPECT_EQ(d.Board().spawnedTiles.size(), dealt) << "dealt under the story";

    d.BackKey();  // skips the page
    ASSERT_TRUE(d.World().StepUntil([&] { return !page.IsOpen(); }, 60));
    EXPECT_EQ(d.World().GetClock().TimeScale(), 1.0f);
    EXPECT_TRUE(d.Settle());
    EXPECT_GT(d.Board().spawnedTiles.size(), dealt);
    EXPECT_TRUE(d.BoardIsSound());
}

}  // namespace
}  // namespace scenario
