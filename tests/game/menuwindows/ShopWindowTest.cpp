// The shop through taps: the free pack through a scripted advert (watched, closed early, none
// loaded), and the potions.
#include <algorithm>
#include <functional>
#include <vector>

#include "MenuWindowsFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/localization/LanguageHelper.h"
#include "game/scenes/GameContent.h"
#include "game/services/AdsHelper.h"

namespace menutest {
namespace {

using engine::AdKind;
using engine::ScriptedAds;

// Plays the shop with adverts under the test's control and checks what each tap leaves in the
// save, the event list and the window. The scripted service is installed by the constructor,
// before a test calls Start(), and removed again by the destructor. For the free pack the tests
// decide whether an advert loads, is earned or is merely closed, and the pack must follow the
// earning. The potion tests read their prices from the game's tuning, set the coins to match and
// then buy through the offers' buttons.
class ShopWindowTest : public MenuWindowsTest {
protected:
    ShopWindowTest() { game::AdsHelper::SetDefaultService(&ads); }
    ~ShopWindowTest() override { game::AdsHelper::SetDefaultService(nullptr); }
    // The name is that of the scene object, such as "Big Heal" with a space, not the inventory
    // name "BigHealPotion".
    std::string Offer(const char* name) {
        return std::string("Panel/Pages/Resources/Offers/Content/") + name;
    }
};

TEST_F(ShopWindowTest, WithNoAdvertToWatchTheFreePackSaysSoOverTheShopAndGivesNothing) {
    // Both kinds are made to fail before the run starts, so neither can stand in for the other
    // when Free is tapped; the sum of shows below must stay 0.
    ads.SetAnswer(AdKind::Rewarded, ScriptedAds::Answer::Fail);
    ads.SetAnswer(AdKind::Interstitial, ScriptedAds::Answer::Fail);
    Start();
    engine::SceneObject& w = Open(windows.shop);
    EXPECT_TRUE(Shown(w, "Panel/Pages/Packs"));
    EXPECT_FALSE(Shown(w, "Panel/Pages/Resources"));
    ASSERT_TRUE(TapAt(w, "Panel/Pages/Packs/FreePack/Free"));
    EXPECT_EQ(ads.Shows(AdKind::Rewarded) + ads.Shows(AdKind::Interstitial), 0);
    engine::SceneObject& notice = MenuNotice();
    EXPECT_TRUE(notice.ActiveInHierarchy());
    EXPECT_EQ(MenuNoticeText(), game::LanguageHelper::Instance()->flMessages.shop_purchase_fail);
    // The notice and the shop sit on different canvases, so which one is in front is decided by
    // their sorting orders.
    EXPECT_GT(notice.Parent()->GetComponent<engine::Canvas>()->sortingOrder,
              w.GetComponent<engine::Canvas>()->sortingOrder)
        << "the message shows over the shop";
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Runes(), 0);
    EXPECT_EQ(Events("shop_pack_bought_pack_Free"), 0);
    world.Advance(3);  // the message floats away, in real time under the still game
    EXPECT_FALSE(notice.ActiveInHierarchy());
}

TEST_F(ShopWindowTest, AWatchedAdvertGivesThePackEveryTimeAndAnAdvertClosedEarlyGivesNothing) {
    // Starting from one scroll shows that the pack adds to what is there: 1 + 3 = 4 further down.
    services.prefs.SetInt("INVENTORY_ITEM_CommonScroll", 1);
    Start();
    engine::SceneObject& w = Open(windows.shop);
    ASSERT_TRUE(TapAt(w, "Panel/Pages/Packs/FreePack/Free"));
    ASSERT_TRUE(ads.Showing(AdKind::Rewarded));
    EXPECT_EQ(Coins(), 0);  // nothing until the advert has been watched
    // Counted while the advert is on screen, so the single commit must come from Earn(), before
    // the advert is closed.
    const int commits = services.prefs.Commits();
    ASSERT_TRUE(ads.Earn());
    EXPECT_EQ(services.prefs.Commits() - commits, 1) << "the pack is one saved change";
    ads.Close(AdKind::Rewarded);
    world.Advance(0.1f);
    EXPECT_EQ(Coins(), 10);
    // Runes() reads the rune balance and Count("Rune") an inventory item; they are separate keys,
    // and the pack adds 2 to both.
    EXPECT_EQ(Runes(), 2);
    EXPECT_EQ(Count("Rune"), 2);
    EXPECT_EQ(Count("CommonScroll"), 4);
    EXPECT_EQ(Events("shop_pack_bought_pack_Free"), 1);
    EXPECT_EQ(TextAt(w, "Panel/Balances/Coins/Count"), "10");
    EXPECT_EQ(TextAt(w, "Panel/Balances/CommonScrolls/Count"), "4");
    EXPECT_FALSE(MenuNotice().ActiveInHierarchy());

    // The next advert has loaded meanwhile; this one is closed before its end.
    ASSERT_TRUE(TapAt(w, "Panel/Pages/Packs/FreePack/Free"));
    ASSERT_TRUE(ads.Showing(AdKind::Rewarded));
    // Closed without Earn(): coins stay at 10 and no second event is sent.
    ads.Close(AdKind::Rewarded);
    world.Advance(0.1f);
    EXPECT_EQ(Coins(), 10);
    EXPECT_EQ(Events("shop_pack_bought_pack_Free"), 1);

    ASSERT_TRUE(TapAt(w, "Panel/Pages/Packs/FreePack/Free"));
    ASSERT_TRUE(ads.Earn());
    ads.Close(AdKind::Rewarded);
    world.Advance(0.1f);
    // The second pack comes on top of the first: 10 + 10 coins and 2 + 2 runes. The event count is
    // 2 because the advert closed early left none.
    EXPECT_EQ(Coins(), 20);
    EXPECT_EQ(Runes(), 4);
    EXPECT_EQ(Events("shop_pack_bought_pack_Free"), 2);
}

// Each offer puts its own potion in the bag, for its own price.
TEST_F(ShopWindowTest, EachOfferBuysItsOwnPotion) {
    Start();
    const std::vector<int> prices = game::GameContent::Get().Tuning().pricesCoinsValues;
    // The size is asserted because the tests index this list from 0 to 2.
    ASSERT_EQ(prices.size(), 3u);
    struct Case {
        const char* offer;
        const char* item;
        size_t price;
    };
    // The last column is an index into prices. The rows are deliberately out of price order here,
    // 2, 0, 1, so an offer that took its price or item by position would be caught.
    const Case cases[] = {{"Big Heal", "BigHealPotion", 2},
                          {"Small Heal", "SmallHealPotion", 0},
                          {"Heal", "HealPotion", 1}};
    // The sum of all three prices keeps every later offer affordable and must come out at exactly
    // 0.
    services.prefs.SetInt("Coins Amount", prices[0] + prices[1] + prices[2]);
    engine::SceneObject& w = Open(windows.shop);
    ASSERT_TRUE(TapAt(w, "Panel/ResourcesTab"));
    int coins = Coins();
    std::vector<const Case*> bought;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offer);
        ASSERT_TRUE(TapAt(w, Offer(c.offer) + "/Buy"));
        coins -= prices[c.price];
        EXPECT_EQ(Coins(), coins);
        // Addresses of the rows serve as their identity; the array lives as long as the test, so
        // they stay valid.
        bought.push_back(&c);
        // All three counts are checked after every purchase: after the first, BigHealPotion is 1
        // and the other two are still 0.
        for (const Case& any : cases) {
            const bool has = std::find(bought.begin(), bought.end(), &any) != bought.end();
            EXPECT_EQ(Count(any.item), has ? 1 : 0) << any.item;
        }
    }
    EXPECT_EQ(Coins(), 0);
}

TEST_F(ShopWindowTest, PotionsAreOfferedWhileAffordable) {
    Start();
    const std::vector<int> prices = game::GameContent::Get().Tuning().pricesCoinsValues;
    ASSERT_EQ(prices.size(), 3u);
    // The expectations below need the prices to rise: the small potion costs no more than this,
    // and the big one costs more.
    services.prefs.SetInt("Coins Amount", prices[1]);  // exactly a healing potion
    engine::SceneObject& w = Open(windows.shop);
    ASSERT_TRUE(TapAt(w, "Panel/ResourcesTab"));
    EXPECT_TRUE(Shown(w, "Panel/Pages/Resources"));
    EXPECT_FALSE(Shown(w, "Panel/Pages/Packs"));
    EXPECT_EQ(TextAt(w, Offer("Heal") + "/Buy/Price"), std::to_string(prices[1]));
    EXPECT_TRUE(Interactable(w, Offer("Small Heal") + "/Buy"));
    EXPECT_TRUE(Interactable(w, Offer("Heal") + "/Buy"));
    EXPECT_FALSE(Interactable(w, Offer("Big Heal") + "/Buy"));
    // The result is ignored on purpose; what matters is that no potion arrives.
    TapAt(w, Offer("Big Heal") + "/Buy");
    EXPECT_EQ(Count("BigHealPotion"), 0);

    const int commits = Commits();
    ASSERT_TRUE(TapAt(w, Offer("Heal") + "/Buy"));
    EXPECT_EQ(Commits() - commits, 1);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Count("HealPotion"), 1);
    EXPECT_EQ(TextAt(w, "Panel/Balances/Coins/Count"), "0");
    // With 0 coins left, all three buttons must have gone grey in the open window, with no need to
    // reopen it.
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
    // The selected tab is told apart by its colour; the test asks for a difference, not for
    // particular colours.
    EXPECT_NE(packsTab->color, resTab->color);
}

}  // namespace
}  // namespace menutest
