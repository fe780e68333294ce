// What the shared windows of the run need of the floor in play. The game scene fills the hooks
// when it starts and clears them when it leaves; outside play (the main menu) they are empty and
// the windows only show and hand out.
#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace game {

class TileData;

// The card a window belongs to: the board passes its card's object in and gets it back.
using CardHandle = engine::Ref<engine::SceneObject>;

struct BoardHooks {
    // TileController.LockTiles: no card opens or applies while locked.
    std::function<void(bool locked)> lockTiles;
    // SpellHelper.BlockAllSpells (true) or its release (false).
    std::function<void(bool blocked)> blockSpells;
    // TileController.RemoveTile(card, applied).
    std::function<void(const CardHandle& card, bool applied)> removeTile;
    // Whether the card under a window may be pressed.
    std::function<void(const CardHandle& card, bool pressable)> setTilePressable;
    // An NPC's conversation turned it: take the NPC card off (not as applied), deal the quest
    // monster of `monster` face up at its place and start its delayed action.
    std::function<void(const CardHandle& npc, const TileData& monster)> replaceWithQuestMonster;
    // The hero in play is alive.
    std::function<bool()> heroAlive;
    // Heals the hero in play (capped at its maximum); false when there is no hero.
    std::function<bool(int amount)> healHero;
    // The tutorial floor is being played.
    std::function<bool()> tutorialPlaying;
    // The tutorial's loot was taken.
    std::function<void()> onFireballCollected;

    // A floor is in play.
    bool InPlay() const { return static_cast<bool>(lockTiles); }
    bool HeroAlive() const { return !heroAlive || heroAlive(); }
    bool Tutorial() const { return tutorialPlaying && tutorialPlaying(); }
};

}  // namespace game
