// The bot's spells and potions: a potion from the bag or a heal when the hero is low, a fireball at
// a monster that would hurt a lot to fight, the card spell when this turn dealt nothing worth
// taking. Taps the panel's buttons as a player would.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/Input.h"
#include "game/board/EnumNames.h"
#include "game/board/TileController.h"
#include "game/board/TileHandler.h"
#include "game/board/TileModel.h"
#include "game/inventory/InventoryHelper.h"
#include "game/inventory/InventoryItemData.h"
#include "game/level/AutoPlayer.h"
#include "game/level/PlayerController.h"
#include "game/spells/SpellHelper.h"
#include "game/spells/SpellItem.h"
#include "game/spells/SpellManager.h"
#include "game/spells/SpellModel.h"

namespace game {

namespace {

bool Ready(const SpellItem& b) {
    return !b.block && !b.isUsed && b.CastsLeft() > 0 && b.SpellData();
}

// What fighting the monster out would cost the hero.
float FightCost(const Tile& t, const PlayerController& hero) {
    float health = 0;
    float attack = 0;
    if (const auto* m = dynamic_cast<const MonsterModel*>(t.GetTileModel())) {
        health = m->health;
        attack = m->attack;
    } else if (const auto* q = dynamic_cast<const QuestMonsterModel*>(t.GetTileModel())) {
        health = q->health;
        attack = q->attack;
    } else {
        return 0;
    }
    const float blows = std::ceil(health / std::max(1.0f, hero.attackDamage));
    return blows * attack;
}

bool Usable(const Tile* t) {
    return t && t->isOpen && t->interactable && !t->isOpening;
}

}  // namespace

void AutoPlayer::FillSpellSlots() {
    SpellManager* spells = SpellManager::Instance();
    if (!spells) {
        return;
    }
    const std::vector<SpellModel*> chosen = spells->GetChosenSpellsList();
    for (SpellModel* owned : spells->GetAvailableSpellsList()) {
        if (std::find(chosen.begin(), chosen.end(), owned) == chosen.end()) {
            spells->ChooseSpell(*owned);  // nothing when every slot is taken
        }
    }
}

bool AutoPlayer::DrinkFromBag() {
    PlayerController* hero = PlayerController::Instance();
    InventoryHelper* bag = InventoryHelper::Instance();
    if (!hero || !bag || hero->isDead || hero->health > hero->maxHealth * kDrinkBelow) {
        return false;
    }
    // The largest potion that heals no more than is missing, else the smallest there is.
    const float missing = hero->maxHealth - hero->health;
    const InventoryItemData* fits = nullptr;
    const InventoryItemData* smallest = nullptr;
    int fitsHeal = 0;
    int smallestHeal = 0;
    for (const InventoryItemData* item : bag->GetAllInventoryItems()) {
        const auto* potion = dynamic_cast<const DrinkableInventoryItem*>(item);
        if (!potion || potion->HealHealth() <= 0 ||
            bag->GetItemCountByName(std::string(EnumName(item->ItemID()))) <= 0) {
            continue;
        }
        const int heal = potion->HealHealth();
        if (static_cast<float>(heal) <= missing && heal > fitsHeal) {
            fits = item;
            fitsHeal = heal;
        }
        if (!smallest || heal < smallestHeal) {
            smallest = item;
            smallestHeal = heal;
        }
    }
    const InventoryItemData* drink = fits ? fits : smallest;
    return drink && bag->DrinkPotion(*drink);
}

bool AutoPlayer::CastSpell() {
    SpellHelper* panel = SpellHelper::Instance();
    TileController* board = TileController::Instance();
    PlayerController* hero = PlayerController::Instance();
    if (!panel || !board || !hero || !board->GetTileHandler()) {
        return false;
    }
    // A fireball chosen: throw it at the monster it was meant for, or withdraw it.
    TileHandler& handler = *board->GetTileHandler();
    if (!handler.spellsToApply.empty()) {
        if (Usable(spellTarget.Get())) {
            engine::Tap(spellTarget->Owner());
        } else if (SpellItem* b = handler.spellsToApply.front().spellItem.Get(); b && !b->block) {
            engine::Tap(b->Owner());  // its outline is up: a tap withdraws it
        } else {
            return false;  // blocked with its pending fire: the next card takes it
        }
        return true;
    }
    for (SpellItem* b : panel->Buttons()) {
        if (!Ready(*b)) {
            continue;
        }
        switch (b->SpellData()->SpellType()) {
            case SpellType::Hill:
                if (hero->health <= hero->maxHealth * 0.4f) {
                    engine::Tap(b->Owner());
                    return true;
                }
                break;
            case SpellType::Damage: {
                Tile* worst = nullptr;
                float cost = 0;
                for (const auto& ref : board->spawnedTiles) {
                    if (Usable(ref.Get())) {
                        const float c = FightCost(*ref, *hero);
                        if (c > cost) {
                            worst = ref.Get();
                            cost = c;
                        }
                    }
                }
                if (worst && cost >= std::max(2.0f, hero->health * 0.3f)) {
                    spellTarget = engine::Ref<Tile>(worst);
                    engine::Tap(b->Owner());
                    return true;
                }
                break;
            }
            case SpellType::Card: {
                // Two cards opened and each would cost more than half the hero's health.
                int bad = 0;
                for (const auto& t : board->openedTiles) {
                    bad += Usable(t.Get()) && FightCost(*t, *hero) >= hero->health * 0.5f;
                }
                if (bad >= 2 && board->cardsInDeckAmount > 0) {
                    engine::Tap(b->Owner());
                    return true;
                }
                break;
            }
        }
    }
    return false;
}

}  // namespace game
