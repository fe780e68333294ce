/*
 * Runs the shop window and its two tabs. Opening a tab shows its content, hides the other's and
 * calls its Init, which hands it the window pointer that the tab later uses to refresh the
 * balances. Coins are spent and goods added inside one preference batch, and the displays are
 * refreshed only afterwards. The free pack takes a longer path: its grant waits for the advert's
 * callback.
 */
#include "game/progression/ShopWindow.h"

#include "engine/core/SceneObject.h"
#include "engine/services/Prefs.h"
#include "engine/services/Services.h"
#include "game/inventory/InventoryHelper.h"
#include "game/level/SoundHelper.h"
#include "game/localization/LanguageHelper.h"
#include "game/progression/MoneyManager.h"
#include "game/services/AdsHelper.h"
#include "game/services/AnalyticsEvents.h"

namespace game {

namespace {
struct PotionOffer {
    const char* name;  // the button's name for the offer
    const char* item;  // what it adds to the bag
};
// The position in this table is also the index into pricesCoins and pricesCoinsValues, so the
// three must keep the same order.
constexpr PotionOffer kOffers[3] = {
    {"Small Heal", "SmallHealPotion"}, {"Heal", "HealPotion"}, {"Big Heal", "BigHealPotion"}};

int Coins() {
    const MoneyManager* money = MoneyManager::Instance();
    return money != nullptr ? money->GetCoinsAmount() : 0;
}

// Spends the price and puts one potion in the bag: the one write of a potion purchase.
void BuyPotion(int price, const char* item) {
    // The batch spans both changes, so the price is not stored without the potion. The balance
    // must be checked before the call, because ChangeCoins would take it below zero.
    const engine::Prefs::Batch batch(engine::Services::Prefs());
    MoneyManager::Instance()->ChangeCoins(-price);
    InventoryHelper::Instance()->AddNewInventoryItem(item, 1);
}
}  // namespace

void ShopWindow::Show() {
    SelectTab(0);
    RefreshMoneyPanel();
}

void ShopWindow::Hide() {
    SoundHelper::PlayButtonSound();
    Close();
}

void ShopWindow::SelectTab(size_t index) {
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (engine::Image* tab = tabs[i].Get()) {
            tab->color = i == index ? yellow : black;
        }
    }
    PacksTab* packs = packsContent.Get();
    ResourcesTab* resources = resContent.Get();
    if (packs != nullptr) {
        packs->Owner().SetActive(index == 0);
    }
    if (resources != nullptr) {
        resources->Owner().SetActive(index == 1);
    }
    // Only the tab being opened is initialised. The resources tab therefore works out its buttons
    // again each time it opens, which picks up coins gained from a free pack in the meantime.
    if (index == 0 && packs != nullptr) {
        packs->Init(*this);
    } else if (index == 1 && resources != nullptr) {
        resources->Init(*this);
    }
}

void ShopWindow::OnPacksTabPressed() {
    SoundHelper::PlayButtonSound();
    SelectTab(0);
}

void ShopWindow::OnResTabPressed() {
    SoundHelper::PlayButtonSound();
    SelectTab(1);
}

void ShopWindow::RefreshMoneyPanel() {
    balances.Refresh();
}

void ShopWindow::SendDataToAnalytics(int caseType, const std::string& itemName) {
    if (caseType == 0) {
        AnalyticsEvents::ShopPackBought(itemName);
    }
}

void ShopWindow::ShowNotice(const std::string& message) {
    FloatingNotice::ShowShared(message);
}

void PacksTab::Init(ShopWindow& shop) {
    shopWindow = &shop;
}

void PacksTab::OnPackClicked(const std::string& packName) {
    SoundHelper::PlayButtonSound();
    if (packName != "Free") {
        return;
    }
    AdsHelper* ads = AdsHelper::Instance();
    if (ads == nullptr) {
        if (shopWindow != nullptr) {
            shopWindow->ShowNotice(LanguageHelper::Required().flMessages.shop_purchase_fail);
        }
        return;
    }
    // With nothing loaded the helper tells the player itself. The advert may answer after the
    // window is gone; the pack is granted all the same.
    ads->ShowRewardedAd([self = engine::Ref<PacksTab>(*this)](bool earned) {
        if (!earned) {
            return;
        }
        GrantFreePack();
        // The grant above needs no tab. The handle is resolved only now, when the advert has
        // answered, and a tab that is gone just skips the refresh.
        if (PacksTab* tab = self.Get(); tab != nullptr && tab->shopWindow != nullptr) {
            tab->shopWindow->RefreshMoneyPanel();
        }
    });
}

// The one write of the free pack.
void PacksTab::GrantFreePack() {
    {
        // The inner block closes the batch before the analytics event is sent.
        const engine::Prefs::Batch batch(engine::Services::Prefs());
        MoneyManager::Instance()->ChangeCoins(kFreeCoins);
        InventoryHelper& inventory = *InventoryHelper::Instance();
        inventory.AddNewInventoryItem("Rune", kFreeRunes);  // the bag passes runes to the balance
        inventory.AddNewInventoryItem("CommonScroll", kFreeCommonScrolls);
    }
    ShopWindow::SendDataToAnalytics(0, "Free");
}

void ResourcesTab::Init(ShopWindow& shop) {
    shopWindow = &shop;
    for (size_t i = 0; i < pricesCoins.size(); ++i) {
        if (engine::Text* label = pricesCoins[i].Get()) {
            // A label with no configured price is blanked, and its button is disabled by the
            // refresh below.
            label->SetText(i < pricesCoinsValues.size() ? std::to_string(pricesCoinsValues[i])
                                                        : std::string());
        }
    }
    RefreshItemsForCoinsBtns();
    shop.RefreshMoneyPanel();
}

// Climbs from the price label's parent to the nearest ancestor that has a button; null when the
// label is unset or no ancestor has one.
engine::Button* ResourcesTab::BuyButton(size_t offer) const {
    engine::Text* label = offer < pricesCoins.size() ? pricesCoins[offer].Get() : nullptr;
    for (engine::SceneObject* o = label != nullptr ? label->Owner().Parent() : nullptr;
         o != nullptr; o = o->Parent()) {
        if (auto* button = o->GetComponent<engine::Button>()) {
            return button;
        }
    }
    return nullptr;
}

void ResourcesTab::RefreshItemsForCoinsBtns() {
    const int coins = Coins();
    for (size_t i = 0; i < pricesCoins.size(); ++i) {
        if (engine::Button* button = BuyButton(i)) {
            // With 50 coins and prices of 30, 50 and 80, the first two buttons are enabled and the
            // third is not.
            button->interactable = i < pricesCoinsValues.size() && coins >= pricesCoinsValues[i];
        }
    }
}

void ResourcesTab::OnItemClicked(const std::string& itemName) {
    SoundHelper::PlayButtonSound();
    for (size_t i = 0; i < std::size(kOffers); ++i) {
        if (itemName != kOffers[i].name || i >= pricesCoinsValues.size()) {
            continue;
        }
        // "Heal" is entry 1, so it costs pricesCoinsValues[1]. A known name without a configured
        // price never gets here.
        const int price = pricesCoinsValues[i];
        if (Coins() < price) {
            return;  // a second tap in the same frame buys nothing
        }
        BuyPotion(price, kOffers[i].item);
        // Spending can put the other offers out of reach: 50 coins less 30 leaves 20, which
        // disables an offer at 50.
        RefreshItemsForCoinsBtns();
        if (shopWindow != nullptr) {
            shopWindow->RefreshMoneyPanel();
        }
        return;
    }
}

}  // namespace game
