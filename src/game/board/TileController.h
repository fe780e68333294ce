// The board of a floor: its positions, the deck of models not yet dealt, the cards lying on it
// and the cards opened this turn. Deals, takes applied cards away, sends unapplied ones back to
// the deck at a turn's end, shuffles, merges through MergeHelper, brings in the boss, and locks
// itself while a window is open.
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

class TileController : public engine::Component {
public:
    static TileController* Instance() { return instance; }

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
    void CheckOpened();
    void CheckMerge();
    void OnMergeCompleted() { openedTiles.clear(); }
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
    bool TilesOpenAllowed() const { return allowOpenTiles; }
    void SetTilesOpenAllowed(bool allowed) { allowOpenTiles = allowed; }
    TurnsController* GetTurnsController() const { return turnsController; }
    TileHandler* GetTileHandler() const { return tileHandler; }
    bool IsShuffeling() const { return isShuffeling; }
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
    bool allowOpenTiles = true;
    bool isShuffeling = false;
    bool bossMoving = false;
    int dealing = 0;  // deal routines still running

    static constexpr float kDealScaleTime = 1.0f;
    static constexpr float kDealMoveTime = 0.5f;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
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
