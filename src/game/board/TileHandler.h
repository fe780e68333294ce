// Applies an opened card the player taps: a pending spell or slime-puddle exchange first,
// otherwise the card's own effect by its kind (a fight exchange, a potion, coins, a chest or pile
// search, the trap window, an NPC's conversation, a quest monster's fight). Decides how the card
// leaves the board.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/board/BoardEnums.h"
#include "game/board/PileItem.h"
#include "game/inventory/BoardHooks.h"

namespace game {

class QuestData;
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

    // What a kill does, by a blow or a spell: a monster's (boss death or removal, the kill line,
    // its loot) and a quest monster's (its quest closed, its reward handed out).
    void KillMonster(Tile& tile);
    void KillQuestMonster(Tile& tile);
    // Loot less the spells the player already owns.
    static std::vector<PileItem> WithoutOwnedSpells(std::vector<PileItem> loot);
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
    enum class Blow { HeroFell, CardStands, CardKilled };
    // One exchange of a fight with a card of `attack` and `health`: the card strikes first; a
    // fallen hero ends it before the card is hit, else the hero's blow lowers `health`.
    static Blow Exchange(Tile& tile, float attack, float& health);
    static CardHandle CardOf(Tile& tile);
    // A chest or pile searched: the loot window (or its empty form) takes the card when it closes.
    void ShowSearch(Tile& tile, const std::vector<PileItem>& loot, const std::string& found);
    // The conversation an NPC opens by its quest's kind and state.
    void ShowQuestConversation(Tile& tile, const QuestData& quest);
    // What a fireball does when it lands on the card.
    void FireballArrived(Tile& tile, SpellModel& spell);
};

}  // namespace game
