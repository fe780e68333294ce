/*
 * Plays the merging of two tiles as a chain of timed steps, then hands the turn on. MergeTiles
 * checks the pair, locks the board and flies both tiles to their places and on to the centre; Join
 * removes them and spawns the result; the SpawnMergedTile routine shows it, sends it away and ends
 * the turn. `merging` stays true along the whole chain, so a second merge can't start in between.
 */
#include "game/board/MergeHelper.h"

#include "engine/core/World.h"
#include "game/board/Tile.h"
#include "game/board/TileController.h"
#include "game/board/TileModel.h"
#include "game/board/TurnsController.h"
#include "game/level/EffectManager.h"
#include "game/level/LevelManager.h"
#include "game/spells/SpellHelper.h"

namespace game {

namespace {
engine::Tweens& Tw() {
    return engine::World::Current().GetTweens();
}
}  // namespace

// With nothing interrupting it, the chain takes about 2.5 seconds before the turn ends: 1 to the
// side positions, 0.5 to the centre and 1 showing the result.
void MergeHelper::MergeTiles(TileController& board, Tile& tile1, Tile& tile2) {
    const TileData* r1 = tile1.GetTileModel()->TileData()->MergedObject();
    const TileData* r2 = tile2.GetTileModel()->TileData()->MergedObject();
    // The two results are compared by address, so both tiles must point to the same TileData
    // object. This test comes before any state changes, so a refused pair leaves the board as it
    // was.
    if (!r1 || !r2 || r1 != r2 || merging) {
        return;
    }
    merging = true;
    board.allowOpenTiles = false;
    if (auto* spells = SpellHelper::Instance()) {
        spells->BlockAllForMerge();
    }
    tile1.interactable = false;
    tile2.interactable = false;
    tile1.MoveUItoForeground(1);
    tile2.MoveUItoForeground(1);
    Tw().Scale(tile1.Owner(), {1.5f, 1.5f, 0}, 0.5f).SetEase(engine::Ease::OutBack);
    Tw().Scale(tile2.Owner(), {1.5f, 1.5f, 0}, 0.5f).SetEase(engine::Ease::OutBack);
    Tw().Move(tile1.Owner(), {mergePositions[0].x, mergePositions[0].y, 0}, 1.0f)
        .SetEase(engine::Ease::InOutQuad);
    // The tiles may be destroyed while the tweens run, so the callbacks hold Refs and test them.
    // The board is held as a plain pointer and has to outlive the chain.
    engine::Ref<Tile> first(tile1);
    engine::Ref<Tile> second(tile2);
    TileController* b = &board;
    // Both moves last one second, so the callback on the second tile's move alone stands for the
    // arrival of both.
    Tw().Move(tile2.Owner(), {mergePositions[1].x, mergePositions[1].y, 0}, 1.0f)
        .SetEase(engine::Ease::InOutQuad)
        .OnComplete([this, b, first, second] {
            if (!first || !second) {
                merging = false;
                return;
            }
            first->HideSpeech();
            second->HideSpeech();
            if (auto* fx = EffectManager::Instance()) {
                // Takes the merge centre from board units to world units for the effects: with the
                // board at x = 1, scale 0.5 and a centre x of 2, the flash appears at x = 2. This
                // assumes a uniform scale and an unrotated board.
                const float scale = b->Owner().WorldScale().x;
                const engine::Vec3 centre = b->Owner().WorldPosition() +
                                            engine::Vec3{mergeCenter.x, mergeCenter.y, 0} * scale;
                fx->ShowFlash(centre, engine::Color::FromHex(0x9FD8FF), 3.5f);
                fx->Burst(centre, "Sprites/UI/fx_spark.svg", engine::Color::White(), 24, 5.0f);
            }
            Tw().Move(first->Owner(), {mergeCenter.x, mergeCenter.y, 0}, 0.5f)
                .SetEase(engine::Ease::InCubic);
            Tw().Move(second->Owner(), {mergeCenter.x, mergeCenter.y, 0}, 0.5f)
                .SetEase(engine::Ease::InCubic)
                .OnComplete([this, b, first, second] { Join(b, first, second); });
        });
}

void MergeHelper::Join(TileController* board, engine::Ref<Tile> first, engine::Ref<Tile> second) {
    if (!first || !second) {
        merging = false;
        return;
    }
    // Read before the tiles are removed, while the model is still reachable. Either tile would do,
    // as MergeTiles accepted only equal results.
    const TileData* result = first->GetTileModel()->TileData()->MergedObject();
    board->RemoveTile(*first, false);
    board->RemoveTile(*second, false);
    // Also null when there is no LevelManager.
    TileModel* model =
        LevelManager::Instance() ? LevelManager::Instance()->AddModelOfData(result) : nullptr;
    if (!model) {
        // A merge result of a kind that makes no card: the turn still ends.
        merging = false;
        board->OnMergeCompleted();
        board->allowOpenTiles = true;
        board->EndOfTurn();
        board->EndOfTurn();
        if (board->GetTurnsController()) {
            board->GetTurnsController()->PerformTurn();
        }
        return;
    }
    engine::SceneObject& spawned = board->SpawnMergedTile(model, mergeCenter);
    StartRoutine(SpawnMergedTile(engine::Ref<engine::SceneObject>(spawned), board, 1.0f));
}

engine::Routine MergeHelper::SpawnMergedTile(engine::Ref<engine::SceneObject> spawnedTile,
                                             TileController* board, float exitDelayTime) {
    co_await engine::Wait(exitDelayTime);
    // If the card vanished during the wait, only its exit is skipped; the turn below still ends.
    if (spawnedTile) {
        Tw().Scale(*spawnedTile, {0, 0, 0}, 1.0f);
        Tw().Move(*spawnedTile, {mergeTileOut.x, mergeTileOut.y, 0}, 1.0f)
            .SetEase(engine::Ease::InQuad)
            .OnComplete([spawnedTile] {
                if (spawnedTile) {
                    spawnedTile->Destroy();
                }
            });
    }
    // The exit tweens are not awaited, so the turn moves on while the card is still shrinking.
    // `merging` is cleared before the board is told, so code reached from these calls no longer
    // sees a merge running.
    merging = false;
    board->OnMergeCompleted();
    board->allowOpenTiles = true;
    board->EndOfTurn();
    board->EndOfTurn();
    if (board->GetTurnsController()) {
        board->GetTurnsController()->PerformTurn();
    }
}

}  // namespace game
