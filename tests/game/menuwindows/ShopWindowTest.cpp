// The shop through taps: the free pack with and without an advert to watch, and the potions.
#include <functional>

#include "MenuWindowsFixture.h"
#include "engine/ui/Image.h"
#include "game/localization/LanguageHelper.h"
#include "game/progression/RewardedAdvert.h"
#include "game/scenes/GameContent.h"

namespace menutest {
namespace {

class ShopWindowTest : public MenuWindowsTest {
protected:
    ~ShopWindowTest() override { game::RewardedAdvert::provider = nullptr; }
    std::string Offer(const char* name) {
        return std::string("Panel/Pages/Resources/Offers/Content/") + name;
    }
};

TEST_F(ShopWindowTest, WithNoAdvertToWatchTheFreePackSaysSoAndGivesNothing) {
    Start();
    engine::SceneObject& w = Open(windows.shop);
    EXPECT_TRUE(Shown(w, "Panel/Pages/Packs"));
    EXPECT_FALSE(Shown(w, "Panel/Pages/Resources"));
    ASSERT_TRUE(TapAt(w, "Panel/Pages/Packs/FreePack/Free"));
    EXPECT_TRUE(Shown(w, "Panel/WindowNotice"));
    EXPECT_EQ(TextAt(w, "Panel/WindowNotice/Text"),
              game::LanguageHelper::Instance()->flMessages.shop_purchase_fail);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Runes(), 0);
    EXPECT_EQ(Events("shop_pack_bought_pack_Free"), 0);
    world.Advance(3);  // the notice floats away
    EXPECT_FALSE(Shown(w, "Panel/WindowNotice"));
}

TEST_F(ShopWindowTest, AWatchedAdvertGivesThePackEveryTime) {
    int asked = 0;
    std::function<void()> reward;
    game::RewardedAdvert::provider = [&](std::function<void()> onEarned) {
        ++asked;
        reward = std::move(onEarned);
        return true;
    };
    services.prefs.SetInt("INVENTORY_ITEM_CommonScroll", 1);
    Start();
    engine::SceneObject& w = Open(windows.shop);
    ASSERT_TRUE(TapAt(w, "Panel/Pages/Packs/FreePack/Free"));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Coins(), 0);  // nothing until the advert has been watched
    ASSERT_TRUE(reward);
    reward();
    EXPECT_EQ(Coins(), 10);
    EXPECT_EQ(Runes(), 2);
    EXPECT_EQ(Count("Rune"), 2);
    EXPECT_EQ(Count("CommonScroll"), 4);
    EXPECT_EQ(Events("shop_pack_bought_pack_Free"), 1);
    EXPECT_EQ(TextAt(w, "Panel/Balances/Coins/Count"), "10");
    EXPECT_EQ(TextAt(w, "Panel/Balances/CommonScrolls/Count"), "4");
    EXPECT_FALSE(Shown(w, "Panel/WindowNotice"));

    ASSERT_TRUE(TapAt(w, "Panel/Pages/Packs/FreePack/Free"));
    reward();
    EXPECT_EQ(Coins(), 20);
    EXPECT_EQ(Runes(), 4);
    EXPECT_EQ(Events("shop_pack_bought_pack_Free"), 2);
}

TEST_F(ShopWindowTest, PotionsAreOfferedWhileAffordable) {
    Start();
    const std::vector<int> prices = game::GameContent::Get().Tuning().pricesCoinsValues;
    ASSERT_EQ(prices.size(), 3u);
    services.prefs.SetInt("Coins Amount", prices[1]);  // exactly a healing potion
    engine::SceneObject& w = Open(windows.shop);
    ASSERT_TRUE(TapAt(w, "Panel/ResourcesTab"));
    EXPECT_TRUE(Shown(w, "Panel/Pages/Resources"));
    EXPECT_FALSE(Shown(w, "Panel/Pages/Packs"));
    EXPECT_EQ(TextAt(w, Offer("Heal") + "/Buy/Price"), std::to_string(prices[1]));
    EXPECT_TRUE(Interactable(w, Offer("Small Heal") + "/Buy"));
    EXPECT_TRUE(Interactable(w, Offer("Heal") + "/Buy"));
    EXPECT_FALSE(Interactable(w, Offer("Big Heal") + "/Buy"));
    TapAt(w, Offer("Big Heal") + "/Buy");
    EXPECT_EQ(Count("BigHealPotion"), 0);

    ASSERT_TRUE(TapAt(w, Offer("Heal") + "/Buy"));
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Count("HealPotion"), 1);
    EXPECT_EQ(TextAt(w, "Panel/Balances/Coins/Count"), "0");
    for (const char* offer : {"Small Heal", "Heal", "Big Heal"}) {
        EXPECT_FALSE(Interactable(w, Offer(offer) + "/Buy")) << offer;
    }
    TapAt(w, Offer("Heal") + "/Buy");  // a tap on a greyed button buys nothing
    EXPECT_EQ(Count("HealPotion"), 1);
    EXPECT_EQ(Coins(), 0);

    ASSERT_TRUE(TapAt(w, "Panel/PacksTab"));
    EXPECT_TRUE(Shown(w, "Panel/Pages/Packs"));
    const auto* packsTab = At(w, "Panel/PacksTab").GetComponent<engine::Image>();
    const auto* resTab = At(w, "Panel/ResourcesTab").GetComponent<engine::Image>();
    EXPECT_NE(packsTab->color, resTab->color);
}

}  // namespace
}  // namespace menutest
