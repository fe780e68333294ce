/*
 * Routes a cast to one of three effects by spell type, and blocks or releases panel buttons in
 * answer to two TileController events. A damage cast is handed to TileHandler to wait; card and
 * heal casts act at once and report to their button through OnSpellApplied. Start must have found
 * the helper before the events can change buttons.
 */
#include "game/spells/SpellHandler.h"

#include <vector>

#include "engine/core/Scene.h"
#include "game/board/CardData.h"
#include "game/board/Tile.h"
#include "game/board/TileController.h"
#include "game/board/TileHandler.h"
#include "game/board/TileModel.h"
#include "game/board/TurnsController.h"
#include "game/level/PlayerController.h"
#include "game/spells/SpellHelper.h"
#include "game/spells/SpellItem.h"
#include "game/spells/SpellModel.h"

namespace game {

// A pointer already set is kept; only an empty one is looked up.
void SpellHandler::Start() {
    if (!spellHelper) {
        spellHelper = Owner().GetComponent<SpellHelper>();
    }
    if (!tileHandler) {
        tileHandler = Owner().GetScene().FindObjectOfType<TileHandler>();
    }
    shuffleToken = TileController::OnShuffelingStarted.Subscribe(
        *this, [this](bool started) { TileController_OnShuffelingStarted(started); });
    openedToken = TileController::OnTileOpened.Subscribe(
        *this, [this](Tile& tile) { TileController_OnTileOpened(tile); });
}

// The events are static and their callbacks capture this component, so both subscriptions must end
// with it.
void SpellHandler::OnDestroy() {
    TileController::OnShuffelingStarted.Unsubscribe(shuffleToken);
    TileController::OnTileOpened.Unsubscribe(openedToken);
}

void SpellHandler::ApplySpell(SpellModel& spell, SpellItem& item) {
    switch (spell.SpellType()) {
        case SpellType::Damage:
            ApplyDamageSpell(spell, item);
            break;
        case SpellType::Card:
            ApplyCardSpell(spell, item);
            break;
        case SpellType::Hill:
            ApplyHillSpell(spell, item);
            break;
    }
}

// Card and heal casts have already acted when ApplySpell returns, so only a waiting damage spell
// can be withdrawn.
void SpellHandler::CancelSpell(SpellModel& spell, SpellItem& item) {
    if (spell.SpellType() == SpellType::Damage && tileHandler) {
        tileHandler->RemoveSpellToApply(spell, item);
    }
}

void SpellHandler::ApplyDamageSpell(SpellModel& spell, SpellItem& item) {
    if (tileHandler) {
        tileHandler->AddSpellToApply(spell, item);
    }
}

void SpellHandler::ApplyCardSpell(SpellModel& /*spell*/, SpellItem& item) {
    TileController* board = TileController::Instance();
    TurnsController* turns = board ? board->GetTurnsController() : nullptr;
    // Leaving here skips OnSpellApplied, so the button is not told of a cast that did nothing.
    if (!board || !turns) {
        return;
    }
    for (int i = 0; i < turns->openedTiles; ++i) {
        board->EndOfTurn();
    }
    if (auto* player = PlayerController::Instance()) {
        player->ShowSpeech(SpeechCase::SpellApply, SpellApplySpeechCase::ShadowWalk,
                           TileType::Monster);
    }
    item.OnSpellApplied();
    turns->StartTurn();
}

void SpellHandler::ApplyHillSpell(SpellModel& spell, SpellItem& item) {
    if (auto* player = PlayerController::Instance()) {
        // The amount comes from the model rather than the definition, so bought upgrades count.
        if (const auto* heal = dynamic_cast<const HealSpellModel*>(&spell)) {
            player->Heal(heal->HealthToHill());
        }
        player->ShowSpeech(SpeechCase::SpellApply, SpellApplySpeechCase::WaterDome,
                           TileType::Monster);
    }
    item.OnSpellApplied();
}

void SpellHandler::TileController_OnShuffelingStarted(bool started) {
    if (!spellHelper) {
        return;
    }
    for (SpellItem* button : spellHelper->Buttons()) {
        if (started) {
            button->Block(true);
        } else if (button->SpellData()->SpellType() == SpellType::Hill) {
            button->Block(false);
        }
    }
}

void SpellHandler::TileController_OnTileOpened(Tile& tile) {
    if (!spellHelper || !tile.GetTileModel()) {
        return;
    }
    const TileData* data = tile.GetTileModel()->TileData();
    const TileType kind = data->TileType();
    const auto* monster = dynamic_cast<const MonsterData*>(data);
    const bool boss = monster && monster->IsBoss();
    for (SpellItem* button : spellHelper->Buttons()) {
        switch (button->SpellData()->SpellType()) {
            // This case never blocks: when a monster is followed by another kind of card, the
            // button stays released.
            case SpellType::Damage:
                if (kind == TileType::Monster || kind == TileType::QuestMonster) {
                    button->Block(false);
                }
                break;
            // Set both ways, so the latest card decides: a boss blocks the button, and an ordinary
            // card opened after it releases it.
            case SpellType::Card:
                button->Block(boss);
                break;
            case SpellType::Hill:
                break;
        }
    }
}

}  // namespace game
