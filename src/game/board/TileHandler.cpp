#include "game/board/TileHandler.h"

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
#include "game/level/PlayerController.h"
#include "game/progression/MoneyManager.h"
#include "game/progression/PrefsNames.h"

namespace game {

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
    if (!trapWindow) {
        trapWindow = Owner().GetScene().FindObjectOfType<TrapWindowController>();
    }
}

void TileHandler::ApplyTile(Tile& tile) {
    if (!trapsToApply.empty()) {
        const TrapName name = trapsToApply.front();
        trapsToApply.pop_front();
        ApplyTrapToApply(tile, name);
        return;
    }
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

void TileHandler::ApplyMonster(Tile& tile) {
    auto* model = dynamic_cast<MonsterModel*>(tile.GetTileModel());
    PlayerController* player = PlayerController::Instance();
    if (!model || !player) {
        return;
    }
    EffectManager* fx = EffectManager::Instance();
    if (fx) {
        fx->Punch(tile.Owner());
        fx->Burst(tile.Owner().WorldPosition(), "emoji:1F4A5", engine::Color::White(), 8, 4.0f);
    }
    player->ApplyDamage(model->attack);
    if (player->isDead) {
        return;  // the monster struck first and the hero fell: it is not hit
    }
    const float rest = model->health - player->attackDamage;
    if (fx) {
        fx->ShowFloating(
            tile.Owner().WorldPosition() + engine::Vec3{0, 0.6f, 0},
            texts::Join("-", engine::FormatNumber(std::min(model->health, player->attackDamage))),
            engine::Color::FromHex(0xFFE070));
    }
    if (rest > 0) {
        model->health = rest;
        tile.UpdateUI();
        tile.ShowSpeech(SpeechCase::TakeDamage, TileType::Monster, tile.GetBoss());
        return;
    }
    KillMonster(tile);
}

void TileHandler::KillMonster(Tile& tile) {
    auto* model = dynamic_cast<MonsterModel*>(tile.GetTileModel());
    if (!model) {
        return;
    }
    const std::string name = model->TileData()->Name;
    std::vector<PileItem> loot = WithoutOwnedSpells(model->GetItemsInside(GameRandom()));
    if (tile.GetBoss()) {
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
    turnsController->AddTurnProperty(tile, TileType::Poison);
    tileController->RemoveTile(tile, true);
}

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
    ShowSearch(tile, model->GetItemsInside(GameRandom()), texts::Label("chest_desc"));
}

void TileHandler::ShowSearch(Tile& tile, const std::vector<PileItem>& loot,
                             const std::string& found) {
    InventoryHelper* bag = InventoryHelper::Instance();
    if (!bag) {
        tileController->RemoveTile(tile, true);
        return;
    }
    const std::string& name = tile.GetTileModel()->TileData()->Name;
    // The window decides when the card leaves: as applied, when it closes.
    tile.interactable = false;
    if (loot.empty()) {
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
    ShowSearch(tile, model->GetItemsInside(GameRandom()),
               data->Description().empty() ? texts::Label("chest_desc") : data->Description());
}

void TileHandler::ApplyTrap(Tile& tile) {
    if (trapWindow) {
        trapWindow->Show(tile);
    } else {
        tileController->RemoveTile(tile, true);
    }
}

void TileHandler::ApplyTrapToApply(Tile& tile, TrapName name) {
    if (name == TrapName::SlimePuddle) {
        tileController->ChangeTile(tile);
    }
}

}  // namespace game
