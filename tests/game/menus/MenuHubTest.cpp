// The menu as the hub of the run: the bag opened from it, and the run's floating messages shown
// over it while it is up (and left alone once it has gone).
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "engine/core/SceneObject.h"
#include "game/inventory/InventoryHelper.h"
#include "game/inventory/QuestManager.h"
#include "game/localization/LanguageHelper.h"
#include "game/progression/PrefsNames.h"
#include "game/services/AdsHelper.h"

namespace menutest {
namespace {

using game::PrefsNames;

class MenuHubTest : public MenuFixture {
protected:
    std::string Balance(const char* which) {
        return TextOf(At("MenuCanvas", std::string("Safe/TopBar/") + which + "/Amount"));
    }
    std::string NoticeText() { return TextOf(At("NoticeCanvas", "Notice/Text")); }
    bool NoticeShown() { return At("NoticeCanvas", "Notice").ActiveSelf(); }
};

TEST_F(MenuHubTest, TheBagOpensFromTheMenuAndTheBalancesFollowItHoweverItCloses) {
    Quiet();
    services.prefs.SetInt("INVENTORY_ITEM_HealPotion", 2);
    StartGame();
    ASSERT_TRUE(TapAt("MenuCanvas", "Safe/Bag"));
    ASSERT_TRUE(IsOpen("InventoryWindow"));
    const engine::SceneObject& cells = At("InventoryWindow", "Panel/Scroll/Items");
    ASSERT_EQ(cells.Children().size(), 1u) << "potions stack in one cell";
    EXPECT_EQ(TextOf(*cells.Children()[0]->FindPath("Badge")), "2");

    // What the bag gave (a box opened, say) shows on the menu once it has closed.
    services.prefs.SetInt(std::string(PrefsNames::COINS_AMOUNT), 77);
    services.prefs.SetInt(std::string(PrefsNames::RUNES_AMOUNT), 5);
    BackKey();
    EXPECT_FALSE(IsOpen("InventoryWindow"));
    EXPECT_EQ(Balance("Coins"), "77");
    EXPECT_EQ(Balance("Runes"), "5");

    ASSERT_TRUE(TapAt("MenuCanvas", "Safe/Bag"));
    ASSERT_TRUE(IsOpen("InventoryWindow"));
    services.prefs.SetInt(std::string(PrefsNames::COINS_AMOUNT), 78);
    ASSERT_TRUE(TapAt("InventoryWindow", "Panel/BtnBack"));
    EXPECT_FALSE(IsOpen("InventoryWindow"));
    EXPECT_EQ(Balance("Coins"), "78");
    // The bag is down for good: the next press opens it again.
    ASSERT_TRUE(TapAt("MenuCanvas", "Safe/Bag"));
    EXPECT_TRUE(IsOpen("InventoryWindow"));
}

// Coins spent in a window over the menu show on the menu's own bar behind it at once.
TEST_F(MenuHubTest, TheBalancesBehindAnOpenWindowAreLive) {
    Quiet();
    services.prefs.SetInt(std::string(PrefsNames::COINS_AMOUNT), 37);
    StartGame();
    EXPECT_EQ(Balance("Coins"), "37");
    for (const char* window : {"Hero", "Weapons", "Shop"}) {
        SCOPED_TRACE(window);
        ASSERT_TRUE(TapAt("MenuCanvas", std::string("Safe/") + window));
        services.prefs.SetInt(std::string(PrefsNames::COINS_AMOUNT), 7);
        services.prefs.SetInt(std::string(PrefsNames::RUNES_AMOUNT), 3);
        Step(0.1f);
        EXPECT_EQ(Balance("Coins"), "7");
        EXPECT_EQ(Balance("Runes"), "3");
        engine::WindowStack::Instance()->CloseAll();
        Step();
        services.prefs.SetInt(std::string(PrefsNames::COINS_AMOUNT), 37);
    }
}

TEST_F(MenuHubTest, TheRunsFloatingMessagesShowOverTheMenuOnlyWhileItIsUp) {
    Quiet();
    StartGame();
    const game::LanguageHelper& texts = *game::LanguageHelper::Instance();
    EXPECT_FALSE(NoticeShown());

    game::InventoryHelper::OnFloatingMessage.Invoke(texts.flMessages.box_code_fail);
    EXPECT_TRUE(NoticeShown());
    EXPECT_EQ(NoticeText(), texts.flMessages.box_code_fail);

    game::QuestManager::OnFloatingMessage.Invoke(game::QuestManager::kQuestPassedText, "Ghost");
    EXPECT_EQ(NoticeText(), texts.flMessages.quest_passed + "Ghost");
    game::QuestManager::OnFloatingMessage.Invoke(game::QuestManager::kQuestStartedText, "Ghost");
    EXPECT_EQ(NoticeText(), texts.flMessages.quest_started + "Ghost");

    game::AdsHelper& ads = *game::AdsHelper::Instance();
    ASSERT_TRUE(ads.showFloatingMessage);
    ads.showFloatingMessage(texts.flMessages.shop_purchase_fail);
    EXPECT_EQ(NoticeText(), texts.flMessages.shop_purchase_fail);
    Step(3);  // real time: it floats away on its own
    EXPECT_FALSE(NoticeShown());

    // On the floor the menu is gone and hears nothing (a dangling handler would be caught here).
    ASSERT_NO_FATAL_FAILURE(PlayTheFirstFloor());
    game::InventoryHelper::OnFloatingMessage.Invoke("on the floor");
    game::QuestManager::OnFloatingMessage.Invoke(game::QuestManager::kQuestStartedText, "Ghost");
    if (ads.showFloatingMessage) {
        ads.showFloatingMessage("on the floor");
    }
    ASSERT_NO_FATAL_FAILURE(GoHome());
    EXPECT_FALSE(NoticeShown());
    game::InventoryHelper::OnFloatingMessage.Invoke("back home");
    EXPECT_EQ(NoticeText(), "back home");
}

}  // namespace
}  // namespace menutest
