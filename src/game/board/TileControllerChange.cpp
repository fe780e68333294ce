// The slime puddle's exchange: the card the player applies next is swapped for another, from
// the deck when it holds one, otherwise with another card of the board.
#include <vector>

#include "engine/core/World.h"
#include "game/board/MergeHelper.h"
#include "game/board/TileController.h"
#include "game/board/TileModel.h"

namespace game {

namespace {

const TileData* MergeOf(const Tile& t) {
    return t.GetTileModel()->TileData()->MergedObject();
}

// The arriving card is open and becomes usable when it has landed; it then counts as opened
// this turn and may merge. It stands for a card that was already usable, so it stays usable even
// when it is the only opened card left: otherwise, with the turn's openings spent, nothing could
// be applied any more and the turn would never end.
void Land(TileController* board, engine::Ref<Tile> arrived) {
    if (!arrived) {
        return;
    }
    arrived->isOpen = true;
    arrived->interactable = true;
    board->OnTileOpen(*arrived);
    if (arrived && !(board->mergeHelper && board->mergeHelper->IsMerging())) {
        arrived->interactable = true;
    }
}

}  // namespace

void TileController::ChangeTile(Tile& tile) {
    engine::Tweens& tweens = engine::World::Current().GetTweens();
    if (tilesToSpawn.empty()) {
        if (spawnedTiles.size() < 3) {
            return;
        }
        const TileData* ref =
            openedTiles.empty() || !openedTiles[0] ? nullptr : MergeOf(*openedTiles[0]);
        // The candidates the redraws would settle on; with none, the card stays as it is.
        std::vector<Tile*> candidates;
        for (const auto& t : spawnedTiles) {
            if (t && t.Get() != &tile && !Contains(openedTiles, *t) && MergeOf(*t) != ref &&
                !t->GetBoss()) {
                candidates.push_back(t.Get());
            }
        }
        if (candidates.empty()) {
            return;
        }
        Tile& other = *candidates[static_cast<size_t>(
            GameRandom().Range(0, static_cast<int>(candidates.size())))];
        // The two exchange their board positions at once, so a tap finds each where it is drawn.
        std::swap(tile.connectedGridPos, other.connectedGridPos);
        tile.interactable = false;
        tile.isOpening = false;
        tweens.Move(tile.Owner(), {tile.connectedGridPos.x, tile.connectedGridPos.y, 0}, 0.5f);
        tile.FlipTile(false);
        other.interactable = false;
        other.FlipTile(true);
        engine::Ref<Tile> arrived(other);
        tweens.Move(other.Owner(), {other.connectedGridPos.x, other.connectedGridPos.y, 0}, 1.0f)
            .OnComplete([this, arrived] { Land(this, arrived); });
        return;
    }

    // From the deck: a model whose merge result could not pair with the changed card's.
    const TileData* changed = MergeOf(tile);
    std::vector<size_t> candidates;
    for (size_t i = 0; i < tilesToSpawn.size(); ++i) {
        const TileData* m = tilesToSpawn[i]->TileData()->MergedObject();
        if (!m || m != changed) {
            candidates.push_back(i);
        }
    }
    if (candidates.empty()) {
        return;
    }
    const size_t pick =
        candidates[static_cast<size_t>(GameRandom().Range(0, static_cast<int>(candidates.size())))];
    TileModel* model = tilesToSpawn[pick];
    tilesToSpawn.erase(tilesToSpawn.begin() + static_cast<std::ptrdiff_t>(pick));
    const engine::Vec2 cp = tile.connectedGridPos;
    engine::SceneObject& spawned = SpawnTile(model, tileMoveStartPos, false);
    Tile& arrived = *spawned.GetComponent<Tile>();
    arrived.connectedGridPos = cp;
    arrived.isOpen = true;
    arrived.interactable = false;
    arrived.OnTileTurned();
    const engine::Vec3 scale = spawned.localScale;
    spawned.localScale = {0, 0, 0};
    tweens.Scale(spawned, scale, 1.0f);
    engine::Ref<Tile> ref(arrived);
    tweens.Move(spawned, {cp.x, cp.y, 0}, 1.0f).OnComplete([this, ref] { Land(this, ref); });

    Erase(spawnedTiles, tile);
    Erase(openedTiles, tile);
    tile.MoveTileToDeck(tileMoveStartPos);
    tilesToSpawn.push_back(tile.GetTileModel());
    UpdateCardsInDeckAmount(0);
}

}  // namespace game
