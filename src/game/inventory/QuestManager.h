// Owns the quest definitions for the run and the player's quest state (active, passed), which
// lives only in the preference store. Starting and passing a quest is announced with a floating
// notice and an analytics event; the diary lists quests through it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/inventory/QuestData.h"
#include "game/inventory/QuestEnums.h"

namespace game {

class QuestManager : public engine::Component {
public:
    static QuestManager* Instance() { return instance; }

    // Catalogue paths of the notices.
    static constexpr const char* kQuestStartedText = "flMessages.quest_started";
    static constexpr const char* kQuestPassedText = "flMessages.quest_passed";

    // A floating notice: the catalogue path of its text, then what follows that text directly
    // (the quest's display name). The floating message subscribes to show it.
    static inline engine::Event<const std::string&, const std::string&> OnFloatingMessage;

    // Start-up, after the catalogue texts are in the quests: fills the counts into the texts,
    // then reports to the loading manager.
    void Init();
    // Puts the needed count into the task line and every speech line of the quests that
    // collect items; once per start, since the placeholders are gone afterwards.
    void SetupQuests();
    // `str` with every "{0}" replaced by `value` in decimal.
    static std::string CombineString(const std::string& str, int value);

    void SetActiveQuest(QuestName name);
    void SetPassedQuest(QuestName name);
    // A quest that collects items, closed with its reward: the needed items leave the bag and
    // the quest passes as one saved change, so a kill in between never takes the items
    // without the pass. Other kinds simply pass.
    void CompleteQuest(QuestName name);
    // A transform quest whose monster died: it passes and the needed items leave the bag, as
    // one saved change.
    void PassTransformQuest(QuestName name);
    // Every unit of the quest's needed item leaves the bag (collect and transform quests).
    static void TakeNeededItems(const QuestData& quest);
    // The saved phase of a transform quest: MonsterTransform once its NPC has turned.
    static QuestPhase GetSavedPhase(const QuestData& quest);
    static void SaveMonsterTransformPhase(const QuestData& quest);
    bool IsActive(QuestName name) const;
    bool IsPassed(QuestName name) const;
    // The quests, in authored order, whose active (passed) key exists.
    std::vector<const QuestData*> GetActiveQuests() const;
    std::vector<const QuestData*> GetPassedQuests() const;
    // The first quest with that id, or the first quest when none has it.
    const QuestData* GetQuestByName(QuestName name) const;
    const std::vector<QuestData*>& GetAllQuests() const { return allQuests; }
    // 0 sends "quest_started", 1 "quest_passed"; anything else sends nothing.
    static void SendDataToAnalytics(int caseType, QuestName name);

    // Every quest of the game. Held writable because SetupQuests fills the counts into their
    // texts; nothing else of a quest is changed.
    std::vector<QuestData*> allQuests;

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override;

private:
    std::vector<const QuestData*> QuestsWithKey(std::string_view prefix) const;
    void Announce(const char* textPath, QuestName name) const;

    static inline QuestManager* instance = nullptr;
};

}  // namespace game
