/*
 * Exercises the inventory helper's counting rules against the preference store of the test
 * services. The fixture loads a scene holding a money manager and a helper that knows three item
 * kinds. Tests seed counts straight into the store, under INVENTORY_ITEM_ plus the asset name, or
 * go through the helper's add and remove calls, then compare the stored number with the helper's
 * own answer. The services and the item data must exist before the scene loads, because the load
 * is what builds the helper.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/services/TestServices.h"
#include "game/inventory/InventoryHelper.h"
#include "game/inventory/InventoryItemData.h"
#include "game/progression/MoneyManager.h"

namespace {

using game::InventoryHelper;
using game::InventoryItemName;

game::InventoryItemData Item(InventoryItemName name, const std::string& asset) {
    game::InventoryItemData item;
    item.assetName = asset;
    item.itemName = name;
    return item;
}

class InventoryHelperTest : public ::testing::Test {
protected:
    InventoryHelperTest() {
        world.Scenes().Register(3, "Persistent", [this](engine::Scene& s) {
            auto& object = s.CreateObject("inventory");
            object.AddComponent<game::MoneyManager>();
            // The helper gets plain pointers to the fixture's own items. The scroll stands first
            // on purpose: the test of unknown names expects them to land on it.
            object.AddComponent<InventoryHelper>().inventoryItems = {&scroll, &herbs, &rune};
        });
        world.Scenes().LoadScene(3);
    }
    InventoryHelper& Inventory() { return *InventoryHelper::Instance(); }
    // Keeps a missing key apart from a stored 0, which GetItemCountByName reports alike as 0.
    std::optional<int> Stored(const std::string& item) const {
        const std::string key = "INVENTORY_ITEM_" + item;
        if (!services.prefs.HasKey(key)) {
            return std::nullopt;
        }
        return services.prefs.GetInt(key, -999);
    }

    // Members are destroyed in reverse order, so the world and its helper go before the services
    // and the items they point to. Keep the items and services declared above the world.
    game::InventoryItemData scroll = Item(InventoryItemName::CommonScroll, "CommonScroll");
    game::InventoryItemData herbs = Item(InventoryItemName::HealHerbs, "HealHerbs");
    game::InventoryItemData rune = Item(InventoryItemName::Rune, "Rune");
    engine::TestServices services;
    engine::World world;
};

TEST_F(InventoryHelperTest, AddedRunesGoToTheBalanceAndItsMirroredCount) {
    // Balance and mirrored count start equal at 3, so adding 5 has to bring both to 8.
    services.prefs.SetInt("Runes Amount", 3);
    services.prefs.SetInt("INVENTORY_ITEM_Rune", 3);
    Inventory().AddNewInventoryItem("Rune", 5);
    EXPECT_EQ(services.prefs.GetInt("Runes Amount", 0), 8);
    EXPECT_EQ(Stored("Rune"), 8);

    // Removing runes is a plain count change; the balance stays.
    Inventory().RemoveInventoryItem("Rune", 2);
    EXPECT_EQ(services.prefs.GetInt("Runes Amount", 0), 8);
    EXPECT_EQ(Inventory().GetItemCountByName("Rune"), 6);
}

TEST_F(InventoryHelperTest, RemovingNeverStoresBelowZero) {
    struct Case {
        std::optional<int> before;
        int removed;
        std::optional<int> after;
    };
    // Taking 2 from 1 stops at 0 instead of -1, and taking from a kind that has no key must not
    // create one.
    const Case cases[] = {
        {5, 2, 3}, {1, 2, 0}, {3, 3, 0}, {0, 1, 0}, {std::nullopt, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        // Clears what the previous case stored, so that a case without a starting count really
        // begins with no key.
        services.prefs.DeleteKey("INVENTORY_ITEM_HealHerbs");
        if (c.before) {
            services.prefs.SetInt("INVENTORY_ITEM_HealHerbs", *c.before);
        }
        Inventory().RemoveInventoryItem("HealHerbs", c.removed);
        EXPECT_EQ(Stored("HealHerbs"), c.after) << c.before.value_or(-1) << " - " << c.removed;
    }
}

TEST_F(InventoryHelperTest, CountsAddUpUnderTheKindsKey) {
    Inventory().AddNewInventoryItem("HealHerbs", 2);
    Inventory().AddNewInventoryItem("HealHerbs", 3);
    EXPECT_EQ(Stored("HealHerbs"), 5);
    EXPECT_EQ(Inventory().GetItemCountByName("HealHerbs"), 5);
    EXPECT_EQ(Inventory().GetItemCountByName("CommonScroll"), 0);
    EXPECT_EQ(Stored("CommonScroll"), std::nullopt);  // counting writes nothing
}

TEST_F(InventoryHelperTest, ACountAtTheTopOfTheRangeStaysThere) {
    // One below the largest int: a plain sum with 5 would overflow, so the count has to stop at
    // 2147483647.
    services.prefs.SetInt("INVENTORY_ITEM_HealHerbs", 2147483646);
    Inventory().AddNewInventoryItem("HealHerbs", 5);
    EXPECT_EQ(Stored("HealHerbs"), 2147483647);
}

// A count stored below 0 (hand-edited, damaged) reads as none: it is not listed, not spent and
// an item found counts from 0.
TEST_F(InventoryHelperTest, ACountStoredBelowZeroReadsAsNone) {
    services.prefs.SetInt("INVENTORY_ITEM_HealHerbs", -3);
    EXPECT_EQ(Inventory().GetItemCountByName("HealHerbs"), 0);
    Inventory().RefreshInventoryItemsList();
    EXPECT_TRUE(Inventory().availableItemsList.empty());
    // Adding to the raw -3 would give -1; counting from 0 gives 2.
    Inventory().AddNewInventoryItem("HealHerbs", 2);
    EXPECT_EQ(Stored("HealHerbs"), 2);
}

TEST_F(InventoryHelperTest, ANameNoKindHasActsOnTheFirstKind) {
    EXPECT_EQ(Inventory().GetNeededDataByName("HealHerbs"), &herbs);
    EXPECT_EQ(Inventory().GetNeededDataByName("Dragon egg"), &scroll);
    EXPECT_EQ(Inventory().GetNeededDataByName("healherbs"), &scroll);  // names are exact

    Inventory().AddNewInventoryItem("Dragon egg", 4);
    EXPECT_EQ(Stored("CommonScroll"), 4);
    EXPECT_EQ(Inventory().GetItemCountByName("Dragon egg"), 4);
    Inventory().RemoveInventoryItem("Dragon egg", 1);
    EXPECT_EQ(Stored("CommonScroll"), 3);
}

TEST_F(InventoryHelperTest, ListedItemsAreThoseWithACountInDisplayOrder) {
    services.prefs.SetInt("INVENTORY_ITEM_Rune", 2);
    services.prefs.SetInt("INVENTORY_ITEM_HealHerbs", 1);
    services.prefs.SetInt("INVENTORY_ITEM_CommonScroll", 4);
    // Herbs go from 1 to a stored 0, so the key still exists but the kind must drop out of the
    // list.
    Inventory().RemoveInventoryItem("HealHerbs", 2);
    Inventory().RefreshInventoryItemsList();

    const auto& listed = Inventory().availableItemsList;
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].itemData, &scroll);
    EXPECT_EQ(listed[0].count, 4);
    EXPECT_EQ(listed[1].itemData, &rune);
    EXPECT_EQ(listed[1].count, 2);
}

TEST_F(InventoryHelperTest, AnOpenWindowHearsOfEveryCountChange) {
    int rebuilt = 0;
    // The count change is announced only while inventoryShowed is set: the first add passes
    // unheard, and the later add and remove make 2.
    engine::Subscription<> window(Inventory().OnShownItemsChanged, [&] { ++rebuilt; });
    Inventory().AddNewInventoryItem("HealHerbs", 1);
    EXPECT_EQ(rebuilt, 0);

    Inventory().inventoryShowed = true;
    Inventory().AddNewInventoryItem("HealHerbs", 1);
    Inventory().RemoveInventoryItem("HealHerbs", 1);
    EXPECT_EQ(rebuilt, 2);
}

TEST_F(InventoryHelperTest, TheFirstInventoryStaysTheInstance) {
    InventoryHelper* first = InventoryHelper::Instance();
    // A second helper is built by another scene's load; the one that came first must stay the
    // instance.
    world.Scenes().Register(4, "Second", [](engine::Scene& s) {
        s.CreateObject("inventory").AddComponent<InventoryHelper>();
    });
    world.Scenes().LoadScene(4);
    EXPECT_EQ(InventoryHelper::Instance(), first);
}

}  // namespace
