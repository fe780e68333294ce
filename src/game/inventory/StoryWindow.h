// The dialogue box for every run of lines: story pages, tutorial lines and the conversations
// with NPCs. One line at a time with a next button (OK on the last line) and a skip button;
// closing a quest conversation performs its quest step (the quest taken, passed with its reward,
// or the NPC turned into its monster).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/WindowStack.h"
#include "game/board/PileItem.h"
#include "game/inventory/BoardHooks.h"
#include "game/inventory/QuestEnums.h"

namespace game {

class StoryWindow : public engine::Window {
public:
    // The quest form: no close action; closing performs `phase` of quest `name`.
    void Show(const std::vector<std::string>& speech, const std::vector<PileItem>& items,
              QuestPhase phase, QuestName name, bool inGame, const CardHandle& tile);
    // The plain form: `hide` runs when the window closes.
    void Show(const std::vector<std::string>& speech, bool inGame, const CardHandle& tile,
              std::function<void()> hide);

    // The button under the line: the next line, or on the last one the close.
    void Hide();
    // Closes at once; the quest step is still performed.
    void Skip();
    void SetupSpeech();
    void NextSpeech();

    // Set by the builder.
    engine::Ref<engine::Text> description;
    engine::Ref<engine::Button> btnBack;
    engine::Ref<engine::Text> btnBackCaption;
    engine::Ref<engine::Button> btnSkip;

    CardHandle tile;
    bool questForm = false;
    std::vector<PileItem> itemsToGet;
    QuestPhase questPhase = QuestPhase::Start;
    QuestName questName = QuestName::None;
    bool inGame = false;
    std::vector<std::string> speech;
    int currentSpeechIndex = 0;
    bool severalSpeeches = false;
    std::function<void()> assignedAction;

protected:
    void OnHide() override;
    // The back key skips, so a quest step is never lost.
    void OnBack() override { Skip(); }

private:
    void Begin(const std::vector<std::string>& lines, bool inGame, const CardHandle& tile);
    void ShowLine();
    // Performs the quest step of a closing quest conversation; false when the loot window took
    // over (it closes the conversation and keeps the card).
    bool PerformQuestStep();

    bool closing_ = false;
    // Closed by its own button rather than from outside.
    bool resolved_ = false;
    // The card to take off the board as applied once the window is down.
    CardHandle leaving_;
};

}  // namespace game
