// The board of a floor: its positions, the deck of models not yet dealt, the cards lying on it
// and the cards opened this turn. Deals, takes applied cards away, sends unapplied ones back to
// the deck at a turn's end, shuffles, merges through MergeHelper, brings in the boss, and locks
// itself while a window is open.
//
// What a tap does is decided in one place, Judge(), from what is true at that moment; nothing
// remembers "may be tapped" in a flag. A tap on a card does something only while the board is
// in play (not dealing, shuffling, merging, bringing in or burying the boss, nor over), no window
// has locked it, no slime-puddle exchange is under way, and the tutorial has not blocked the card.
// Then:
// - a face-down card opens while the turn's openings (TurnsController) are not used up;
// - an open card applies unless it is still turning, is held by something outside the board (a
//   window that will take it, a fireball on its way, a quest monster still appearing), or it was
//   opened this turn and waits for a second opening: a card opened this turn becomes usable once
//   the turn has had two openings (one when a turn allows one) and none of them is still turning,
//   or when it is the only card on the board. A card left open outside the turn's openings (a
//   monster that survived a fight, the boss) applies again.
// Every refusal says why (TapVerdict) and is raised as OnTapRefused, so the floor can answer it.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/WorldText.h"
#include "engine/time/Routine.h"
#include "game/board/ObjectsPool.h"
#include "game/board/Tile.h"

namespace game {

class MergeHelper;
class TileHandler;
class TileModel;
class TurnsController;

// Where the floor stands, as the board sees it. Taps count only while Playing.
enum class BoardPhase {
    Dealing,       // before the first shuffle has begun
    StartShuffle,  // the floor's first showing and shuffle, the deal running under it
    Playing,
    Merging,       // two cards fuse; the turn ends when the merged card has left
    TurnShuffle,   // a turn's showing and shuffle
    BossEntrance,  // from the boss card's deal until it becomes usable
    BossDeath,
    Ended,  // the floor is won
};

// What a tap on a card does now, or why it does nothing.
enum class TapVerdict {
    Open,
    Apply,
    Gone,             // the card no longer lies on the board
    TutorialBlocked,  // the tutorial's guide points elsewhere
    NotInPlay,        // the phase is not Playing
    Locked,           // a window has locked the board
    Exchanging,       // a slime-puddle exchange is on its way
    OpeningsSpent,    // the turn's openings are used up
    Turning,          // the card is still turning face up
    Held,             // a window, a spell or an appearance holds the card
    WaitsForSecond,   // opened this turn; one more card has to be opened first
};

class TileController : public engine::Component {
public:
    static TileController* Instance() { return instance; }

    // The rule of taps (see the header's opening).
    TapVerdict Judge(const Tile& tile) const;
    bool CanOpen(const Tile& tile) const { return Judge(tile) == TapVerdict::Open; }
    bool CanApply(const Tile& tile) const { return Judge(tile) == TapVerdict::Apply; }
    // The player tapped the card: opens or applies it, or refuses; returns what it did.
    TapVerdict Press(Tile& tile);
    // Raised for every refused tap with the reason.
    static inline engine::Event<Tile&, TapVerdict> OnTapRefused;
    // Some card on the board can be opened or applied now.
    bool AnyMove() const;
    BoardPhase Phase() const { return phase; }

    // Dealing.
    void SpawnTileGroup(std::vector<TileModel*> tileModels, float delayTime);
    void SpawnTile(TileModel* tileModel);
    engine::SceneObject& SpawnTile(TileModel* tileModel, engine::Vec2 position, bool flipTile);
    engine::SceneObject& SpawnMergedTile(TileModel* tileModel, engine::Vec2 position);
    void UpdateCardsInDeckAmount(int startAmount);

    // Play.
    void OnTileOpen(Tile& tile);
    void ApplyTile(Tile& tile);
    void RemoveTile(Tile& tile, bool applyTile);
    // Exchanges an applied card for another (a slime puddle waiting for the next card).
    void ChangeTile(Tile& tile);
    void EndOfTurn();
    void MoveTilesToDeck(std::vector<engine::Ref<Tile>> tiles);
    void CheckMerge();
    void OnMergeCompleted() { openedTiles.clear(); }
    // A window over the board locks it and lets it go; letting go gives back what the rule of
    // taps says now.
    void LockTiles(bool isLock);
    void ClearTiles();

    // Shuffles.
    template <class T>
    static std::vector<T>& Shuffle(std::vector<T>& list);
    void StartStartShuffle();
    void StartTurnShuffle();

    // Quest monsters. An NPC whose conversation turned it leaves (not as applied) and its
    // monster lies face up in its place; it becomes usable after the delayed action.
    Tile& ReplaceWithQuestMonster(Tile& npc, TileModel* monster);
    void StartDelayedQuestMonsterAction(engine::SceneObject& monsterTile, float delayTime);
    // The tutorial's guide: the cards on the board named either name, in board order; every
    // card not in `keep` blocked for the tutorial; every such block lifted.
    std::vector<engine::Ref<Tile>> GetTileObjectsOfName(std::string_view name1,
                                                        std::string_view name2) const;
    void BlockAllTilesExcept(const std::vector<engine::Ref<Tile>>& keep);
    void UnblockAllTutorialBlocked();
    // The card still lies on the board (a pooled card may be dealt again as another card).
    bool IsOnBoard(const Tile& tile) const { return Contains(spawnedTiles, tile); }

    // Boss.
    void SpawnBossTile();
    void BossDeath(Tile& bossTile);

    int GetSpawnedTilesCount() const { return static_cast<int>(spawnedTiles.size()); }
    // A face-down card may be opened now (the rule, for any card that is face down).
    bool TilesOpenAllowed() const;
    TurnsController* GetTurnsController() const { return turnsController; }
    TileHandler* GetTileHandler() const { return tileHandler; }
    bool IsShuffeling() const {
        return phase == BoardPhase::StartShuffle || phase == BoardPhase::TurnShuffle;
    }
    bool IsLocked() const { return locked; }
    // Called by the merge, which runs the board's Merging phase.
    void BeginMerge() { phase = BoardPhase::Merging; }
    // The floor is won: no card takes a tap any more.
    void EndFloor() { phase = BoardPhase::Ended; }
    // True while a card flies in, flips, or the boss comes and goes: the driver waits on it.
    bool IsBusy() const;

    // Raised with true when a shuffle or the boss entrance begins, false when it ends.
    static inline engine::Event<bool> OnShuffelingStarted;
    static inline engine::Event<Tile&> OnTileOpened;
    // Raised as an applied card leaves the board, while it still holds its model.
    static inline engine::Event<Tile&> OnTileApplied;

    // Set by the scene.
    engine::Vec2 tileMoveStartPos{};
    std::vector<engine::Vec2> tilesPositions;  // board-local, in board order; 4 is the boss's
    engine::Ref<engine::SceneObject> gridContainer;
    engine::Ref<engine::WorldText> cardsInDeckText;
    ObjectsPool<Tile>* tilesPool = nullptr;
    int shuffleCount = 1;
    float shuffleSpeed = 0.3f;

    int cardsInDeckAmount = 0;
    TurnsController* turnsController = nullptr;
    TileHandler* tileHandler = nullptr;
    MergeHelper* mergeHelper = nullptr;
    std::vector<engine::Ref<Tile>> spawnedTiles;
    std::vector<engine::Ref<Tile>> openedTiles;
    std::vector<TileModel*> tilesToSpawn;
    std::vector<engine::Vec2> positions;
    std::vector<engine::Vec2> emptyPositions;
    TileModel* bossModel = nullptr;
    int dealing = 0;  // deal routines still running

    static constexpr float kDealScaleTime = 1.0f;
    static constexpr float kDealMoveTime = 0.5f;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The card belongs to this turn's openings and their count or turning keeps it waiting.
    bool WaitsForSecond(const Tile& tile) const;
    bool ExchangeUnderWay() const;
    // A dealt card is still flying to its place (and more are to come onto free positions).
    bool DealStillLanding() const;
    void ForgetOpenings();

    BoardPhase phase = BoardPhase::Dealing;
    bool locked = false;  // LockTiles: a window is over the board
    // Cards arriving through a slime-puddle exchange; the exchange lasts while one is on its way.
    std::vector<engine::Ref<Tile>> exchangeArrivals;

    engine::Routine SpawnRoutine(std::vector<TileModel*> models, float delayTime);
    engine::Routine StartShuffle();
    engine::Routine Shufle();
    engine::Routine ShuffleProper();
    engine::Routine ObjectShake(engine::Ref<engine::SceneObject> obj, float duration,
                                float magnitude);
    void BossEntrance(engine::Ref<Tile> boss);
    engine::Routine DelayQuestMonsterAction(engine::Ref<engine::SceneObject> monsterTile,
                                            float delayTime);
    Tile& TakeFromPool(engine::Vec2 localPosition);
    void LandExchange(engine::Ref<Tile> arrived);
    static bool Contains(const std::vector<engine::Ref<Tile>>& list, const Tile& tile);
    static void Erase(std::vector<engine::Ref<Tile>>& list, const Tile& tile);
    static void ErasePosition(std::vector<engine::Vec2>& list, engine::Vec2 p);

    static inline TileController* instance = nullptr;
};

}  // namespace game

#include "game/board/RandomSource.h"

template <class T>
std::vector<T>& game::TileController::Shuffle(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) {
        const int j = GameRandom().Range(0, count);
        std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
    }
    return list;
}
