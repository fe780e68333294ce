/*
 * Carries out what an applied card does to the hero, the purse, the bag and the board. ApplyTile
 * is the entry: a waiting spell takes the card first, then a waiting trap, and only with both
 * queues empty does the card's own kind decide. Cards that are used up leave through
 * TileController, either at once or, for searches and traps, once a window has taken them over. A
 * spell works in two halves, ApplySpell at the tap and FireballArrived at the landing, with the
 * card's interactable flag off in between. Init has to run before any card is applied, since it
 * sets the board and turn controllers used throughout.
 */
#include "game/board/TileHandler.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/services/Prefs.h"
#include "engine/services/Services.h"
#include "engine/ui/NumberFormat.h"
#include "game/board/CardData.h"
#include "game/board/EnumNames.h"
#include "game/board/RandomSource.h"
#include "game/board/TileController.h"
#include "game/board/TileModel.h"
#include "game/board/TrapWindowController.h"
#include "game/board/TurnsController.h"
#include "game/inventory/InventoryHelper.h"
#include "game/inventory/InventoryItemData.h"
#include "game/inventory/QuestData.h"
#include "game/level/EffectManager.h"
#include "game/level/GameTexts.h"
#include "game/level/LevelManager.h"
#include "game/level/PlayerController.h"
#include "game/progression/CharacterModel.h"
#include "game/progression/MoneyManager.h"
#include "game/progression/PrefsNames.h"
#include "game/spells/SpellItem.h"
#include "game/spells/SpellModel.h"

namespace game {

// Works on its own copy of the list and drops the spells that already have a saved key under their
// asset name. Other kinds of item stay, and so does a spell entry without item data. The result
// may be empty, in which case KillMonster opens no window.
std::vector<PileItem> TileHandler::WithoutOwnedSpells(std::vector<PileItem> loot) {
    std::erase_if(loot, [](const PileItem& e) {
        return e.type == PileItemType::SpellItem && e.itemData &&
               engine::Services::Prefs().HasKey(
                   PrefsNames::Key(PrefsNames::SPELL_ITEM, e.itemData->AssetName()));
    });
    return loot;
}

CardHandle TileHandler::CardOf(Tile& tile) {
    return CardHandle(tile.Owner());
}

void TileHandler::Init(TileController* controller) {
    tileController = controller;
    turnsController = Owner().GetScene().FindObjectOfType<TurnsController>();
    // A window that is already set is kept; the scene is searched only when there is none. If the
    // search finds nothing either, ApplyTrap removes trap cards directly.
    if (!trapWindow) {
        trapWindow = Owner().GetScene().FindObjectOfType<TrapWindowController>();
    }
}

// One tap uses up at most one waiting effect, oldest first. With one spell and one slime puddle
// waiting, the first tap casts the spell, the second exchanges its card, and the third acts by the
// card's kind.
void TileHandler::ApplyTile(Tile& tile) {
    if (!spellsToApply.empty()) {
        // Copied because the erase destroys the entry, and taken off the queue first so that
        // nothing ApplySpell calls finds it still waiting.
        const SpellToApply pending = spellsToApply.front();
        spellsToApply.erase(spellsToApply.begin());
        ApplySpell(tile, *pending.spellData, pending.spellItem.Get());
        return;
    }
    if (!trapsToApply.empty()) {
        const TrapName name = trapsToApply.front();
        trapsToApply.pop_front();
        ApplyTrapToApply(tile, name);
        return;
    }
    // There is no default case: a kind added to TileType without a case here would do nothing when
    // applied.
    switch (tile.GetTileModel()->TileData()->TileType()) {
        case TileType::Monster:
            ApplyMonster(tile);
            break;
        case TileType::Chest:
            ApplyChest(tile);
            break;
        case TileType::Poison:
            ApplyPoison(tile);
            break;
        case TileType::Hill:
            ApplyHill(tile);
            break;
        case TileType::Coin:
            ApplyCoin(tile);
            break;
        case TileType::Trap:
            ApplyTrap(tile);
            break;
        case TileType::Pile:
            ApplyPile(tile);
            break;
        case TileType::NPC:
            ApplyNPC(tile);
            break;
        case TileType::QuestMonster:
            ApplyQuestMonster(tile);
            break;
    }
}

// One round of a fight, the card striking first. The caller must have checked that the hero
// exists. Health is written back only when the card survives: with health 5 and a hero's attack of
// 3 it becomes 2 and the card stands; the next blow leaves -1, returns CardKilled and the 2
// remains in the model.
TileHandler::Blow TileHandler::Exchange(Tile& tile, float attack, float& health) {
    PlayerController* player = PlayerController::Instance();
    EffectManager* fx = EffectManager::Instance();
    if (fx) {
        fx->Punch(tile.Owner());
        fx->Burst(tile.Owner().WorldPosition(), "Sprites/UI/fx_burst.svg", engine::Color::White(),
                  8, 4.0f);
    }
    player->ApplyDamage(attack);
    if (player->isDead) {
        return Blow::HeroFell;  // the card struck first and the hero fell: it is not hit
    }
    const float rest = health - player->attackDamage;
    if (fx) {
        fx->ShowFloating(
            tile.Owner().WorldPosition() + engine::Vec3{0, 0.6f, 0},
            texts::Join("-", engine::FormatNumber(std::min(health, player->attackDamage))),
            engine::Color::FromHex(0xFFE070));
    }
    // A rest of exactly 0 counts as a kill.
    if (rest > 0) {
        health = rest;
        tile.UpdateUI();
        return Blow::CardStands;
    }
    return Blow::CardKilled;
}

void TileHandler::ApplyMonster(Tile& tile) {
    auto* model = dynamic_cast<MonsterModel*>(tile.GetTileModel());
    // Exchange uses the hero without a test of its own, so this guard has to come first.
    if (!model || !PlayerController::Instance()) {
        return;
    }
    switch (Exchange(tile, model->attack, model->health)) {
        // The fallen hero's blow never lands, so the card stays on the board with its health
        // unchanged.
        case Blow::HeroFell:
            break;
        case Blow::CardStands:
            tile.ShowSpeech(SpeechCase::TakeDamage, TileType::Monster, tile.GetBoss());
            break;
        case Blow::CardKilled:
            KillMonster(tile);
            break;
    }
}

// The common end of a monster, reached from a fight and from a fireball alike.
void TileHandler::KillMonster(Tile& tile) {
    auto* model = dynamic_cast<MonsterModel*>(tile.GetTileModel());
    if (!model) {
        return;
    }
    // Name and loot are taken before the card leaves, because a removed card goes back to the pool
    // and no longer holds its model.
    const std::string name = model->TileData()->Name;
    std::vector<PileItem> loot = WithoutOwnedSpells(model->GetItemsInside(GameRandom()));
    if (tile.GetBoss()) {
        // BossDeath removes the card itself when its animation ends, so RemoveTile must not be
        // called here as well.
        tileController->BossDeath(tile);
    } else {
        tileController->RemoveTile(tile, true);
    }
    if (auto* player = PlayerController::Instance()) {
        player->ShowSpeech(SpeechCase::Kill, SpellApplySpeechCase::None, TileType::Monster);
    }
    // Opened after the card has gone, so that when the kill ends the floor the loot lies over
    // the end of the floor and is taken first.
    if (!loot.empty()) {
        if (auto* bag = InventoryHelper::Instance()) {
            // The empty last argument passes no card to the window, since this one is already
            // being removed.
            bag->ShowGetItemWindow(loot, name, texts::Label("monster_search_desc"), true, {});
        }
    }
}

void TileHandler::ApplyPoison(Tile& tile) {
    const auto* model = dynamic_cast<const DrinkableModel*>(tile.GetTileModel());
    if (!model) {
        return;
    }
    if (auto* player = PlayerController::Instance()) {
        player->ApplyDamage(model->damage);
    }
    // Recorded before the removal, while the tile still holds the poison's model. The card leaves
    // whether or not the hero survived the damage.
    turnsController->AddTurnProperty(tile, TileType::Poison);
    tileController->RemoveTile(tile, true);
}

// Shares DrinkableModel with poison: this kind reads its health value, poison its damage value.
void TileHandler::ApplyHill(Tile& tile) {
    const auto* model = dynamic_cast<const DrinkableModel*>(tile.GetTileModel());
    if (!model) {
        return;
    }
    if (auto* player = PlayerController::Instance()) {
        player->Heal(model->health);
    }
    tileController->RemoveTile(tile, true);
}

void TileHandler::ApplyCoin(Tile& tile) {
    const auto* model = dynamic_cast<const CoinModel*>(tile.GetTileModel());
    if (!model) {
        return;
    }
    if (auto* money = MoneyManager::Instance()) {
        money->ChangeCoins(model->coinsAmount);
    }
    if (auto* fx = EffectManager::Instance()) {
        // Placed at the card's position, so it has to be shown before the card is removed.
        fx->ShowFloating(tile.Owner().WorldPosition(),
                         texts::Join("+", std::to_string(model->coinsAmount)),
                         engine::Color::FromHex(0xF2C46D));
    }
    tileController->RemoveTile(tile, true);
}

void TileHandler::ApplyChest(Tile& tile) {
    const auto* model = dynamic_cast<const ChestModel*>(tile.GetTileModel());
    if (!model) {
        return;
    }
    // The contents are drawn when the chest is applied, not when it is dealt.
    ShowSearch(tile, model->GetItemsInside(GameRandom()), texts::Label("chest_desc"));
}

// Shared by chests and piles. The card stays on the board, closed to taps, while the window is
// open.
void TileHandler::ShowSearch(Tile& tile, const std::vector<PileItem>& loot,
                             const std::string& found) {
    InventoryHelper* bag = InventoryHelper::Instance();
    if (!bag) {
        // With no window to take the card away later, it would stay for good, so it leaves at once
        // as applied.
        tileController->RemoveTile(tile, true);
        return;
    }
    const std::string& name = tile.GetTileModel()->TileData()->Name;
    // The window decides when the card leaves: as applied, when it closes.
    tile.interactable = false;
    if (loot.empty()) {
        // An empty search ignores the caller's text and uses the one for an empty chest, for piles
        // too.
        bag->ShowGetItemWindow(name, texts::Label("chest_empty"), true, CardOf(tile));
    } else {
        bag->ShowGetItemWindow(loot, name, found, true, CardOf(tile));
    }
}

void TileHandler::ApplyPile(Tile& tile) {
    const auto* model = dynamic_cast<const PileModel*>(tile.GetTileModel());
    const auto* data = dynamic_cast<const PileData*>(tile.GetTileModel()->TileData());
    if (!model || !data) {
        return;
    }
    // A pile may bring its own text; one with an empty description borrows the chest's.
    ShowSearch(tile, model->GetItemsInside(GameRandom()),
               data->Description().empty() ? texts::Label("chest_desc") : data->Description());
}

void TileHandler::ApplyTrap(Tile& tile) {
    if (trapWindow) {
        // The window takes over from here, so the card is not removed in this branch.
        trapWindow->Show(tile);
    } else {
        tileController->RemoveTile(tile, true);
    }
}

// Compares by address: the same spell on two different buttons makes two different entries.
bool SpellToApply::operator==(const SpellToApply& o) const {
    return spellData == o.spellData && spellItem.Get() == o.spellItem.Get();
}

void TileHandler::AddSpellToApply(SpellModel& spell, SpellItem& item) {
    const SpellToApply pair{&spell, engine::Ref<SpellItem>(item)};
    // A pair already waiting is not added again, so selecting a spell twice still gives one cast.
    // The entry keeps only the model's address, so the model has to outlive it.
    if (std::find(spellsToApply.begin(), spellsToApply.end(), pair) == spellsToApply.end()) {
        spellsToApply.push_back(pair);
    }
}

void TileHandler::RemoveSpellToApply(SpellModel& spell, SpellItem& item) {
    const SpellToApply pair{&spell, engine::Ref<SpellItem>(item)};
    // At most one entry can match, as AddSpellToApply refuses duplicates; when ApplyTile has
    // already taken it, nothing happens.
    if (auto it = std::find(spellsToApply.begin(), spellsToApply.end(), pair);
        it != spellsToApply.end()) {
        spellsToApply.erase(it);
    }
}

void TileHandler::ApplySpell(Tile& tile, SpellModel& spell, SpellItem* item) {
    if (item) {
        // Deselected before the target is checked, so the button is released even when the spell
        // is dropped.
        item->SelectSpell(false);
    }
    const TileType kind = tile.GetTileModel()->TileData()->TileType();
    if (spell.SpellType() != SpellType::Damage ||
        (kind != TileType::Monster && kind != TileType::QuestMonster)) {
        return;  // dropped: no effect and no use spent
    }
    if (auto* player = PlayerController::Instance()) {
        player->ShowSpeech(SpeechCase::SpellApply, SpellApplySpeechCase::Fireball,
                           TileType::Monster);
    }
    // The target rests while the fireball flies, so a second tap cannot start a fight the
    // hero would be hurt by before the fire lands.
    tile.interactable = false;
    // Card and button are held by Ref because either may be gone when the fire lands. The model is
    // a plain pointer and must stay alive through the flight.
    engine::Ref<Tile> target(tile);
    engine::Ref<SpellItem> button(item);
    SpellModel* model = &spell;
    // The two tests are independent: the button hears of the cast even if its target has left.
    auto arrive = [this, target, button, model] {
        if (target) {
            FireballArrived(*target, *model);
        }
        if (button) {
            button->OnSpellApplied();
        }
    };
    if (item) {
        // Counted before the throw, because without an EffectManager the arrival runs within this
        // same call.
        item->castsInFlight += 1;
    }
    EffectManager* fx = EffectManager::Instance();
    if (!fx) {
        arrive();
        return;
    }
    // A cast without a button has no place to fly from, so it starts at the target itself.
    const engine::Vec3 from = item ? item->WorldPosition() : tile.Owner().WorldPosition();
    fx->ThrowFireball(from, tile.Owner().WorldPosition(), arrive);
}

// The hero takes no damage here, unlike in Exchange. The card's model is looked up afresh at
// landing, so a card that no longer holds a monster is left alone.
void TileHandler::FireballArrived(Tile& tile, SpellModel& spell) {
    auto* fire = dynamic_cast<DamageSpellModel*>(&spell);
    auto* monster = dynamic_cast<MonsterModel*>(tile.GetTileModel());
    auto* questMonster = dynamic_cast<QuestMonsterModel*>(tile.GetTileModel());
    if (!fire || (!monster && !questMonster)) {
        return;
    }
    // The fraction is cut before the wizard's bonus is added: 2.9 becomes 2, and 3 for the wizard.
    int damage = static_cast<int>(std::trunc(fire->DamageAmount()));
    const PlayerController* player = PlayerController::Instance();
    const LanguageHelper* lang = LanguageHelper::Instance();
    if (player && player->character && lang &&
        player->character->CharacterName() == lang->heroes.wizard.name) {
        damage += 1;  // the wizard's bonus
    }
    // The guard above leaves at least one of the two pointers set. The reference reaches into that
    // model, so writing health below changes the card itself.
    float& health = monster ? monster->health : questMonster->health;
    const float rest = health - static_cast<float>(damage);
    if (auto* fx = EffectManager::Instance()) {
        fx->Punch(tile.Owner());
        fx->ShowFloating(tile.Owner().WorldPosition() + engine::Vec3{0, 0.6f, 0},
                         texts::Join("-", std::to_string(damage)),
                         engine::Color::FromHex(0xFF9A3A));
    }
    if (rest > 0) {
        health = rest;
        // Lifts the hold ApplySpell put on the card; without it a survivor could not be tapped
        // again.
        tile.interactable = true;
        tile.UpdateUI();
        if (monster) {
            tile.ShowSpeech(SpeechCase::SpellApply, TileType::Monster, tile.GetBoss());
        } else {
            tile.ShowSpeech(SpeechCase::SpellApply, TileType::QuestMonster, false);
        }
    } else if (monster) {
        KillMonster(tile);
    } else {
        KillQuestMonster(tile);
    }
    // Called after the hit is settled, whether the monster lived or died. The pointer is only
    // tested here and must not be read, since a kill may already have removed the card.
    if (monster && LevelManager::Instance() && LevelManager::Instance()->isTutorial &&
        OnFireballThrown) {
        OnFireballThrown();
    }
}

// Only the slime puddle acts on the next card. ApplyTile has already taken the trap off its queue,
// so it is spent even when ChangeTile finds no card to exchange and leaves this one as it is.
void TileHandler::ApplyTrapToApply(Tile& tile, TrapName name) {
    if (name == TrapName::SlimePuddle) {
        tileController->ChangeTile(tile);
    }
}

}  // namespace game
