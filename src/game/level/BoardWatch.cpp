/*
 * Keeps three sets of card models for the current floor (dealt, applied, merged) and compares them
 * to find a card that was counted twice. Applies arrive through the TileController::OnTileApplied
 * event as they happen, while deals and merges are read off the board when Check runs, so Check
 * has to be called after each frame. The first broken rule is stored in `fault`, and Check turns
 * it into the report. If the counts hold, Check asks Stuck whether the board is quiet with no card
 * left to tap. MayOpen and MayApply pass the board's own answer on to these checks.
 */
#include "game/level/BoardWatch.h"

#include <sstream>

#include "engine/core/World.h"
#include "engine/ui/WindowStack.h"
#include "game/board/CardData.h"
#include "game/board/MergeHelper.h"
#include "game/board/Tile.h"
#include "game/board/TileController.h"
#include "game/board/TileHandler.h"
#include "game/board/TileModel.h"
#include "game/board/TurnsController.h"
#include "game/level/LevelManager.h"
#include "game/level/StoryController.h"
#include "game/level/TutorialFlowManager.h"

namespace game {

// What the board says of taps, read here only: the board's own rule decides.
bool MayOpen(const TileController& board, const Tile& tile) {
    return board.CanOpen(tile);
}

bool MayApply(const TileController& board, const Tile& tile) {
    return board.CanApply(tile);
}

namespace {

// Two cards are fusing: the turn's opened cards are spent by it.
bool Merging(const TileController& board) {
    return board.Phase() == BoardPhase::Merging;
}

}  // namespace

// The subscribed handler captures `this`, so the destructor must unsubscribe with the same token,
// and a copied watch would leave the event pointing at the wrong object.
BoardWatch::BoardWatch() {
    appliedToken = TileController::OnTileApplied.Subscribe([this](Tile& t) { Applied(t); });
}

BoardWatch::~BoardWatch() {
    TileController::OnTileApplied.Unsubscribe(appliedToken);
}

void BoardWatch::Follow(LevelManager* level) {
    if (floor.Get() == level) {
        return;
    }
    // A null level is followed too: the sets are emptied and the next floor starts clean. `fault`
    // is left alone, so a broken rule outlasts a change of floor.
    floor = level ? engine::Ref<LevelManager>(*level) : engine::Ref<LevelManager>();
    dealt.clear();
    applied.clear();
    merged.clear();
    merging = false;
}

// Cards are told apart by their model, not their tile. The first apply of a model puts it in
// `applied`; a second one finds it there and sets the fault. Nothing stops here: the next Check
// reports it.
void BoardWatch::Applied(Tile& tile) {
    const TileModel* model = tile.GetTileModel();
    if (!fault.empty() || !model) {
        return;
    }
    if (applied.contains(model)) {
        fault = "a card applied twice";
    } else if (merged.contains(model)) {
        fault = "a card applied and merged";
    }
    applied.insert(model);
}

std::string BoardWatch::Check(engine::World& world) {
    Follow(LevelManager::Instance());
    const TileController* board = TileController::Instance();
    if (board && fault.empty()) {
        for (const auto& t : board->spawnedTiles) {
            if (t && t->GetTileModel()) {
                // Gathered every frame because cards leave the board during play; being a set, it
                // counts a card that lies there for 100 frames once.
                dealt.insert(t->GetTileModel());
            }
        }
        // The two cards that start a merge are spent by it.
        const bool nowMerging = Merging(*board);
        // Only the frame in which the phase turns to Merging is read; later frames of the same
        // merge add nothing.
        if (nowMerging && !merging) {
            for (const auto& t : board->openedTiles) {
                if (t && t->GetTileModel()) {
                    if (applied.contains(t->GetTileModel())) {
                        fault = "a card applied and merged";
                    }
                    merged.insert(t->GetTileModel());
                }
            }
        }
        merging = nowMerging;
        const TileHandler* handler = board->GetTileHandler();
        // With 9 models seen, an appliedCount of 9 passes and 10 is a fault.
        if (fault.empty() && handler && handler->appliedCount > static_cast<int>(dealt.size())) {
            fault = "more cards applied than dealt";
        }
    }
    // An earlier fault skips this test, so the report names the rule that broke first.
    if (fault.empty() && Stuck(world)) {
        fault = "no card takes a tap";
    }
    if (fault.empty()) {
        return {};
    }
    std::ostringstream s;
    s << "{\"rule\":\"" << fault << "\",\"board\":\"" << Describe() << "\"}";
    return s.str();
}

bool BoardWatch::Stuck(engine::World& world) {
    const LevelManager* level = LevelManager::Instance();
    const TileController* board = TileController::Instance();
    if (!level || !board || level->GetState() != LevelManager::State::Playing) {
        return false;
    }
    if (const engine::WindowStack* stack = engine::WindowStack::Instance();
        stack && (stack->AnyOpen() || stack->HasPending())) {
        return false;
    }
    // Anything still running may yet free a card, so the board is judged only once it is at rest.
    if (world.Routines().Count() > 0 || world.GetTweens().Count() > 0 || board->IsBusy()) {
        return false;
    }
    if (const StoryController* story = StoryController::Instance(); story && story->IsShowing()) {
        return false;
    }
    if (const TutorialFlowManager* guide = TutorialFlowManager::Instance();
        guide && guide->PointedAt()) {
        return false;
    }
    for (const auto& t : board->spawnedTiles) {
        if (t && (MayOpen(*board, *t) || MayApply(*board, *t))) {
            return false;
        }
    }
    return true;
}

// Gives one line such as "2 cards, deck 5, opening allowed, turn 3 opened 1 applied 0, 1 open this
// turn: A[open,usable] B[shut]". The leading number counts empty entries of spawnedTiles as well,
// which the list of cards skips.
std::string BoardWatch::Describe() {
    std::ostringstream s;
    const TileController* board = TileController::Instance();
    if (!board) {
        return "no board";
    }
    s << board->spawnedTiles.size() << " cards, deck " << board->cardsInDeckAmount
      << (board->TilesOpenAllowed() ? ", opening allowed" : ", opening shut");
    if (const TurnsController* turns = board->GetTurnsController()) {
        s << ", turn " << turns->turnsPlayed << " opened " << turns->openedTiles << " applied "
          << turns->appliedTiles;
    }
    s << ", " << board->openedTiles.size() << " open this turn:";
    for (const auto& t : board->spawnedTiles) {
        if (!t) {
            continue;
        }
        s << ' ' << (t->GetTileModel() ? t->GetTileModel()->TileData()->AssetName() : "?") << '['
          << (t->isOpen ? "open" : "shut") << (MayApply(*board, *t) ? ",usable" : "")
          << (t->isOpening ? ",opening" : "") << (t->tutorialBlock ? ",blocked" : "")
          << (t->GetBoss() ? ",boss" : "") << ']';
    }
    return s.str();
}

}  // namespace game
