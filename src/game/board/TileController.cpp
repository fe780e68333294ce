/*
 * Decides what a tap on a card may do and moves card models between the waiting list and the
 * board's positions. Press asks Judge for a verdict, then opens the card, applies it or has it
 * refuse. An opened card comes back through OnTileOpen, which looks for a merge; RemoveTile frees
 * a card's position and returns its view to the pool. EndOfTurn sends unused open cards back to
 * the waiting list and deals one. The lists of cards, free positions and waiting models have to
 * change together.
 */
#include "game/board/TileController.h"

#include <algorithm>
#include <string>

#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "engine/services/Services.h"
#include "game/board/CardData.h"
#include "game/board/MergeHelper.h"
#include "game/board/TileHandler.h"
#include "game/board/TileModel.h"
#include "game/board/TurnsController.h"
#include "game/level/EffectManager.h"
#include "game/level/GameTexts.h"
#include "game/localization/LanguageHelper.h"

namespace game {

void TileController::Awake() {
    // The first controller to wake keeps the static pointer; OnDestroy clears it only if it is the
    // one registered.
    if (!instance) {
        instance = this;
    }
    positions.clear();
    emptyPositions.clear();
    for (engine::Vec2 p : tilesPositions) {
        positions.push_back(p);
        // At first every position is free. The order matters: dealing takes from the front and
        // freed positions join at the back.
        emptyPositions.push_back(p);
    }
}

void TileController::Start() {
    engine::Scene& scene = Owner().GetScene();
    turnsController = scene.FindObjectOfType<TurnsController>();
    mergeHelper = scene.FindObjectOfType<MergeHelper>();
    tileHandler = scene.FindObjectOfType<TileHandler>();
    if (tileHandler) {
        tileHandler->Init(this);
    }
}

void TileController::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

// Changes nothing, so it can also be asked without a tap, as AnyMove does. The first matching
// reason wins: a tutorial-blocked card on a locked board reports TutorialBlocked.
TapVerdict TileController::Judge(const Tile& tile) const {
    if (!Contains(spawnedTiles, tile)) {
        return TapVerdict::Gone;
    }
    if (tile.tutorialBlock) {
        return TapVerdict::TutorialBlocked;
    }
    if (phase != BoardPhase::Playing) {
        return TapVerdict::NotInPlay;
    }
    if (locked) {
        return TapVerdict::Locked;
    }
    if (ExchangeUnderWay()) {
        return TapVerdict::Exchanging;
    }
    if (!tile.isOpen) {
        const bool spent = !turnsController ||
                           turnsController->openedTiles >= turnsController->maxOpenedCardsPerTurn;
        return spent ? TapVerdict::OpeningsSpent : TapVerdict::Open;
    }
    if (tile.isOpening) {
        return TapVerdict::Turning;
    }
    if (tile.held || tile.spellOnItsWay) {
        return TapVerdict::Held;
    }
    return WaitsForSecond(tile) ? TapVerdict::WaitsForSecond : TapVerdict::Apply;
}

// Holds back a card opened this turn until the second opening is done, so a possible merge is
// checked first. The last card on the board never waits.
bool TileController::WaitsForSecond(const Tile& tile) const {
    if (!Contains(openedTiles, tile) || spawnedTiles.size() == 1) {
        return false;
    }
    // The limit is clamped to 1 or 2: with one opening per turn a single card is enough, and with
    // three the wait still ends after two.
    const int needed =
        turnsController ? std::min(2, std::max(1, turnsController->maxOpenedCardsPerTurn)) : 2;
    if (!turnsController || turnsController->openedTiles < needed) {
        return true;
    }
    // Openings are counted when the flip starts, so the count can be reached while the second card
    // is still turning; the wait lasts until that flip ends.
    return std::any_of(spawnedTiles.begin(), spawnedTiles.end(),
                       [](const engine::Ref<Tile>& t) { return t && t->isOpening; });
}

bool TileController::ExchangeUnderWay() const {
    // An arrival that was destroyed or has left the board no longer counts, so an old entry cannot
    // keep blocking taps.
    return std::any_of(exchangeArrivals.begin(), exchangeArrivals.end(),
                       [&](const engine::Ref<Tile>& t) { return t && Contains(spawnedTiles, *t); });
}

bool TileController::TilesOpenAllowed() const {
    return phase == BoardPhase::Playing && !locked && !ExchangeUnderWay() && turnsController &&
           turnsController->openedTiles < turnsController->maxOpenedCardsPerTurn;
}

TapVerdict TileController::Press(Tile& tile) {
    const TapVerdict verdict = Judge(tile);
    switch (verdict) {
        case TapVerdict::Open:
            tile.Open();
            break;
        case TapVerdict::Apply:
            ApplyTile(tile);
            break;
        default:
            // A refusal is both shown by the card and announced to listeners, with the same
            // verdict.
            tile.AnswerRefusedTap(verdict);
            OnTapRefused.Invoke(tile, verdict);
            break;
    }
    return verdict;
}

bool TileController::AnyMove() const {
    return std::any_of(spawnedTiles.begin(), spawnedTiles.end(), [&](const engine::Ref<Tile>& t) {
        if (!t) {
            return false;
        }
        const TapVerdict v = Judge(*t);
        return v == TapVerdict::Open || v == TapVerdict::Apply;
    });
}

bool TileController::IsBusy() const {
    switch (phase) {
        case BoardPhase::StartShuffle:
        case BoardPhase::TurnShuffle:
        case BoardPhase::Merging:
        case BoardPhase::BossEntrance:
        case BoardPhase::BossDeath:
            return true;
        default:
            break;
    }
    if (dealing > 0 || ExchangeUnderWay()) {
        return true;
    }
    const engine::Tweens& tweens = engine::World::Current().GetTweens();
    return std::any_of(spawnedTiles.begin(), spawnedTiles.end(), [&](const engine::Ref<Tile>& t) {
        // The flip tweens the card's body, not its root object, so it needs its own test beside
        // IsTweening.
        return t && (t->IsFlipping() || tweens.IsTweening(t->Owner()));
    });
}

Tile& TileController::TakeFromPool(engine::Vec2 localPosition) {
    Tile& tile = tilesPool->Get(Owner(), {localPosition.x, localPosition.y, 0}, {0, 0, 0});
    // A pooled card keeps the scale of its last use, such as the 1.5 of a merged card. Callers
    // wanting another size set it after this call.
    tile.Owner().localScale = engine::Vec3::One();
    tile.Owner().SetAsLastSibling();  // later cards draw over earlier ones
    return tile;
}

void TileController::SpawnTileGroup(std::vector<TileModel*> tileModels, float delayTime) {
    StartRoutine(SpawnRoutine(std::move(tileModels), delayTime));
}

// The list is taken by value because the routine outlives the call that started it. `dealing` is a
// count, not a flag, so overlapping deals keep the board busy until the last one ends.
engine::Routine TileController::SpawnRoutine(std::vector<TileModel*> models, float delayTime) {
    ++dealing;
    for (TileModel* model : models) {
        SpawnTile(model);
        // Tested after the spawn: with four free positions and six models, the first three waits
        // use the given delay, and from the fourth on they last 0.1 s.
        if (emptyPositions.empty()) {
            delayTime = 0.1f;  // the rest go into the deck, quicker
        }
        co_await engine::Wait(delayTime);
    }
    --dealing;
}

void TileController::SpawnTile(TileModel* tileModel) {
    if (emptyPositions.empty()) {
        // The deck count is left alone, because it drops only when a card takes a position.
        tilesToSpawn.push_back(tileModel);
        return;
    }
    const engine::Vec2 p = emptyPositions.front();
    Tile& tile = TakeFromPool(tileMoveStartPos);
    tile.Init(tileModel, this, p, true);
    engine::Tweens& tweens = engine::World::Current().GetTweens();
    tile.Owner().localScale = {0, 0, 0};
    tweens.Scale(tile.Owner(), engine::Vec3::One(), kDealScaleTime).SetEase(engine::Ease::OutCubic);
    tweens.Move(tile.Owner(), {p.x, p.y, 0}, kDealMoveTime).SetEase(engine::Ease::OutCubic);
    spawnedTiles.emplace_back(tile);
    // The position is claimed while the card is still flying, so a card dealt meanwhile gets
    // another one.
    emptyPositions.erase(emptyPositions.begin());
    --cardsInDeckAmount;
    UpdateCardsInDeckAmount(0);
}

// Places a card directly, without flight. The deck count is only redrawn, not lowered.
engine::SceneObject& TileController::SpawnTile(TileModel* tileModel, engine::Vec2 position,
                                               bool flipTile) {
    Tile& tile = TakeFromPool(position);
    tile.Init(tileModel, this, position, flipTile);
    spawnedTiles.emplace_back(tile);
    ErasePosition(emptyPositions, position);
    UpdateCardsInDeckAmount(0);
    return tile.Owner();
}

// The model joins the waiting list and the deck count rises by one. The view is for show: it is
// not added to spawnedTiles, so Judge answers Gone for it.
engine::SceneObject& TileController::SpawnMergedTile(TileModel* tileModel, engine::Vec2 position) {
    tilesToSpawn.push_back(tileModel);
    Tile& tile = TakeFromPool(position);
    tile.Owner().localScale = {1.5f, 1.5f, 0};
    tile.isOpen = true;  // the merged card is shown face up
    tile.Init(tileModel, this, position, false);
    // Init leaves the parts as they were when `flip` is false, so the face is switched on here,
    // once isOpen and the model are both set.
    tile.OnTileTurned();
    tile.MoveUItoForeground(1);
    ++cardsInDeckAmount;
    UpdateCardsInDeckAmount(0);
    return tile.Owner();
}

void TileController::UpdateCardsInDeckAmount(int startAmount) {
    // Zero means "just redraw", so this call cannot set the count to zero.
    if (startAmount != 0) {
        cardsInDeckAmount = startAmount;
    }
    if (cardsInDeckText) {
        cardsInDeckText->SetText(texts::Count(cardsInDeckAmount));
    }
}

void TileController::OnTileOpen(Tile& tile) {
    openedTiles.emplace_back(tile);
    OnTileOpened.Invoke(tile);
    CheckMerge();
}

void TileController::CheckMerge() {
    // A Ref tests false once its card is destroyed, so both are checked before use.
    if (openedTiles.size() < 2 || !mergeHelper || !openedTiles[0] || !openedTiles[1]) {
        return;
    }
    Tile& first = *openedTiles[0];
    Tile& second = *openedTiles[1];
    if (first.GetTileModel()->TileData()->TileType() ==
        second.GetTileModel()->TileData()->TileType()) {
        mergeHelper->MergeTiles(*this, first, second);
    }
}

void TileController::ApplyTile(Tile& tile) {
    // Taken off the list first, or EndOfTurn would treat the card as unused and send it to the
    // deck.
    Erase(openedTiles, tile);
    tileHandler->ApplyTile(tile);
}

void TileController::RemoveTile(Tile& tile, bool applyTile) {
    if (!Contains(spawnedTiles, tile)) {
        return;  // already gone: a second removal must not count twice
    }
    Erase(spawnedTiles, tile);
    Erase(openedTiles, tile);
    emptyPositions.push_back(tile.connectedGridPos);
    if (applyTile) {
        // Listeners run before ResetValues, while the card still has its flags and boss state.
        OnTileApplied.Invoke(tile);
    }
    tile.ResetValues();
    tilesPool->ReturnToPool(tile);
    if (applyTile && turnsController) {
        if (tileHandler) {
            ++tileHandler->appliedCount;
        }
        // Comes last, so the turn logic finds the position free, the view returned and
        // appliedCount raised.
        turnsController->OnTileApplied();
    }
}

void TileController::EndOfTurn() {
    // Unused cards return before the shuffle, so one of them may be dealt again at once. If no
    // models wait, they stay on the board, and clearing openedTiles frees them from waiting for a
    // second opening.
    MoveTilesToDeck(openedTiles);
    openedTiles.clear();
    if (!tilesToSpawn.empty()) {
        Shuffle(tilesToSpawn);
        TileModel* first = tilesToSpawn.front();
        SpawnTile(first);
        // If no position was free, SpawnTile put the model at the back again; removing the front
        // entry still leaves it listed once.
        tilesToSpawn.erase(tilesToSpawn.begin());
    }
}

// The list is a copy, so erasing from the members cannot disturb the loop. The model is read after
// the flight starts, which is fine because the view is destroyed only when it lands.
void TileController::MoveTilesToDeck(std::vector<engine::Ref<Tile>> tiles) {
    if (tilesToSpawn.empty()) {
        return;  // nothing to deal in their place: they stay on the board
    }
    for (const auto& ref : tiles) {
        Tile* tile = ref.Get();
        if (!tile || !Contains(spawnedTiles, *tile)) {
            continue;
        }
        emptyPositions.push_back(tile->connectedGridPos);
        tile->MoveTileToDeck(tileMoveStartPos);
        Erase(spawnedTiles, *tile);
        tilesToSpawn.push_back(tile->GetTileModel());
        ++cardsInDeckAmount;
        UpdateCardsInDeckAmount(0);
    }
}

void TileController::LockTiles(bool isLock) {
    locked = isLock;
}

void TileController::ClearTiles() {
    // Walks the children rather than spawnedTiles, so merged views and cards flying to the deck go
    // too. Cards returned to the pool keep this parent and are destroyed as well; the pool skips
    // such dead entries.
    for (const auto& child : Owner().Children()) {
        if (child->GetComponent<Tile>()) {
            child->Destroy();
        }
    }
    spawnedTiles.clear();
    openedTiles.clear();
}

bool TileController::Contains(const std::vector<engine::Ref<Tile>>& list, const Tile& tile) {
    return std::any_of(list.begin(), list.end(),
                       [&](const engine::Ref<Tile>& t) { return t.Get() == &tile; });
}

void TileController::Erase(std::vector<engine::Ref<Tile>>& list, const Tile& tile) {
    // Also drops entries whose card has been destroyed, so the list's size counts live cards
    // afterwards.
    std::erase_if(list, [&](const engine::Ref<Tile>& t) { return t.Get() == &tile || !t; });
}

void TileController::ErasePosition(std::vector<engine::Vec2>& list, engine::Vec2 p) {
    // Coordinates must match exactly, and just the first match goes; a point not in the list
    // changes nothing.
    auto it = std::find_if(list.begin(), list.end(),
                           [&](engine::Vec2 q) { return q.x == p.x && q.y == p.y; });
    if (it != list.end()) {
        list.erase(it);
    }
}

}  // namespace game
