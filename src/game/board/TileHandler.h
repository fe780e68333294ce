// Applies an opened card the player taps: a pending slime-puddle exchange first, otherwise the
// card's own effect by its kind (a fight exchange, a potion, coins, a chest or pile search, the
// trap window, an NPC's words). Decides how the card leaves the board.
#pragma once

#include <deque>

#include "engine/core/Component.h"
#include "game/board/BoardEnums.h"

namespace game {

class Tile;
class TileController;
class TurnsController;
class TrapWindowController;

class TileHandler : public engine::Component {
public:
    void Init(TileController* controller);
    void ApplyTile(Tile& tile);

    void ApplyMonster(Tile& tile);
    void ApplyPoison(Tile& tile);
    void ApplyHill(Tile& tile);
    void ApplyChest(Tile& tile);
    void ApplyCoin(Tile& tile);
    void ApplyTrap(Tile& tile);
    void ApplyPile(Tile& tile);
    void ApplyNPC(Tile& tile);
    void ApplyQuestMonster(Tile& tile);

    void AddTrapToApply(TrapName name) { trapsToApply.push_back(name); }
    void ClearTrapsToApply() { trapsToApply.clear(); }
    void ApplyTrapToApply(Tile& tile, TrapName name);

    TrapWindowController* trapWindow = nullptr;
    TileController* tileController = nullptr;
    TurnsController* turnsController = nullptr;
    std::deque<TrapName> trapsToApply;
    // Cards applied on this floor (for the bot's report).
    int appliedCount = 0;
};

}  // namespace game
