// Carries out a cast started from the spell panel and decides, from what happens on the board,
// when each spell button may be pressed: shuffles block them all, heal spells come back when a
// shuffle ends, damage spells when a monster is opened, the card spell on any card but a boss.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

class SpellHelper;
class SpellItem;
class SpellModel;
class Tile;
class TileHandler;

class SpellHandler : public engine::Component {
public:
    void ApplySpell(SpellModel& spell, SpellItem& item);
    void CancelSpell(SpellModel& spell, SpellItem& item);
    // A damage spell waits on the board for the next applied card.
    void ApplyDamageSpell(SpellModel& spell, SpellItem& item);
    // Sends this turn's opened cards back to the deck and starts a fresh turn.
    void ApplyCardSpell(SpellModel& spell, SpellItem& item);
    void ApplyHillSpell(SpellModel& spell, SpellItem& item);

    void TileController_OnShuffelingStarted(bool started);
    void TileController_OnTileOpened(Tile& tile);

    SpellHelper* spellHelper = nullptr;
    TileHandler* tileHandler = nullptr;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::EventToken shuffleToken = 0;
    engine::EventToken openedToken = 0;
};

}  // namespace game
