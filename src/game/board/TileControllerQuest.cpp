// The quest monster's appearance: an NPC turned into its monster in the same place.
#include "engine/services/Log.h"
#include "engine/services/Services.h"
#include "game/board/TileController.h"

namespace game {

Tile& TileController::ReplaceWithQuestMonster(Tile& npc, TileModel* monster) {
    const engine::Vec2 at = npc.connectedGridPos;
    const engine::Vec3 shownAt = npc.Owner().localPosition;
    // The NPC leaves without counting as applied: the monster still has to be fought.
    RemoveTile(npc, false);
    engine::SceneObject& card = SpawnTile(monster, at, true);
    Tile& tile = *card.GetComponent<Tile>();
    tile.held = true;  // until its delayed action: it is still appearing
    tile.FlipTile(true);
    card.localPosition = shownAt;
    StartDelayedQuestMonsterAction(card, 1.1f);
    return tile;
}

void TileController::StartDelayedQuestMonsterAction(engine::SceneObject& monsterTile,
                                                    float delayTime) {
    StartRoutine(DelayQuestMonsterAction(engine::Ref<engine::SceneObject>(monsterTile), delayTime));
}

engine::Routine TileController::DelayQuestMonsterAction(
    engine::Ref<engine::SceneObject> monsterTile, float delayTime) {
    co_await engine::Wait(delayTime);
    engine::Services::Log().Info("On interactable set");
    if (!monsterTile) {
        co_return;
    }
    if (Tile* tile = monsterTile->GetComponent<Tile>()) {
        tile->held = false;
        tile->isOpen = true;
    }
}

}  // namespace game
