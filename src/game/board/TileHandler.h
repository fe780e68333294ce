// Applies an opened card the player taps: a pending spell or slime-puddle exchange first,
// otherwise the card's own effect by its kind (a fight exchange, a potion, coins, a chest or pile
// search, the trap window, an NPC's words). Decides how the card leaves the board.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "game/board/BoardEnums.h"

namespace game {

class Tile;
class TileController;
class TurnsController;
class TrapWindowController;
class SpellModel;
class SpellItem;

// A damage spell the player has chosen and not yet thrown, with the button it was cast from.
struct SpellToApply {
    SpellModel* spellData = nullptr;
    engine::Ref<SpellItem> spellItem;
    bool operator==(const SpellToApply& o) const;
};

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

    // The pending spells: a pair is listed once; the next applied card receives the oldest.
    void AddSpellToApply(SpellModel& spell, SpellItem& item);
    void RemoveSpellToApply(SpellModel& spell, SpellItem& item);
    // Throws a pending spell at the tapped card. Only a damage spell at a monster or quest
    // monster does anything (and costs a use); any other pair is dropped without cost.
    void ApplySpell(Tile& tile, SpellModel& spell, SpellItem* item);
    // Told when a fireball has struck on the tutorial floor (the tutorial's guide listens).
    static inline std::function<void()> OnFireballThrown;

    void AddTrapToApply(TrapName name) { trapsToApply.push_back(name); }
    void ClearTrapsToApply() { trapsToApply.clear(); }
    void ApplyTrapToApply(Tile& tile, TrapName name);

    TrapWindowController* trapWindow = nullptr;
    TileController* tileController = nullptr;
    TurnsController* turnsController = nullptr;
    std::vector<SpellToApply> spellsToApply;
    std::deque<TrapName> trapsToApply;
    // Cards applied on this floor (for the bot's report).
    int appliedCount = 0;

private:
    // What a fireball does when it lands on the card.
    void FireballArrived(Tile& tile, SpellModel& spell);
    // The kills by a fireball, the same outcomes as a killing blow.
    void MonsterKilledBySpell(Tile& tile);
    void QuestMonsterKilledBySpell(Tile& tile);
};

}  // namespace game
