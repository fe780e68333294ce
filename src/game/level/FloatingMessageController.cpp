/*
 * Gathers short messages from the inventory, the quests and the adverts helper and passes them to
 * one on-screen notice. Start connects the three sources with callbacks that capture this object,
 * and OnDestroy has to disconnect them before it goes. Quest messages arrive as a catalogue path
 * and are turned into text first.
 */
#include "game/level/FloatingMessageController.h"

#include "game/inventory/InventoryHelper.h"
#include "game/inventory/QuestManager.h"
#include "game/localization/LanguageHelper.h"
#include "game/progression/FloatingNotice.h"
#include "game/services/AdsHelper.h"

namespace game {

void FloatingMessageController::Awake() {
    // The first component keeps the pointer; a later one doesn't replace it.
    if (!instance) {
        instance = this;
    }
}

void FloatingMessageController::Start() {
    itemToken_ = InventoryHelper::OnFloatingMessage.Subscribe(
        [this](const std::string& text) { ShowFloatingMessage(text); });
    questToken_ = QuestManager::OnFloatingMessage.Subscribe(
        [this](const std::string& path, const std::string& tail) {
            ShowFloatingMessage(TextOfPath(path) + tail);
        });
    // Hooked up only if the helper exists by now. The flag remembers that, so OnDestroy doesn't
    // clear a callback this object never set.
    if (AdsHelper* ads = AdsHelper::Instance()) {
        ads->showFloatingMessage = [this](const std::string& text) { ShowFloatingMessage(text); };
        ownsAdsMessage_ = true;
    }
}

void FloatingMessageController::OnDestroy() {
    InventoryHelper::OnFloatingMessage.Unsubscribe(itemToken_);
    QuestManager::OnFloatingMessage.Unsubscribe(questToken_);
    if (AdsHelper* ads = AdsHelper::Instance(); ads && ownsAdsMessage_) {
        ads->showFloatingMessage = nullptr;
    }
    if (instance == this) {
        instance = nullptr;
    }
}

std::string FloatingMessageController::TextOfPath(const std::string& path) {
    const LanguageHelper* texts = LanguageHelper::Instance();
    if (texts == nullptr) {
        return {};
    }
    if (path == QuestManager::kQuestStartedText) {
        return texts->flMessages.quest_started;
    }
    if (path == QuestManager::kQuestPassedText) {
        return texts->flMessages.quest_passed;
    }
    // An unknown path gives empty text, so the message shown is just its tail.
    return {};
}

void FloatingMessageController::ShowFloatingMessage(const std::string& message) {
    // Kept even when no notice is set, so LastMessage still reports it.
    last_ = message;
    if (FloatingNotice* n = notice.Get()) {
        n->Show(message);
    }
}

}  // namespace game
