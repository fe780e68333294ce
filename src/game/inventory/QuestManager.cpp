/*
 * Keeps quest progress as keys in the preference store and answers questions about it by looking
 * those keys up, with no cached copy to keep in step. SetActiveQuest writes the active key, and
 * SetPassedQuest swaps it for the passed one. CompleteQuest and PassTransformQuest wrap that swap
 * in a batch together with the removal of the needed items. The saved phase of a transform quest
 * sits apart from this, under a key built from the quest's asset name.
 */
#include "game/inventory/QuestManager.h"

#include <optional>

#include "engine/services/Prefs.h"
#include "engine/services/Services.h"
#include "game/board/EnumNames.h"
#include "game/inventory/InventoryHelper.h"
#include "game/inventory/InventoryItemData.h"
#include "game/menus/LoadingManager.h"
#include "game/progression/PrefsNames.h"
#include "game/services/AnalyticsEvents.h"

namespace game {

namespace {

// The quest's name keeps its entry apart from other quests under the same prefix.
std::string QuestKey(std::string_view prefix, QuestName name) {
    return PrefsNames::Key(prefix, EnumName(name));
}

// The needed count of the two kinds that collect items; nothing for the others.
std::optional<int> NeededCount(const QuestData& quest) {
    // The two collecting kinds are siblings under QuestData with a count field each, so both casts
    // are needed. An empty optional means the kind has no count, which stays distinct from a count
    // of 0.
    if (const auto* transform = dynamic_cast<const QuestMonsterTransform*>(&quest)) {
        return transform->NeededItemsCount();
    }
    if (const auto* collect = dynamic_cast<const QuestCollectItems*>(&quest)) {
        return collect->NeededItemsCount();
    }
    return std::nullopt;
}

}  // namespace

void QuestManager::OnDestroy() {
    // Awake lets the latest manager take the pointer, so an earlier one destroyed after that must
    // not clear it.
    if (instance == this) {
        instance = nullptr;
    }
}

void QuestManager::Init() {
    // The texts are filled before the manager reports itself loaded, so whoever waits for that
    // report finds finished texts.
    SetupQuests();
    LoadingManager::OnComponentLoaded.Invoke(LoadingManager::CODE_QUEST);
}

void QuestManager::SetupQuests() {
    for (QuestData* quest : allQuests) {
        if (quest == nullptr) {
            continue;
        }
        const std::optional<int> needed = NeededCount(*quest);
        if (!needed) {
            continue;
        }
        quest->questItemText = CombineString(quest->questItemText, *needed);
        // Pointers to the three lists let the lines be rewritten in place in the shared
        // definitions.
        for (auto* lines : {&quest->speech, &quest->repeatSpeech, &quest->completionSpeech}) {
            for (std::string& line : *lines) {
                line = CombineString(line, *needed);
            }
        }
    }
}

// Copies the text between placeholders and puts the number in their place. With "Bring {0} of {0}"
// and 3, the first match is at 6 and the search resumes at 9, the second is at 13, and the result
// is "Bring 3 of 3". A text without a placeholder comes back unchanged through the final append.
std::string QuestManager::CombineString(const std::string& str, int value) {
    static constexpr std::string_view kPlaceholder = "{0}";
    const std::string number = std::to_string(value);
    std::string result;
    std::size_t from = 0;
    for (std::size_t at = str.find(kPlaceholder); at != std::string::npos;
         at = str.find(kPlaceholder, from)) {
        result.append(str, from, at - from);
        result += number;
        from = at + kPlaceholder.size();
    }
    result.append(str, from, std::string::npos);
    return result;
}

void QuestManager::SetActiveQuest(QuestName name) {
    engine::Services::Prefs().SetString(QuestKey(PrefsNames::QUEST_ACTIVE, name),
                                        std::string(PrefsNames::UNLOCKED));
    Announce(kQuestStartedText, name);
    SendDataToAnalytics(0, name);
}

void QuestManager::SetPassedQuest(QuestName name) {
    engine::Prefs& prefs = engine::Services::Prefs();
    {
        // Never both active and passed, nor neither, whatever moment the game dies.
        const engine::Prefs::Batch batch(prefs);
        prefs.DeleteKey(QuestKey(PrefsNames::QUEST_ACTIVE, name));
        prefs.SetString(QuestKey(PrefsNames::QUEST_PASSED, name),
                        std::string(PrefsNames::UNLOCKED));
    }
    Announce(kQuestPassedText, name);
    SendDataToAnalytics(1, name);
}

void QuestManager::CompleteQuest(QuestName name) {
    engine::Prefs& prefs = engine::Services::Prefs();
    const engine::Prefs::Batch batch(prefs);
    // The cast fails for other kinds and for null, and the quest then passes with the bag
    // untouched. Transform quests give up their items in PassTransformQuest instead.
    if (const auto* collect = dynamic_cast<const QuestCollectItems*>(GetQuestByName(name))) {
        TakeNeededItems(*collect);
    }
    SetPassedQuest(name);
}

void QuestManager::PassTransformQuest(QuestName name) {
    engine::Prefs& prefs = engine::Services::Prefs();
    const engine::Prefs::Batch batch(prefs);
    SetPassedQuest(name);
    if (const QuestData* quest = GetQuestByName(name)) {
        TakeNeededItems(*quest);
    }
}

// For a quest kind without a needed item, or with no bag present, nothing is removed.
void QuestManager::TakeNeededItems(const QuestData& quest) {
    const InventoryItemData* needed = nullptr;
    if (const auto* collect = dynamic_cast<const QuestCollectItems*>(&quest)) {
        needed = collect->NeededItemsType();
    } else if (const auto* transform = dynamic_cast<const QuestMonsterTransform*>(&quest)) {
        needed = transform->NeededItemsType();
    }
    InventoryHelper* bag = InventoryHelper::Instance();
    if (needed == nullptr || bag == nullptr) {
        return;
    }
    const std::string item(EnumName(needed->ItemID()));
    // The amount is what the bag holds, not the needed count: with 3 needed and 5 held, all 5 go.
    bag->RemoveInventoryItem(item, bag->GetItemCountByName(item));
}

// A missing key, or a value other than the MonsterTransform name, reads as Start. End is not
// returned from here.
QuestPhase QuestManager::GetSavedPhase(const QuestData& quest) {
    const std::string saved = engine::Services::Prefs().GetString(
        PrefsNames::Key(PrefsNames::QUEST_PHASE, quest.AssetName()), "");
    return saved == EnumName(QuestPhase::MonsterTransform) ? QuestPhase::MonsterTransform
                                                           : QuestPhase::Start;
}

void QuestManager::SaveMonsterTransformPhase(const QuestData& quest) {
    engine::Services::Prefs().SetString(PrefsNames::Key(PrefsNames::QUEST_PHASE, quest.AssetName()),
                                        std::string(EnumName(QuestPhase::MonsterTransform)));
}

// The key's existence is what counts, not its value, which is why passing a quest deletes this key
// instead of overwriting it.
bool QuestManager::IsActive(QuestName name) const {
    return engine::Services::Prefs().HasKey(QuestKey(PrefsNames::QUEST_ACTIVE, name));
}

bool QuestManager::IsPassed(QuestName name) const {
    return engine::Services::Prefs().HasKey(QuestKey(PrefsNames::QUEST_PASSED, name));
}

void QuestManager::Announce(const char* textPath, QuestName name) const {
    const QuestData* quest = GetQuestByName(name);
    OnFloatingMessage.Invoke(textPath, quest != nullptr ? quest->QuestName : std::string());
}

// Walks the definitions and not the store, so a key whose quest has no definition is not listed.
std::vector<const QuestData*> QuestManager::QuestsWithKey(std::string_view prefix) const {
    const engine::Prefs& prefs = engine::Services::Prefs();
    std::vector<const QuestData*> found;
    for (const QuestData* quest : allQuests) {
        if (quest != nullptr && prefs.HasKey(QuestKey(prefix, quest->QuestID()))) {
            found.push_back(quest);
        }
    }
    return found;
}

std::vector<const QuestData*> QuestManager::GetActiveQuests() const {
    return QuestsWithKey(PrefsNames::QUEST_ACTIVE);
}

std::vector<const QuestData*> QuestManager::GetPassedQuests() const {
    return QuestsWithKey(PrefsNames::QUEST_PASSED);
}

const QuestData* QuestManager::GetQuestByName(QuestName name) const {
    for (const QuestData* quest : allQuests) {
        if (quest != nullptr && quest->QuestID() == name) {
            return quest;
        }
    }
    return allQuests.empty() ? nullptr : allQuests.front();
}

void QuestManager::SendDataToAnalytics(int caseType, QuestName name) {
    if (caseType == 0) {
        AnalyticsEvents::QuestStarted(name);
    } else if (caseType == 1) {
        AnalyticsEvents::QuestPassed(name);
    }
}

}  // namespace game
