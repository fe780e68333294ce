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
#include "game/level/MessageWindow.h"
#include "game/level/PlayerController.h"
#include "game/progression/CharacterModel.h"
#include "game/progression/MoneyManager.h"
#include "game/progression/PrefsNames.h"
#include "game/spells/SpellItem.h"
#include "game/spells/SpellModel.h"

namespace game {

namespace {

// Hands out what a search found and says what it was; spells are left to the spell
// collection, which keeps them.
std::string GiveLoot(const std::vector<PileItem>& loot) {
    std::string found;
    for (const PileItem& entry : loot) {
        const auto* item = dynamic_cast<const InventoryItemData*>(entry.itemData);
        if (!item || entry.type == PileItemType::TileItem) {
            continue;
        }
        const int count =
            std::max(1, GameRandom().Range(entry.countMinMax[0], entry.countMinMax[1] + 1));
        if (entry.type == PileItemType::Coin || item->ItemType() == InventoryItemType::Coin) {
            if (auto* money = MoneyManager::Instance()) {
                money->ChangeCoins(count);
            }
        } else if (auto* inventory = InventoryHelper::Instance()) {
            inventory->AddNewInventoryItem(std::string(EnumName(item->ItemID())), count);
        }
        found += texts::Join("\n", item->ItemName) + texts::Join(" x", std::to_string(count));
    }
    return found;
}

// Without a spell collection to fill, an owned spell is never offered again.
std::vector<PileItem> WithoutOwnedSpells(std::vector<PileItem> loot) {
    std::erase_if(loot, [](const PileItem& e) {
        return e.itemData && engine::Services::Prefs().HasKey(std::string(PrefsNames::SPELL_ITEM) +
                                                              e.itemData->AssetName());
    });
    return loot;
}

void ShowLoot(TileController* board, Tile* card, const std::string& title,
              const std::vector<PileItem>& loot, const std::string& found,
              const std::string& emptyText) {
    MessageWindow* window = MessageWindow::Instance();
    engine::Ref<Tile> ref(card);
    auto leave = [board, ref] {
        if (ref && board) {
            board->RemoveTile(*ref, true);
        }
    };
    if (!window) {
        leave();
        return;
    }
    const std::string givenText = GiveLoot(loot);
    MessageWindow::Request r;
    r.title = title;
    r.body =
        givenText.empty() ? texts::Fill(emptyText, title) : texts::Fill(found, title) + givenText;
    r.buttons.push_back({texts::Button("btn_ok"), card ? leave : std::function<void()>{}});
    window->Show(std::move(r));
}

}  // namespace

void TileHandler::Init(TileController* controller) {
    tileController = controller;
    turnsController = Owner().GetScene().FindObjectOfType<TurnsController>();
    if (!trapWindow) {
        trapWindow = Owner().GetScene().FindObjectOfType<TrapWindowController>();
    }
}

void TileHandler::ApplyTile(Tile& tile) {
    if (!spellsToApply.empty()) {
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
    const auto* data = dynamic_cast<const MonsterData*>(model->TileData());
    const std::string name = data ? data->Name : std::string();
    // The loot is drawn and shown before the card goes, so that a kill that ends the floor shows
    // its loot before the end of the floor.
    std::vector<PileItem> loot = WithoutOwnedSpells(model->GetItemsInside(GameRandom()));
    if (!loot.empty()) {
        ShowLoot(nullptr, nullptr, name, loot, texts::Label("monster_search_desc"),
                 texts::Label("chest_empty"));
    }
    if (tile.GetBoss()) {
        tileController->BossDeath(tile);
    } else {
        tileController->RemoveTile(tile, true);
    }
    player->ShowSpeech(SpeechCase::Kill, SpellApplySpeechCase::None, TileType::Monster);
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
    tile.interactable = false;  // the window decides when it leaves
    ShowLoot(tileController, &tile, model->TileData()->Name, model->GetItemsInside(GameRandom()),
             texts::Label("chest_desc"), texts::Label("chest_empty"));
}

void TileHandler::ApplyPile(Tile& tile) {
    const auto* model = dynamic_cast<const PileModel*>(tile.GetTileModel());
    const auto* data = dynamic_cast<const PileData*>(tile.GetTileModel()->TileData());
    if (!model || !data) {
        return;
    }
    tile.interactable = false;
    const std::string found =
        data->Description().empty() ? texts::Label("chest_desc") : data->Description();
    ShowLoot(tileController, &tile, data->Name, model->GetItemsInside(GameRandom()), found,
             texts::Label("chest_empty"));
}

void TileHandler::ApplyTrap(Tile& tile) {
    if (trapWindow) {
        trapWindow->Show(tile);
    } else {
        tileController->RemoveTile(tile, true);
    }
}

// Until the quest's story window comes, the NPC says its opening words and goes.
void TileHandler::ApplyNPC(Tile& tile) {
    const auto* data = dynamic_cast<const NPCdata*>(tile.GetTileModel()->TileData());
    MessageWindow* window = MessageWindow::Instance();
    engine::Ref<Tile> ref(tile);
    TileController* board = tileController;
    auto leave = [board, ref] {
        if (ref) {
            board->RemoveTile(*ref, true);
        }
    };
    if (!data || !window) {
        leave();
        return;
    }
    tile.interactable = false;
    MessageWindow::Request r;
    r.title = data->Name;
    if (const QuestData* q = data->QuestData()) {
        for (const std::string& line : q->Speech()) {
            r.body += (r.body.empty() ? "" : "\n") + line;
        }
    }
    r.buttons.push_back({texts::Button("btn_ok"), leave});
    window->Show(std::move(r));
}

void TileHandler::ApplyQuestMonster(Tile& tile) {
    auto* model = dynamic_cast<QuestMonsterModel*>(tile.GetTileModel());
    PlayerController* player = PlayerController::Instance();
    if (!model || !player) {
        return;
    }
    player->ApplyDamage(model->attack);
    if (player->isDead) {
        return;
    }
    const float rest = model->health - player->attackDamage;
    if (rest > 0) {
        model->health = rest;
        tile.UpdateUI();
        tile.ShowSpeech(SpeechCase::TakeDamage, TileType::QuestMonster, false);
        return;
    }
    tileController->RemoveTile(tile, true);
}

bool SpellToApply::operator==(const SpellToApply& o) const {
    return spellData == o.spellData && spellItem.Get() == o.spellItem.Get();
}

void TileHandler::AddSpellToApply(SpellModel& spell, SpellItem& item) {
    const SpellToApply pair{&spell, engine::Ref<SpellItem>(item)};
    if (std::find(spellsToApply.begin(), spellsToApply.end(), pair) == spellsToApply.end()) {
        spellsToApply.push_back(pair);
    }
}

void TileHandler::RemoveSpellToApply(SpellModel& spell, SpellItem& item) {
    const SpellToApply pair{&spell, engine::Ref<SpellItem>(item)};
    if (auto it = std::find(spellsToApply.begin(), spellsToApply.end(), pair);
        it != spellsToApply.end()) {
        spellsToApply.erase(it);
    }
}

void TileHandler::ApplySpell(Tile& tile, SpellModel& spell, SpellItem* item) {
    if (item) {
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
    engine::Ref<Tile> target(tile);
    engine::Ref<SpellItem> button(item);
    SpellModel* model = &spell;
    auto arrive = [this, target, button, model] {
        if (target) {
            FireballArrived(*target, *model);
        }
        if (button) {
            button->OnSpellApplied();
        }
    };
    if (item) {
        item->castsInFlight += 1;
    }
    EffectManager* fx = EffectManager::Instance();
    if (!fx) {
        arrive();
        return;
    }
    const engine::Vec3 from = item ? item->WorldPosition() : tile.Owner().WorldPosition();
    fx->ThrowFireball(from, tile.Owner().WorldPosition(), arrive);
}

void TileHandler::FireballArrived(Tile& tile, SpellModel& spell) {
    auto* fire = dynamic_cast<DamageSpellModel*>(&spell);
    auto* monster = dynamic_cast<MonsterModel*>(tile.GetTileModel());
    auto* questMonster = dynamic_cast<QuestMonsterModel*>(tile.GetTileModel());
    if (!fire || (!monster && !questMonster)) {
        return;
    }
    int damage = static_cast<int>(std::trunc(fire->DamageAmount()));
    const PlayerController* player = PlayerController::Instance();
    const LanguageHelper* lang = LanguageHelper::Instance();
    if (player && player->character && lang &&
        player->character->CharacterName() == lang->heroes.wizard.name) {
        damage += 1;  // the wizard's bonus
    }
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
        tile.interactable = true;
        tile.UpdateUI();
        if (monster) {
            tile.ShowSpeech(SpeechCase::SpellApply, TileType::Monster, tile.GetBoss());
        } else {
            tile.ShowSpeech(SpeechCase::SpellApply, TileType::QuestMonster, false);
        }
    } else if (monster) {
        MonsterKilledBySpell(tile);
    } else {
        QuestMonsterKilledBySpell(tile);
    }
    if (monster && LevelManager::Instance() && LevelManager::Instance()->isTutorial &&
        OnFireballThrown) {
        OnFireballThrown();
    }
}

// The outcome of a killing blow in a fight, for a fireball.
void TileHandler::MonsterKilledBySpell(Tile& tile) {
    auto* model = dynamic_cast<MonsterModel*>(tile.GetTileModel());
    const auto* data = dynamic_cast<const MonsterData*>(model->TileData());
    const std::string name = data ? data->Name : std::string();
    std::vector<PileItem> loot = WithoutOwnedSpells(model->GetItemsInside(GameRandom()));
    if (!loot.empty()) {
        ShowLoot(nullptr, nullptr, name, loot, texts::Label("monster_search_desc"),
                 texts::Label("chest_empty"));
    }
    if (tile.GetBoss()) {
        tileController->BossDeath(tile);
    } else {
        tileController->RemoveTile(tile, true);
    }
    if (auto* player = PlayerController::Instance()) {
        player->ShowSpeech(SpeechCase::Kill, SpellApplySpeechCase::None, TileType::Monster);
    }
}

// The outcome of a quest monster's killing blow, for a fireball.
void TileHandler::QuestMonsterKilledBySpell(Tile& tile) {
    tileController->RemoveTile(tile, true);
}

void TileHandler::ApplyTrapToApply(Tile& tile, TrapName name) {
    if (name == TrapName::SlimePuddle) {
        tileController->ChangeTile(tile);
    }
}

}  // namespace game
