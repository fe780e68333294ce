/*
 * Leads three sources of text to one notice: the bag's event, the quests' event and the advert
 * helper's callback all end in Show. Start claims the shared notice and these sources, and
 * OnDestroy returns them, leaving alone a shared notice or callback that someone else has since
 * taken.
 */
#include "game/menus/MenuMessages.h"

#include "game/inventory/InventoryHelper.h"
#include "game/inventory/QuestManager.h"
#include "game/localization/LanguageHelper.h"
#include "game/progression/FloatingNotice.h"
#include "game/services/AdsHelper.h"

namespace game {

void MenuMessages::Start() {
    FloatingNotice::SetShared(notice.Get());
    // Both handlers hold a plain this, so OnDestroy must unsubscribe them before the component
    // goes.
    inventoryToken_ = InventoryHelper::OnFloatingMessage.Subscribe(
        [this](const std::string& text) { Show(text); });
    questToken_ = QuestManager::OnFloatingMessage.Subscribe(
        [this](const std::string& path, const std::string& name) { Show(QuestText(path, name)); });
    if (AdsHelper* ads = AdsHelper::Instance()) {
        // A named type, unlike a lambda, can be recognised later through target, which is how
        // OnDestroy tells this callback from another owner's.
        ads->showFloatingMessage = AdvertRelay{engine::Ref<MenuMessages>(*this)};
    }
}

void MenuMessages::OnDestroy() {
    if (FloatingNotice::Shared() == notice.Get()) {
        FloatingNotice::SetShared(nullptr);
    }
    InventoryHelper::OnFloatingMessage.Unsubscribe(inventoryToken_);
    QuestManager::OnFloatingMessage.Unsubscribe(questToken_);
    // The floor's notice may have taken the adverts' messages already; those stay with it.
    if (AdsHelper* ads = AdsHelper::Instance();
        ads != nullptr && ads->showFloatingMessage.target<AdvertRelay>() != nullptr) {
        ads->showFloatingMessage = nullptr;
    }
}

void MenuMessages::Show(const std::string& message) {
    if (FloatingNotice* shown = notice.Get()) {
        shown->Show(message);
    }
}

std::string MenuMessages::QuestText(const std::string& path, const std::string& questName) {
    const LanguageHelper* texts = LanguageHelper::Instance();
    if (texts == nullptr) {
        return questName;
    }
    // The path is compared as a key. The two parts are joined with nothing between them, so any
    // space must come from the catalogue line.
    if (path == QuestManager::kQuestStartedText) {
        return texts->flMessages.quest_started + questName;
    }
    if (path == QuestManager::kQuestPassedText) {
        return texts->flMessages.quest_passed + questName;
    }
    return questName;
}

void MenuMessages::AdvertRelay::operator()(const std::string& text) const {
    if (MenuMessages* shown = messages.Get()) {
        shown->Show(text);
    }
}

}  // namespace game
