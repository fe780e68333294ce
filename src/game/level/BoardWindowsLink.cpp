/*
 * Ties the inventory to the floor's board by filling the bag's BoardHooks with callbacks, so that
 * bag code can lock, remove or replace cards and heal the hero through them. Start builds the
 * whole set and installs it in one assignment; OnDestroy empties it again when the link goes.
 */
#include "game/level/BoardWindowsLink.h"

#include "engine/core/Scene.h"
#include "game/board/TileController.h"
#include "game/inventory/InventoryHelper.h"
#include "game/level/LevelManager.h"
#include "game/level/PlayerController.h"
#include "game/spells/SpellHelper.h"

namespace game {

namespace {

// An empty handle gives null, as does an object without a Tile, and the hooks below then do
// nothing.
Tile* TileOf(const CardHandle& card) {
    return card ? card->GetComponent<Tile>() : nullptr;
}

}  // namespace

void BoardWindowsLink::Start() {
    InventoryHelper* bag = InventoryHelper::Instance();
    engine::Scene& scene = Owner().GetScene();
    TileController* controller = scene.FindObjectOfType<TileController>();
    // Without both ends nothing is tied and `linked_` is not set, so OnDestroy leaves the bag's
    // hooks alone.
    if (!bag || !controller) {
        return;
    }
    // The callbacks are kept in the bag, so they hold a Ref and test it on each call.
    const engine::Ref<TileController> board(*controller);
    BoardHooks hooks;
    hooks.lockTiles = [board](bool locked) {
        if (board) {
            board->LockTiles(locked);
        }
    };
    // The spell panel blocks itself through this once it is on the floor.
    hooks.blockSpells = [](bool block) {
        // Looked up on each call, as the panel need not exist yet when Start runs.
        if (SpellHelper* spells = SpellHelper::Instance()) {
            spells->BlockAllSpells(block);
        }
    };
    hooks.removeTile = [board](const CardHandle& card, bool applied) {
        if (Tile* tile = TileOf(card); tile && board) {
            board->RemoveTile(*tile, applied);
        }
    };
    hooks.setTilePressable = [](const CardHandle& card, bool pressable) {
        if (Tile* tile = TileOf(card)) {
            // The sense is reversed: pressable false sets `held` to true.
            tile->held = !pressable;
        }
    };
    hooks.replaceWithQuestMonster = [board](const CardHandle& npc, const TileData& monster) {
        Tile* tile = TileOf(npc);
        LevelManager* level = LevelManager::Instance();
        TileModel* model = level ? level->AddModelOfData(&monster) : nullptr;
        if (!tile || !board || !model) {
            return;
        }
        board->ReplaceWithQuestMonster(*tile, model);
    };
    hooks.heroAlive = [] {
        const PlayerController* hero = PlayerController::Instance();
        return hero && !hero->isDead;
    };
    hooks.healHero = [](int amount) {
        PlayerController* hero = PlayerController::Instance();
        // False tells the caller that there was no hero to heal.
        if (!hero) {
            return false;
        }
        hero->Heal(static_cast<float>(amount));
        return true;
    };
    hooks.tutorialPlaying = [] {
        const LevelManager* level = LevelManager::Instance();
        return level && level->isTutorial;
    };
    // The tutorial's guide may have tied itself in first: it keeps its say.
    if (bag->board.tutorialPlaying) {
        hooks.tutorialPlaying = std::move(bag->board.tutorialPlaying);
    }
    // Both callbacks carried over must be taken out before the assignment below, which replaces
    // every hook in the bag.
    hooks.onFireballCollected = std::move(bag->board.onFireballCollected);
    bag->board = std::move(hooks);
    linked_ = true;
}

void BoardWindowsLink::OnDestroy() {
    if (InventoryHelper* bag = InventoryHelper::Instance(); bag && linked_) {
        // Clears the carried-over callbacks too, not just the ones made here.
        bag->board = {};
    }
}

}  // namespace game
