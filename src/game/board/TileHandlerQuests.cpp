// The cards of quests: an NPC opens its quest's conversation (given, repeated, closed or the
// NPC turned into its monster), and a quest monster is fought and, killed, closes its quest.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/NumberFormat.h"
#include "game/board/CardData.h"
#include "game/board/EnumNames.h"
#include "game/board/RandomSource.h"
#include "game/board/TileController.h"
#include "game/board/TileHandler.h"
#include "game/board/TileModel.h"
#include "game/inventory/InventoryHelper.h"
#include "game/inventory/InventoryItemData.h"
#include "game/inventory/QuestData.h"
#include "game/inventory/QuestManager.h"
#include "game/level/EffectManager.h"
#include "game/level/GameTexts.h"
#include "game/level/LevelManager.h"
#include "game/level/PlayerController.h"

namespace game {

namespace {

int HaveOf(const InventoryItemData* needed) {
    InventoryHelper* bag = InventoryHelper::Instance();
    return needed && bag ? bag->GetItemCountByName(std::string(EnumName(needed->ItemID()))) : 0;
}

}  // namespace

void TileHandler::ApplyNPC(Tile& tile) {
    const auto* data = dynamic_cast<const NPCdata*>(tile.GetTileModel()->TileData());
    const QuestData* quest = data ? data->QuestData() : nullptr;
    if (!quest || !InventoryHelper::Instance() || !QuestManager::Instance()) {
        return;  // an NPC without a quest says nothing and stays
    }
    ShowQuestConversation(tile, *quest);
}

void TileHandler::ShowQuestConversation(Tile& tile, const QuestData& quest) {
    InventoryHelper& bag = *InventoryHelper::Instance();
    const QuestManager& quests = *QuestManager::Instance();
    const QuestName id = quest.QuestID();
    const bool started = quests.IsActive(id) || quests.IsPassed(id);
    const CardHandle card = CardOf(tile);
    tile.held = true;  // the conversation decides when it leaves
    auto start = [&] {
        bag.ShowStoryWindow(quest.Speech(), {}, QuestPhase::Start, id, true, card);
    };
    auto repeat = [&] { bag.ShowStoryWindow(quest.RepeatSpeech(), true, card, nullptr); };

    if (dynamic_cast<const QuestKillMonster*>(&quest)) {
        start();
    } else if (const auto* collect = dynamic_cast<const QuestCollectItems*>(&quest)) {
        if (!started) {
            start();
        } else if (HaveOf(collect->NeededItemsType()) < collect->NeededItemsCount()) {
            repeat();
        } else {
            // The items leave the bag with the pass, when the conversation closes.
            const auto* model = dynamic_cast<const NPCmodel*>(tile.GetTileModel());
            std::vector<PileItem> reward =
                model ? model->GetItemsInside(GameRandom()) : std::vector<PileItem>{};
            bag.ShowStoryWindow(quest.CompletionSpeech(), reward, QuestPhase::End, id, true, card);
        }
    } else if (const auto* transform = dynamic_cast<const QuestMonsterTransform*>(&quest)) {
        const bool turned = QuestManager::GetSavedPhase(quest) == QuestPhase::MonsterTransform;
        if (!started) {
            start();
        } else if (HaveOf(transform->NeededItemsType()) < transform->NeededItemsCount() &&
                   !turned) {
            repeat();
        } else {
            // Once turned, the NPC turns on every meeting, with or without the items, which stay
            // in the bag until its monster dies.
            QuestManager::SaveMonsterTransformPhase(quest);
            bag.ShowStoryWindow(quest.CompletionSpeech(), {}, QuestPhase::MonsterTransform, id,
                                true, card);
        }
    } else {
        tile.held = false;
    }
}

void TileHandler::ApplyQuestMonster(Tile& tile) {
    auto* model = dynamic_cast<QuestMonsterModel*>(tile.GetTileModel());
    if (!model || !PlayerController::Instance()) {
        return;
    }
    switch (Exchange(tile, model->attack, model->health)) {
        case Blow::HeroFell:
            break;
        case Blow::CardStands:
            tile.ShowSpeech(SpeechCase::TakeDamage, TileType::QuestMonster, false);
            break;
        case Blow::CardKilled:
            KillQuestMonster(tile);
            break;
    }
}

void TileHandler::KillQuestMonster(Tile& tile) {
    if (auto* level = LevelManager::Instance()) {
        level->CountKill();
    }
    const auto* model = dynamic_cast<const QuestMonsterModel*>(tile.GetTileModel());
    const auto* data = model ? dynamic_cast<const QuestMonsterData*>(model->TileData()) : nullptr;
    const QuestData* quest = data ? data->QuestData() : nullptr;
    InventoryHelper* bag = InventoryHelper::Instance();
    QuestManager* quests = QuestManager::Instance();
    if (!quest || !bag || !quests) {
        // Without a quest to close the monster is an ordinary kill.
        tileController->RemoveTile(tile, true);
        return;
    }
    std::vector<PileItem> loot = WithoutOwnedSpells(model->GetItemsInside(GameRandom()));
    tile.held = true;
    if (dynamic_cast<const QuestKillMonster*>(quest)) {
        bag->ShowStoryWindow(quest->CompletionSpeech(), loot, QuestPhase::End, quest->QuestID(),
                             true, CardOf(tile));
    } else if (dynamic_cast<const QuestMonsterTransform*>(quest)) {
        quests->PassTransformQuest(quest->QuestID());
        if (loot.empty()) {
            // Nothing to hand out: the monster simply leaves, as applied.
            tileController->RemoveTile(tile, true);
            return;
        }
        const std::string npcName = quest->NpcData() ? quest->NpcData()->Name : std::string();
        bag->ShowGetItemWindow(loot, npcName, texts::Label("quest_monster_desc"), true,
                               CardOf(tile));
    } else {
        tileController->RemoveTile(tile, true);
    }
}

}  // namespace game
