// The board's shuffles: before the player may open cards every card is shown face up, turned
// face down and moved around the board in passes, at the floor's start and at every turn's.
#include <algorithm>

#include "engine/core/World.h"
#include "game/board/TileController.h"
#include "game/board/TurnsController.h"
#include "game/level/PlayerController.h"

namespace game {

void TileController::StartStartShuffle() {
    phase = BoardPhase::StartShuffle;
    StartRoutine(StartShuffle());
}

void TileController::StartTurnShuffle() {
    if (auto* hero = PlayerController::Instance()) {
        hero->HideSpeech();
    }
    phase = BoardPhase::TurnShuffle;
    StartRoutine(Shufle());
}

bool TileController::DealStillLanding() const {
    if (dealing > 0 && !emptyPositions.empty()) {
        return true;
    }
    const engine::Tweens& tweens = engine::World::Current().GetTweens();
    return std::any_of(spawnedTiles.begin(), spawnedTiles.end(), [&](const engine::Ref<Tile>& t) {
        return t && tweens.IsTweening(t->Owner());
    });
}

engine::Routine TileController::StartShuffle() {
    phase = BoardPhase::StartShuffle;
    OnShuffelingStarted.Invoke(true);
    co_await engine::Wait(5.0f);  // the deal, started just before, runs meanwhile
    // A long deal is still landing after that: every card is shown once it lies in its place.
    while (DealStillLanding()) {
        co_await engine::NextFrame();
    }
    ForgetOpenings();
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
    phase = BoardPhase::TurnShuffle;
    OnShuffelingStarted.Invoke(true);
    ForgetOpenings();
    for (const auto& t : spawnedTiles) {
        if (t) {
            t->FlipTile(true);
        }
    }
    co_await engine::Wait(2.0f);
    co_await ShuffleProper();
}

// The shuffle takes every card over: an opening still turning when it begins (a turn ended by a
// spell mid-flip) is no opening any more, and the shuffle's own flips open nothing.
void TileController::ForgetOpenings() {
    for (const auto& t : spawnedTiles) {
        if (t) {
            t->isOpening = false;
        }
    }
}

engine::Routine TileController::ShuffleProper() {
    // Cards left open from the last turn are shown like the others: after the shuffle they are
    // face down and have to be opened again.
    for (const auto& t : spawnedTiles) {
        if (t) {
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
    phase = BoardPhase::Playing;
    OnShuffelingStarted.Invoke(false);
}

}  // namespace game
