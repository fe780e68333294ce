// The board's rules that must hold whatever a player taps and when, checked after every frame of
// a bot's run: no card counts twice, and a quiet board always has a card to tap. A rule that
// breaks is a fault worth a recording; the careless-player bot stops on the first one.
#pragma once

#include <set>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class World;
}

namespace game {

class LevelManager;
class Tile;
class TileController;
class TileModel;

// What the board does with a tap on `tile` now: open it, or apply it. The one place the bots and
// the checks ask, so the rule they follow is the board's own.
bool MayOpen(const TileController& board, const Tile& tile);
bool MayApply(const TileController& board, const Tile& tile);

class BoardWatch {
public:
    BoardWatch();
    ~BoardWatch();
    BoardWatch(const BoardWatch&) = delete;
    BoardWatch& operator=(const BoardWatch&) = delete;

    // After a frame: empty while every rule holds, else a JSON object saying which broke
    // ({"rule":...} with what the board held).
    std::string Check(engine::World& world);

    // The floor is in play with nothing under way (no window, routine, tween, deal, flip,
    // shuffle, merge or title card) and yet no card takes a tap and the guide points at nothing.
    static bool Stuck(engine::World& world);
    // Where the board stands, for a report.
    static std::string Describe();

private:
    // The floor changed: what was counted belongs to the last one.
    void Follow(LevelManager* level);
    void Applied(Tile& tile);

    engine::EventToken appliedToken = 0;
    engine::Ref<LevelManager> floor;
    std::set<const TileModel*> dealt;
    std::set<const TileModel*> applied;
    std::set<const TileModel*> merged;
    bool merging = false;
    std::string fault;
};

}  // namespace game
