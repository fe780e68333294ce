// The diary: a quest log listing the active or the completed quests, and a story book listing
// the chapters, where an open chapter reads again the pages of the floors reached so far. It
// opens from the main menu and during play, where it stops the game while it is up.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WindowStack.h"
#include "game/localization/StoryRecords.h"
#include "game/progression/FloatingNotice.h"

namespace game {

class StoryDiaryPanel;

// One quest row.
class QuestDiaryItem : public engine::Component {
public:
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> questName;
    engine::Ref<engine::Text> questDesc;

    void Show(const std::string& picture, const std::string& name, const std::string& desc);
};

class QuestDiaryPanel : public engine::Component {
public:
    engine::Ref<engine::Image> btnActiveQuests;
    engine::Ref<engine::Image> btnPassedQuests;
    engine::Ref<engine::SceneObject> itemsContainer;
    std::function<QuestDiaryItem&(engine::SceneObject& container)> templateItem;
    // Shown in place of an empty list.
    engine::Ref<engine::SceneObject> emptyHint;
    engine::Color active = engine::Color::FromHex(0xF2C46D);
    engine::Color deactive = engine::Color::FromHex(0x9A8670);

    void Show();
    void Hide();
    void OnBtnActiveQuests();
    void OnBtnPassedQuests();
    void ShowActiveQuests();
    void ShowPassedQuests();

private:
    void Tint(bool activeTab);
    void Fill(bool passed);
};

// The floors of one dungeon that tell pages of its chapter: floor numbers counted from 1, and for
// each the page it tells (-1 for none).
struct ChapterTextAssignement {
    std::vector<std::int32_t> level;
    std::vector<std::int32_t> assignedChptText;
};

// One chapter row.
class StoryDiaryItem : public engine::Component {
public:
    engine::Ref<engine::Text> itemTitle;
    engine::Ref<engine::SceneObject> blockContainer;
    const TR_Chapter* assignedChapter = nullptr;
    StoryDiaryPanel* storyPanel = nullptr;
    bool block = false;

    void Init(const TR_Chapter& chapter, StoryDiaryPanel& panel);
    void Block();
    void OnPress();
};

// Shows gathered story lines one at a time, with next, OK on the last line, and skip.
class StoryPageReader : public engine::Component {
public:
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> description;
    engine::Ref<engine::Text> btnBackText;
    engine::Ref<engine::SceneObject> btnSkip;

    void Show(const std::string& chapterTitle, std::vector<std::string> lines);
    // The button under the line: the next line, or closing on the last.
    void Hide();
    void Skip();
    bool IsOpen() const;
    int CurrentLine() const { return current_; }

private:
    void ShowLine();
    std::vector<std::string> lines_;
    int current_ = 0;
};

class StoryDiaryPanel : public engine::Component {
public:
    engine::Ref<engine::SceneObject> itemsContainer;
    std::function<StoryDiaryItem&(engine::SceneObject& container)> templateItem;
    // Indexed by chapter number; element 0 is not read.
    std::vector<ChapterTextAssignement> assignements;
    engine::Ref<StoryPageReader> reader;

    void Show();
    void Hide();
    void SetupChaptersList();
    void OnItemPressed(const TR_Chapter& itemChapter);
    // The lines chapter `chapter` can be read with now.
    std::vector<std::string> GatherLines(const TR_Chapter& chapter) const;
    // A chapter opens with its own dungeon: chapters 0 and 1 from the start, chapter n once
    // dungeon n - 1 is open.
    static bool ChapterOpen(int chapterNumber);
};

class DiaryWindowController : public engine::Window {
public:
    engine::Ref<QuestDiaryPanel> questPanel;
    engine::Ref<StoryDiaryPanel> storyPanel;
    engine::Ref<engine::Image> questTab;
    engine::Ref<engine::Image> storyTab;
    engine::Color activeTab = engine::Color::FromHex(0xF2C46D);
    engine::Color otherTab = engine::Color::FromHex(0x9A8670);
    // Opened during play: the window stops the game (the board and spells follow the stack's
    // pause event).
    bool duringPlay = false;

    void Show();
    void Hide();
    void OnQuest();
    void OnStory();

protected:
    void OnShow() override { Show(); }
    // The back key closes an open story page first.
    void OnBack() override;

private:
    void ShowQuestPanel();
    void ShowStoryPanel();
};

}  // namespace game
