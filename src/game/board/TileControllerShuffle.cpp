// The board's shuffles: before the player may open cards every card is shown face up, turned
// face down and moved around the board in passes, at the floor's start and at every turn's.
#include "engine/core/World.h"
#include "game/board/TileController.h"
#include "game/board/TurnsController.h"
#include "game/level/PlayerController.h"

namespace game {

void TileController::StartStartShuffle() {
    StartRoutine(StartShuffle());
}

void TileController::StartTurnShuffle() {
    if (auto* hero = PlayerController::Instance()) {
        hero->HideSpeech();
    }
    StartRoutine(Shufle());
}

engine::Routine TileController::StartShuffle() {
    allowOpenTiles = false;
    isShuffeling = true;
    OnShuffelingStarted.Invoke(true);
    co_await engine::Wait(5.0f);  // the deal, started just before, runs meanwhile
    for (const auto& t : spawnedTiles) {
        if (t) {
            t->FlipTile(true);
        }
    }
    co_await engine::Wait(2.0f);
    co_await ShuffleProper();
    // A floor dealt with no card at all (only a boss, or nothing) would wait for an application
    // that can never come: its turn ends at once, bringing the boss or the win.
    if (spawnedTiles.empty() && turnsController) {
        turnsController->PerformTurn();
    }
}

engine::Routine TileController::Shufle() {
    allowOpenTiles = false;
    isShuffeling = true;
    OnShuffelingStarted.Invoke(true);
    for (const auto& t : spawnedTiles) {
        if (t) {
            t->FlipTile(true);
        }
    }
    co_await engine::Wait(2.0f);
    co_await ShuffleProper();
}

engine::Routine TileController::ShuffleProper() {
    // Cards left open from the last turn are shown like the others and are no longer usable:
    // after the shuffle they are face down and have to be opened again.
    for (const auto& t : spawnedTiles) {
        if (t) {
            t->interactable = false;
            t->isOpening = false;
            t->FlipTile(false);
        }
    }
    std::vector<engine::Vec2> tempPos = positions;
    engine::Tweens& tweens = engine::World::Current().GetTweens();
    for (int pass = 0; pass < shuffleCount; ++pass) {
        Shuffle(tempPos);
        for (size_t j = 0; j < spawnedTiles.size() && j < tempPos.size(); ++j) {
            if (Tile* t = spawnedTiles[j].Get()) {
                tweens.Move(t->Owner(), {tempPos[j].x, tempPos[j].y, 0}, shuffleSpeed)
                    .SetEase(engine::Ease::InOutQuad);
            }
        }
        co_await engine::Wait(shuffleSpeed);
    }
    emptyPositions = positions;
    for (size_t j = 0; j < spawnedTiles.size() && j < tempPos.size(); ++j) {
        if (Tile* t = spawnedTiles[j].Get()) {
            t->connectedGridPos = tempPos[j];
            // A card whose last move was cut short still lands on its place.
            t->Owner().localPosition = {tempPos[j].x, tempPos[j].y, 0};
            ErasePosition(emptyPositions, tempPos[j]);
        }
    }
    openedTiles.clear();
    allowOpenTiles = true;
    isShuffeling = false;
    OnShuffelingStarted.Invoke(false);
}

}  // namespace game
