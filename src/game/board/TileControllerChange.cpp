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

}  // namespace

void TileController::ChangeTile(Tile& tile) {
    engine::Tweens& tweens = engine::World::Current().GetTweens();
    if (tilesToSpawn.empty()) {
        if (spawnedTiles.size() < 3) {
            return;
        }
        // The arriving card must not pair with the other card opened this turn; with no other
        // opened card there is nothing to pair with and every card qualifies.
        const Tile* paired = openedTiles.empty() ? nullptr : openedTiles[0].Get();
        const TileData* ref = paired ? MergeOf(*paired) : nullptr;
        // The candidates the redraws would settle on; with none, the card stays as it is.
        std::vector<Tile*> candidates;
        // Only a face-down card can come up in its place: one already open (opened this turn, or
        // left open by a fight or a spell) would leave the turn a card short.
        for (const auto& t : spawnedTiles) {
            if (t && t.Get() != &tile && !t->isOpen && !t->GetBoss() &&
                (!paired || MergeOf(*t) != ref)) {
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
        tile.isOpening = false;
        tweens.Move(tile.Owner(), {tile.connectedGridPos.x, tile.connectedGridPos.y, 0}, 0.5f);
        tile.FlipTile(false);
        other.isOpening = false;
        other.FlipTile(true);
        engine::Ref<Tile> arrived(other);
        exchangeArrivals.push_back(arrived);
        tweens.Move(other.Owner(), {other.connectedGridPos.x, other.connectedGridPos.y, 0}, 1.0f)
            .OnComplete([this, arrived] { LandExchange(arrived); });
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
    arrived.OnTileTurned();
    const engine::Vec3 scale = spawned.localScale;
    spawned.localScale = {0, 0, 0};
    tweens.Scale(spawned, scale, 1.0f);
    engine::Ref<Tile> ref(arrived);
    exchangeArrivals.push_back(ref);
    tweens.Move(spawned, {cp.x, cp.y, 0}, 1.0f).OnComplete([this, ref] { LandExchange(ref); });

    Erase(spawnedTiles, tile);
    Erase(openedTiles, tile);
    tile.MoveTileToDeck(tileMoveStartPos);
    tilesToSpawn.push_back(tile.GetTileModel());
    UpdateCardsInDeckAmount(0);
}

// The arriving card has landed: it lies open and counts as opened this turn (it may merge); it
// stands for the card that was applied, so the turn's openings already make it usable.
void TileController::LandExchange(engine::Ref<Tile> arrived) {
    std::erase_if(exchangeArrivals, [&](const engine::Ref<Tile>& t) { return !t || t == arrived; });
    if (!arrived || !Contains(spawnedTiles, *arrived)) {
        return;
    }
    arrived->isOpen = true;
    OnTileOpen(*arrived);
}

}  // namespace game
