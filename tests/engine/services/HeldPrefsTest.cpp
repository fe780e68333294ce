// A layer that holds some keys' writes until committed: reads see them at once, the store beneath
// only at the commit, in one batch; dropped, they never reach it; other keys pass straight on.
#include <gtest/gtest.h>

#include "engine/services/HeldPrefs.h"
#include "engine/services/MemoryPrefs.h"

namespace {

using engine::HeldPrefs;
using engine::MemoryPrefs;

bool HeldKey(const std::string& key) {
    return key != "Settings sound";
}

TEST(HeldPrefs, HeldWritesAreReadAtOnceAndReachTheStoreOnlyAtTheCommitInOneBatch) {
    MemoryPrefs below;
    below.SetInt("Coins Amount", 10);
    below.SetString("SPELL_ITEM_Fireball", "");
    {
        HeldPrefs held(below, HeldKey);
        held.SetInt("Coins Amount", 25);
        held.DeleteKey("SPELL_ITEM_Fireball");
        held.SetString("CHOSEN_SPELL_0_Fireball", "");
        held.SetInt("Settings sound", 0);  // passes straight on
        EXPECT_EQ(held.GetInt("Coins Amount", 0), 25);
        EXPECT_FALSE(held.HasKey("SPELL_ITEM_Fireball"));
        EXPECT_TRUE(held.HasKey("CHOSEN_SPELL_0_Fireball"));
        EXPECT_EQ(held.GetString("Coins Amount", "none"), "none");  // a held int is no string
        EXPECT_EQ(below.GetInt("Coins Amount", 0), 10);
        EXPECT_TRUE(below.HasKey("SPELL_ITEM_Fireball"));
        EXPECT_FALSE(below.HasKey("CHOSEN_SPELL_0_Fireball"));
        EXPECT_EQ(below.GetInt("Settings sound", 1), 0);

        const int commits = below.Commits();
        held.Commit();
        EXPECT_EQ(below.Commits(), commits + 1);
        EXPECT_EQ(below.GetInt("Coins Amount", 0), 25);
        EXPECT_FALSE(below.HasKey("SPELL_ITEM_Fireball"));
        EXPECT_TRUE(below.HasKey("CHOSEN_SPELL_0_Fireball"));
        EXPECT_EQ(held.Held(), 0u);
    }

    // Dropped: the store is as it was.
    {
        HeldPrefs held(below, HeldKey);
        held.SetInt("Coins Amount", 99);
        held.SetString("Dungeon_1", "Unlocked");
    }
    EXPECT_EQ(below.GetInt("Coins Amount", 0), 25);
    EXPECT_FALSE(below.HasKey("Dungeon_1"));
}

TEST(HeldPrefs, ABatchOfPassingWritesIsOneBatchOfTheStoreBeneath) {
    MemoryPrefs below;
    HeldPrefs held(below, HeldKey);
    const int commits = below.Commits();
    {
        const engine::Prefs::Batch batch(held);
        held.SetInt("Settings sound", 0);
        held.SetInt("Settings sound", 1);
    }
    EXPECT_EQ(below.Commits(), commits + 1);
}

}  // namespace
