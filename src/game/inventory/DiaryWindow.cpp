/*
 * Runs the diary's two tabs and fills its quest list. Opening the window leads through Show to the
 * quest tab. Switching recolours both tabs, turns the other panel's object off, turns the chosen
 * one on and has it rebuild its content. The quest panel repeats this on a smaller scale, with
 * Fill rebuilding the rows from QuestManager for either the active or the passed quests. Nothing
 * here follows quest changes, so a list is as fresh as its last Fill.
 */
#include "game/inventory/DiaryWindow.h"

#include "engine/core/SceneObject.h"
#include "game/inventory/QuestManager.h"
#include "game/level/SoundHelper.h"

namespace game {

namespace {
// An unset image is skipped, so the tabs still switch when one has no picture to colour.
void Tint(const engine::Ref<engine::Image>& image, engine::Color color) {
    if (engine::Image* i = image.Get()) {
        i->color = color;
    }
}
// Removes the rows of a list; they leave the layout at once and memory at the frame's end.
void ClearRows(engine::SceneObject& container) {
    for (const auto& child : container.Children()) {
        child->SetActive(false);
        child->Destroy();
    }
}
}  // namespace

void QuestDiaryItem::Show(const std::string& picture, const std::string& name,
                          const std::string& desc) {
    if (engine::Image* i = image.Get()) {
        i->sprite = picture;
    }
    if (engine::Text* t = questName.Get()) {
        t->SetText(name);
    }
    if (engine::Text* t = questDesc.Get()) {
        t->SetText(desc);
    }
}

// Starts on the active quests, whichever list was showing before.
void QuestDiaryPanel::Show() {
    Tint(true);
    ShowActiveQuests();
}

void QuestDiaryPanel::Hide() {
    SoundHelper::PlayButtonSound();
    Owner().SetActive(false);
}

void QuestDiaryPanel::Tint(bool activeTab) {
    // The game:: prefix is required: inside this class the plain name Tint finds the member taking
    // a bool, which hides the free function.
    game::Tint(btnActiveQuests, activeTab ? active : deactive);
    game::Tint(btnPassedQuests, activeTab ? deactive : active);
}

void QuestDiaryPanel::OnBtnActiveQuests() {
    SoundHelper::PlayButtonSound();
    Tint(true);
    ShowActiveQuests();
}

void QuestDiaryPanel::OnBtnPassedQuests() {
    SoundHelper::PlayButtonSound();
    Tint(false);
    ShowPassedQuests();
}

void QuestDiaryPanel::ShowActiveQuests() {
    Fill(false);
}

void QuestDiaryPanel::ShowPassedQuests() {
    Fill(true);
}

// The checks stand before ClearRows, so without a container, a row factory or a quest manager the
// old rows and the hint stay as they were.
void QuestDiaryPanel::Fill(bool passed) {
    engine::SceneObject* container = itemsContainer.Get();
    const QuestManager* quests = QuestManager::Instance();
    if (container == nullptr || !templateItem || quests == nullptr) {
        return;
    }
    ClearRows(*container);
    const std::vector<const QuestData*> list =
        passed ? quests->GetPassedQuests() : quests->GetActiveQuests();
    if (engine::SceneObject* hint = emptyHint.Get()) {
        hint->SetActive(list.empty());
    }
    for (const QuestData* quest : list) {
        QuestDiaryItem& row = templateItem(*container);
        row.Owner().SetActive(true);
        row.Show(quest->QuestImg(), quest->QuestName, quest->QuestItemText());
    }
}

void DiaryWindowController::Show() {
    ShowQuestPanel();
}

void DiaryWindowController::Hide() {
    SoundHelper::PlayButtonSound();
    Close();
}

void DiaryWindowController::OnBack() {
    StoryDiaryPanel* story = storyPanel.Get();
    StoryPageReader* reader = story != nullptr ? story->reader.Get() : nullptr;
    if (reader != nullptr && reader->IsOpen()) {
        // Skip closes the reader from any line, whereas its Hide would only step to the next one
        // while lines remain. The return keeps the diary itself open, so a second press is needed
        // to reach the window's own handling.
        reader->Skip();
        return;
    }
    Window::OnBack();
}

void DiaryWindowController::ShowQuestPanel() {
    Tint(questTab, activeTab);
    Tint(storyTab, otherTab);
    if (StoryDiaryPanel* story = storyPanel.Get()) {
        story->Owner().SetActive(false);
    }
    if (QuestDiaryPanel* quests = questPanel.Get()) {
        quests->Owner().SetActive(true);
        quests->Show();
    }
}

void DiaryWindowController::ShowStoryPanel() {
    Tint(questTab, otherTab);
    Tint(storyTab, activeTab);
    if (QuestDiaryPanel* quests = questPanel.Get()) {
        quests->Owner().SetActive(false);
    }
    if (StoryDiaryPanel* story = storyPanel.Get()) {
        story->Owner().SetActive(true);
        story->Show();
    }
}

// The sound is played here and not in ShowQuestPanel, which Show also calls, so opening the diary
// does not sound like a press on the tab.
void DiaryWindowController::OnQuest() {
    SoundHelper::PlayButtonSound();
    ShowQuestPanel();
}

void DiaryWindowController::OnStory() {
    SoundHelper::PlayButtonSound();
    ShowStoryPanel();
}

}  // namespace game
