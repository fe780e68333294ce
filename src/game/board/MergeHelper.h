// Plays the merge of the two cards opened in a turn when they share a merge result: they grow,
// part, join in the middle and give way to one new card, which flies into the deck; the turn
// then ends.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Routine.h"

namespace game {

class Tile;
class TileController;

class MergeHelper : public engine::Component {
public:
    void MergeTiles(TileController& board, Tile& tile1, Tile& tile2);

    // Board-local points, set by the scene.
    engine::Vec2 mergeCenter{};
    engine::Vec2 mergeTileOut{};
    engine::Vec2 mergePositions[2]{};

private:
    engine::Routine SpawnMergedTile(engine::Ref<engine::SceneObject> spawnedTile,
                                    TileController* board, float exitDelayTime);
    void Join(TileController* board, engine::Ref<Tile> first, engine::Ref<Tile> second);
    // The merge is over: the turn ends.
    static void Finish(TileController* board);
};

}  // namespace game
