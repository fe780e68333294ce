// The menu's shop: a packs tab with the free pack earned by watching a rewarded advert, and a
// resources tab selling the three healing potions for coins.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WindowStack.h"
#include "game/progression/BalanceTexts.h"
#include "game/progression/FloatingNotice.h"

namespace game {

class ShopWindow;

class PacksTab : public engine::Component {
public:
    ShopWindow* shopWindow = nullptr;

    void Init(ShopWindow& shop);
    // "Free" asks for a rewarded advert and hands the pack out once it has been watched.
    void OnPackClicked(const std::string& packName);

    // What the free pack holds.
    static constexpr int kFreeCoins = 10;
    static constexpr int kFreeRunes = 2;
    static constexpr int kFreeCommonScrolls = 3;

private:
    static void GrantFreePack();
};

class ResourcesTab : public engine::Component {
public:
    // One per potion offer: the price label (a child of its buy button) and the price.
    std::array<engine::Ref<engine::Text>, 3> pricesCoins;
    std::vector<int> pricesCoinsValues;
    ShopWindow* shopWindow = nullptr;

    void Init(ShopWindow& shop);
    void RefreshItemsForCoinsBtns();
    // "Small Heal", "Heal" or "Big Heal"; any other name buys nothing.
    void OnItemClicked(const std::string& itemName);

private:
    engine::Button* BuyButton(size_t offer) const;
};

class ShopWindow : public engine::Window {
public:
    // The tab buttons' pictures, the packs tab first.
    std::vector<engine::Ref<engine::Image>> tabs;
    engine::Ref<PacksTab> packsContent;
    engine::Ref<ResourcesTab> resContent;
    BalanceTexts balances;
    engine::Color yellow = engine::Color::FromHex(0xF2C46D);
    engine::Color black = engine::Color::FromHex(0x9A8670);

    void Show();
    void Hide();
    void OnPacksTabPressed();
    void OnResTabPressed();
    void RefreshMoneyPanel();
    // 0: a pack was taken; other cases send nothing.
    static void SendDataToAnalytics(int caseType, const std::string& itemName);
    void ShowNotice(const std::string& message);

protected:
    void OnShow() override { Show(); }

private:
    void SelectTab(size_t index);
};

}  // namespace game
