/*
 * Fills the balance labels with counts read afresh from the money manager and the inventory.
 * Nothing is cached, so Refresh has to be called again after a balance changes.
 */
#include "game/progression/BalanceTexts.h"

#include <string>

#include "game/inventory/InventoryHelper.h"
#include "game/progression/MoneyManager.h"

namespace game {

namespace {
void Put(const engine::Ref<engine::Text>& label, int value) {
    if (engine::Text* text = label.Get()) {
        text->SetText(std::to_string(value));
    }
}
// Without an inventory the scroll labels show 0, whereas the coin and rune labels keep their old
// text when there is no money manager.
int ItemCount(const char* name) {
    const InventoryHelper* inventory = InventoryHelper::Instance();
    return inventory != nullptr ? inventory->GetItemCountByName(name) : 0;
}
}  // namespace

void BalanceTexts::Refresh() const {
    if (const MoneyManager* money = MoneyManager::Instance()) {
        Put(coins, money->GetCoinsAmount());
        Put(runes, money->GetRunesAmount());
    }
    Put(commonScrolls, ItemCount("CommonScroll"));
    Put(rareScrolls, ItemCount("RareScroll"));
    Put(epicScrolls, ItemCount("EpicScroll"));
}

}  // namespace game
