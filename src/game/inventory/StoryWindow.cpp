#include "game/inventory/StoryWindow.h"

#include <utility>

#include "engine/services/Prefs.h"
#include "engine/services/Services.h"
#include "game/inventory/InventoryHelper.h"
#include "game/inventory/QuestData.h"
#include "game/inventory/QuestManager.h"
#include "game/level/SoundHelper.h"
#include "game/localization/LanguageHelper.h"

namespace game {

void StoryWindow::Show(const std::vector<std::string>& lines, const std::vector<PileItem>& items,
                       QuestPhase phase, QuestName name, bool inGameNow, const CardHandle& card) {
    questForm = true;
    itemsToGet = items;
    questPhase = phase;
    questName = name;
    assignedAction = nullptr;
    Begin(lines, inGameNow, card);
}

void StoryWindow::Show(const std::vector<std::string>& lines, bool inGameNow,
                       const CardHandle& card, std::function<void()> hide) {
    questForm = false;
    itemsToGet.clear();
    assignedAction = std::move(hide);
    Begin(lines, inGameNow, card);
}

void StoryWindow::Begin(const std::vector<std::string>& lines, bool inGameNow,
                        const CardHandle& card) {
    speech = lines;
    inGame = inGameNow;
    tile = card;
    closing_ = false;
    pausesGame = inGame;
    InventoryHelper* bag = InventoryHelper::Instance();
    if (inGame && tile && bag != nullptr && bag->board.setTilePressable) {
        bag->board.setTilePressable(tile, false);
    }
    SetupSpeech();
    Open();
}

void StoryWindow::ShowLine() {
    if (description) {
        const bool any = currentSpeechIndex < static_cast<int>(speech.size());
        description->SetText(any ? speech[currentSpeechIndex] : std::string());
    }
    const LanguageHelper* texts = LanguageHelper::Instance();
    if (btnBackCaption && texts != nullptr) {
        btnBackCaption->SetText(severalSpeeches ? texts->btns.btn_next : texts->btns.btn_ok);
    }
    if (btnSkip) {
        InventoryHelper* bag = InventoryHelper::Instance();
        const bool tutorial = bag != nullptr && bag->board.Tutorial();
        btnSkip->Owner().SetActive(severalSpeeches && !tutorial);
    }
}

void StoryWindow::SetupSpeech() {
    currentSpeechIndex = 0;
    severalSpeeches = speech.size() >= 2;
    ShowLine();
}

void StoryWindow::NextSpeech() {
    ++currentSpeechIndex;
    severalSpeeches = currentSpeechIndex + 1 < static_cast<int>(speech.size());
    ShowLine();
}

void StoryWindow::Skip() {
    severalSpeeches = false;
    Hide();
}

void StoryWindow::Hide() {
    SoundHelper::PlayButtonSound();
    if (closing_ || !IsOpen()) {
        return;
    }
    if (severalSpeeches) {
        NextSpeech();
        return;
    }
    closing_ = true;
    resolved_ = true;
    leaving_ = inGame ? tile : CardHandle();
    tile.Reset();
    if (questForm && !PerformQuestStep()) {
        Close();
        return;
    }
    Close();
    // The action may open the next run of lines in this same window: it comes after the close
    // request, so the window goes down and comes up again with them.
    std::function<void()> action = std::exchange(assignedAction, nullptr);
    itemsToGet.clear();
    if (action) {
        action();
    }
}

bool StoryWindow::PerformQuestStep() {
    QuestManager* quests = QuestManager::Instance();
    InventoryHelper* bag = InventoryHelper::Instance();
    if (quests == nullptr) {
        return true;
    }
    switch (questPhase) {
        case QuestPhase::End: {
            engine::Prefs& prefs = engine::Services::Prefs();
            // The quest passing and its reward are one saved change.
            const engine::Prefs::Batch batch(prefs);
            quests->CompleteQuest(questName);
            if (!itemsToGet.empty() && bag != nullptr) {
                const LanguageHelper* texts = LanguageHelper::Instance();
                // Opened before this closes, so the game stays still between the two, and the
                // loot window takes the card with it.
                bag->ShowGetItemWindow(itemsToGet, "", texts ? texts->labels.you_found : "", inGame,
                                       leaving_);
                leaving_.Reset();
                itemsToGet.clear();
                return false;
            }
            break;
        }
        case QuestPhase::MonsterTransform: {
            const auto* quest =
                dynamic_cast<const QuestMonsterTransform*>(quests->GetQuestByName(questName));
            if (inGame && quest != nullptr && quest->MonsterData() != nullptr && bag != nullptr &&
                bag->board.replaceWithQuestMonster && leaving_) {
                bag->board.replaceWithQuestMonster(leaving_, *quest->MonsterData());
                // The monster stands where the NPC was; nothing is left to remove.
                leaving_.Reset();
            }
            break;
        }
        case QuestPhase::Start:
            quests->SetActiveQuest(questName);
            break;
    }
    return true;
}

void StoryWindow::OnHide() {
    // Closed without its button (leaving the scene), the card still goes. A close action that
    // opened the next lines has already put their card in `tile`: that one stays.
    CardHandle card = resolved_ ? std::exchange(leaving_, CardHandle())
                                : (inGame ? std::exchange(tile, CardHandle()) : CardHandle());
    resolved_ = false;
    InventoryHelper* bag = InventoryHelper::Instance();
    if (card && bag != nullptr && bag->board.removeTile) {
        bag->board.removeTile(card, true);
    }
}

}  // namespace game
