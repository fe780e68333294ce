// Counts the cards opened and applied in a turn, ends the turn, ticks the timed effects of
// poisons and traps at every turn end, and calls in the boss or the win when the board is empty.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/board/BoardEnums.h"
#include "game/board/TurnProperty.h"

namespace game {

class Tile;
class TileController;

class TurnsController : public engine::Component {
public:
    void OnTileOpened();
    void OnTileApplied();
    // The end of a turn, whatever ended it (the turn's applications, a merge): the opened cards
    // go back to the deck, one card is dealt per allowed opening, then PerformTurn.
    void EndTurn();
    void PerformTurn();
    void StartTurn();
    void ApplyTurnProperties();
    void AddTurnProperty(Tile& tile, TileType type);
    void RemoveTurnProperty(const TurnProperty* property);

    int maxOpenedCardsPerTurn = 2;
    int maxAppliedCardsPerTurn = 2;
    TileController* tileController = nullptr;
    std::vector<TurnProperty> turnProperties;
    int openedTiles = 0;
    int appliedTiles = 0;
    // Turns started on this floor, the first shuffle's one included (for the bot's report).
    int turnsPlayed = 1;

protected:
    void Start() override;
};

}  // namespace game
