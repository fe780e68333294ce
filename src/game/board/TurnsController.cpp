/*
 * Drives the board's turn cycle and the timed effects that ride on it. Applied tiles are counted
 * up to the limit, when EndTurn has the tile controller close the turn and hands over to
 * PerformTurn; a board emptied earlier goes straight to PerformTurn. Depending on the spawned
 * tiles and bossModel, PerformTurn starts another turn, spawns the waiting boss or wins the level.
 * AddTurnProperty turns poisons and some traps into entries of turnProperties, which
 * ApplyTurnProperties counts down on every pass that does not end the floor.
 */
#include "game/board/TurnsController.h"

#include <string>

#include "engine/services/Log.h"
#include "engine/services/Services.h"
#include "game/board/CardData.h"
#include "game/board/TileController.h"
#include "game/board/TileModel.h"
#include "game/level/LevelManager.h"
#include "game/level/PlayerController.h"

namespace game {

void TurnsController::Start() {
    // A controller assigned beforehand is kept. The turn methods use this pointer unchecked, so it
    // must be set before a tile is applied.
    if (!tileController) {
        tileController = Owner().GetScene().FindObjectOfType<TileController>();
    }
}

void TurnsController::OnTileOpened() {
    ++openedTiles;  // the board refuses further openings once this reaches the limit
}

void TurnsController::EndTurn() {
    for (int i = 0; i < maxOpenedCardsPerTurn; ++i) {
        tileController->EndOfTurn();
    }
    PerformTurn();
}

void TurnsController::OnTileApplied() {
    ++appliedTiles;
    if (appliedTiles >= maxAppliedCardsPerTurn) {
        EndTurn();
    } else if (tileController->GetSpawnedTilesCount() == 0) {
        // The board can empty before the limit, for example after one application out of two.
        // EndOfTurn is skipped then, and PerformTurn goes on to the boss or the win.
        PerformTurn();
    }
}

void TurnsController::PerformTurn() {
    if (tileController->GetSpawnedTilesCount() > 0) {
        ApplyTurnProperties();
        StartTurn();
    } else if (!tileController->bossModel) {
        tileController->EndFloor();
        if (auto* level = LevelManager::Instance()) {
            level->Win();
        }
    } else {
        tileController->SpawnBossTile();
        ApplyTurnProperties();
    }
}

void TurnsController::StartTurn() {
    openedTiles = 0;
    appliedTiles = 0;
    ++turnsPlayed;
    tileController->StartTurnShuffle();
}

void TurnsController::ApplyTurnProperties() {
    PlayerController* player = PlayerController::Instance();
    for (size_t i = 0; i < turnProperties.size();) {
        TurnProperty& p = turnProperties[i];
        bool remove = false;
        switch (p.type) {
            case TurnPropertyType::Damage:
                // Snare stores its turns in savedValue: with 3 turns, the tick at count 3 is
                // skipped and those at 2 and 1 hit, three hits with the one dealt at once. Poison
                // stores 0, so 3 turns hit at 3, 2 and 1.
                if (p.savedValue != static_cast<float>(p.turnsCount) && player) {
                    player->ApplyDamage(p.propertyValue);
                }
                remove = --p.turnsCount <= 0;
                break;
            case TurnPropertyType::HealthDecline:
                --p.turnsCount;
                engine::Services::Log().Info("Turns count: " + std::to_string(p.turnsCount));
                if (p.turnsCount <= 0) {
                    if (player) {
                        // Takes back what Slime added: with -10, a maximum of 50 fell to 40 and
                        // returns to 50 here. Current health is not raised with it.
                        player->maxHealth -= p.propertyValue;
                        player->UpdateUI();
                    }
                    remove = true;
                }
                break;
            case TurnPropertyType::DamageDecline:
                if (--p.turnsCount <= 0) {
                    if (player) {
                        player->ReturnWeapon();
                    }
                    remove = true;
                }
                break;
        }
        if (remove) {
            // Erasing moves the next entry to index i, so i must stay; advancing it would skip
            // that entry's tick.
            turnProperties.erase(turnProperties.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

void TurnsController::AddTurnProperty(Tile& tile, TileType type) {
    PlayerController* player = PlayerController::Instance();
    if (type == TileType::Poison) {
        if (const auto* m = dynamic_cast<const DrinkableModel*>(tile.GetTileModel())) {
            turnProperties.emplace_back(TurnPropertyType::Damage, m->damage, m->turnsCount, 0.0f);
        }
        return;
    }
    if (type != TileType::Trap) {
        return;
    }
    const auto* trap = dynamic_cast<const TrapData*>(tile.GetTileModel()->TileData());
    if (!trap || !player) {
        return;
    }
    // A name the trap does not list leaves its value at 0, and a repeated name keeps the last
    // value.
    float t = 0;
    float m = 0;
    float d = 0;
    for (const TrapAffectData& a : trap->AffectDatas()) {
        if (a.affectName == "Turns") {
            t = static_cast<float>(a.affectValue);
        } else if (a.affectName == "MaxHealth") {
            m = static_cast<float>(a.affectValue);
        } else if (a.affectName == "Damage") {
            d = static_cast<float>(a.affectValue);
        }
    }
    const int turns = static_cast<int>(t);
    switch (trap->TrapName()) {
        case TrapName::Slime:
            turnProperties.emplace_back(TurnPropertyType::HealthDecline, m, turns, 0.0f);
            player->maxHealth += m;
            if (player->health > player->maxHealth) {
                player->health = player->maxHealth;
            }
            player->UpdateUI();
            break;
        case TrapName::LiftingLoop:
            player->RemoveWeapon();
            turnProperties.emplace_back(TurnPropertyType::DamageDecline, 0.0f, turns, 0.0f);
            break;
        case TrapName::Snare:
            player->ApplyDamage(d);
            turnProperties.emplace_back(TurnPropertyType::Damage, d, turns, t);
            break;
        default:
            break;
    }
}

void TurnsController::RemoveTurnProperty(const TurnProperty* property) {
    // Matches by address, so the pointer must point into turnProperties; a copy with equal values
    // removes nothing.
    std::erase_if(turnProperties, [&](const TurnProperty& p) { return &p == property; });
}

}  // namespace game
