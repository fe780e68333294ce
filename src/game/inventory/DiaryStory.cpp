// The diary's story book: the chapter list, which chapters are open, and reading one again.
#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/services/Prefs.h"
#include "engine/services/Services.h"
#include "game/inventory/DiaryWindow.h"
#include "game/level/SoundHelper.h"
#include "game/localization/LanguageHelper.h"
#include "game/progression/PrefsNames.h"

namespace game {

// The row keeps the address of `chapter`, not a copy, so the chapter list must stay in place as
// long as the row does. It also clears the lock, which is why Block() has to come after it.
void StoryDiaryItem::Init(const TR_Chapter& chapter, StoryDiaryPanel& panel) {
    assignedChapter = &chapter;
    storyPanel = &panel;
    block = false;
    if (engine::SceneObject* overlay = blockContainer.Get()) {
        overlay->SetActive(false);
    }
    if (engine::Text* t = itemTitle.Get()) {
        t->SetText(LanguageHelper::Required().labels.story_chapter + " " +
                   std::to_string(chapter.chapterNumber) + ": " + chapter.chapterTitle);
    }
}

void StoryDiaryItem::Block() {
    block = true;
    if (engine::SceneObject* overlay = blockContainer.Get()) {
        overlay->SetActive(true);
    }
}

void StoryDiaryItem::OnPress() {
    SoundHelper::PlayButtonSound();
    if (storyPanel == nullptr || assignedChapter == nullptr) {
        return;
    }
    if (block) {
        FloatingNotice::ShowShared(LanguageHelper::Required().flMessages.diary_story_block);
        return;
    }
    storyPanel->OnItemPressed(*assignedChapter);
}

// Only the presence of the dungeon's key counts, not its value: chapter 3 is open once
// DungeonKey(2) exists. Chapters 0 and 1 return before the saved data is looked at.
bool StoryDiaryPanel::ChapterOpen(int chapterNumber) {
    if (chapterNumber <= 1) {
        return true;
    }
    return engine::Services::Prefs().HasKey(PrefsNames::DungeonKey(chapterNumber - 1));
}

void StoryDiaryPanel::Show() {
    SetupChaptersList();
}

void StoryDiaryPanel::Hide() {
    SoundHelper::PlayButtonSound();
    Owner().SetActive(false);
}

void StoryDiaryPanel::SetupChaptersList() {
    engine::SceneObject* container = itemsContainer.Get();
    if (container == nullptr || !templateItem) {
        return;
    }
    // The list is rebuilt from nothing at each opening, so a chapter opened since the last time
    // loses its lock. Rows left in place would show up twice.
    for (const auto& child : container->Children()) {
        child->SetActive(false);
        child->Destroy();
    }
    engine::Prefs& prefs = engine::Services::Prefs();
    for (const TR_Chapter& chapter : LanguageHelper::Required().story.chapters) {
        StoryDiaryItem& row = templateItem(*container);
        row.Owner().SetActive(true);
        row.Init(chapter, *this);
        // Listing chapter 0 can write to the saved data: the key of dungeon 0 is created when
        // missing, and an existing value is kept.
        if (chapter.chapterNumber == 0) {
            const std::string first = PrefsNames::DungeonKey(0);
            if (!prefs.HasKey(first)) {
                prefs.SetString(first, std::string(PrefsNames::UNLOCKED));  // always open
            }
        } else if (!ChapterOpen(chapter.chapterNumber)) {
            row.Block();
        }
    }
}

// Lines come out in the order of the assignment, not in page order, and a page assigned to two
// reached floors is added twice. An empty result means there is nothing to read yet, which
// OnItemPressed answers with a notice.
std::vector<std::string> StoryDiaryPanel::GatherLines(const TR_Chapter& chapter) const {
    std::vector<std::string> lines;
    const auto append = [&](int page) {
        // A page number outside the chapter adds nothing, so assignment data that does not match a
        // shorter chapter text is skipped.
        if (page >= 0 && page < static_cast<int>(chapter.chapterText.size())) {
            const auto& text = chapter.chapterText[static_cast<size_t>(page)].text;
            lines.insert(lines.end(), text.begin(), text.end());
        }
    };
    const int number = chapter.chapterNumber;
    // Chapter 0 is read whole, with no floor to reach first, so it needs no entry in
    // `assignements`.
    if (number == 0) {
        for (int page = 0; page < static_cast<int>(chapter.chapterText.size()); ++page) {
            append(page);
        }
        return lines;
    }
    if (number < 0 || number >= static_cast<int>(assignements.size())) {
        return lines;
    }
    const engine::Prefs& prefs = engine::Services::Prefs();
    const ChapterTextAssignement& pages = assignements[static_cast<size_t>(number)];
    // The two lists are paired by position and read up to the shorter one: 5 floors with 3 pages
    // give 3 pairs.
    const size_t count = std::min(pages.level.size(), pages.assignedChptText.size());
    for (size_t i = 0; i < count; ++i) {
        // Chapters and floors count from 1 here but from 0 in the key, so chapter 2 with floor 4
        // looks for DungeonLevelKey(1, 3).
        if (pages.assignedChptText[i] != -1 &&
            prefs.HasKey(PrefsNames::DungeonLevelKey(number - 1, pages.level[i] - 1))) {
            append(pages.assignedChptText[i]);
        }
    }
    return lines;
}

void StoryDiaryPanel::OnItemPressed(const TR_Chapter& itemChapter) {
    std::vector<std::string> lines = GatherLines(itemChapter);
    if (lines.empty()) {
        // An open chapter none of whose floors has been reached yet has nothing to read.
        FloatingNotice::ShowShared(LanguageHelper::Required().flMessages.diary_story_unread);
        return;
    }
    if (StoryPageReader* r = reader.Get()) {
        r->Show(itemChapter.chapterTitle, std::move(lines));
    }
}

// The reader is reused for each chapter, so the position goes back to 0 before ShowLine() reads
// it; a position left from a longer chapter could lie past the new end.
void StoryPageReader::Show(const std::string& chapterTitle, std::vector<std::string> lines) {
    lines_ = std::move(lines);
    current_ = 0;
    if (engine::Text* t = title.Get()) {
        t->SetText(chapterTitle);
    }
    Owner().SetActive(true);
    ShowLine();
}

bool StoryPageReader::IsOpen() const {
    return Owner().ActiveSelf();
}

void StoryPageReader::ShowLine() {
    // With 3 lines, positions 0 and 1 offer next and skip, and position 2 offers OK. An empty list
    // also counts as being on the last line and shows a blank text.
    const bool last = current_ + 1 >= static_cast<int>(lines_.size());
    if (engine::Text* t = description.Get()) {
        t->SetText(current_ < static_cast<int>(lines_.size())
                       ? lines_[static_cast<size_t>(current_)]
                       : std::string());
    }
    const TR_Buttnons& btns = LanguageHelper::Required().btns;
    if (engine::Text* t = btnBackText.Get()) {
        t->SetText(last ? btns.btn_ok : btns.btn_next);
    }
    if (engine::SceneObject* skip = btnSkip.Get()) {
        skip->SetActive(!last);
    }
}

// With 3 lines the first two presses move on to positions 1 and 2, and the third closes the
// reader.
void StoryPageReader::Hide() {
    SoundHelper::PlayButtonSound();
    if (current_ + 1 < static_cast<int>(lines_.size())) {
        ++current_;
        ShowLine();
        return;
    }
    Owner().SetActive(false);
}

void StoryPageReader::Skip() {
    // Moving past the end makes the test in Hide() fail, so it closes at once instead of stepping
    // on, and the button sound plays once.
    current_ = static_cast<int>(lines_.size());
    Hide();
}

}  // namespace game
