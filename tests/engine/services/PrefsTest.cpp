// The preference store's contract, checked on both stores; the SQLite store is also reopened to
// show each value comes back from the file with its kind.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/services/MemoryPrefs.h"
#include "engine/services/SqlitePrefs.h"
#include "engine/services/TestServices.h"

namespace engine {
namespace {

// Check passes this and kNoString as the defaults of its reads, so getting one back means the
// store had no value of that kind. No case may store either of them.
constexpr std::int32_t kNoInt = -424242;
const std::string kNoString = "<no string>";

// What the store must answer for one key after a case's writes.
struct Expect {
    std::string key;
    bool has;
    // The defaults here stand for a read that falls through: {"x", false} expects both defaults,
    // while {"Runes Amount", true, 2} expects the int 2 and no string.
    std::int32_t intRead = kNoInt;       // GetInt(key, kNoInt)
    std::string stringRead = kNoString;  // GetString(key, kNoString)
};

// The writes start on an empty store, and every expectation is read only after all of them have
// run.
struct Case {
    const char* name;
    std::function<void(Prefs&)> writes;
    std::vector<Expect> expects;
};

// If a store pasted this key into its SQL text, the quote would close the literal and the DELETE
// would run.
const std::string kInjection = "x'); DELETE FROM prefs; --";

std::vector<Case> Cases() {
    const auto max = std::numeric_limits<std::int32_t>::max();
    const auto min = std::numeric_limits<std::int32_t>::min();
    return {
        {"absent key reads the defaults", [](Prefs&) {}, {{"Coins Amount", false}}},
        {"int is not a string",
         [](Prefs& p) { p.SetInt("Coins Amount", 5); },
         {{"Coins Amount", true, 5, kNoString}}},
        {"string is not an int",
         [](Prefs& p) { p.SetString("Current Character", "Knight"); },
         {{"Current Character", true, kNoInt, "Knight"}}},
        {"empty string still makes the key present",
         [](Prefs& p) { p.SetString("SPELL_ITEM_Fireball", ""); },
         {{"SPELL_ITEM_Fireball", true, kNoInt, ""}}},
        {"overwrite keeps the last value",
         [](Prefs& p) {
             p.SetInt("Runes Amount", 1);
             p.SetInt("Runes Amount", 2);
         },
         {{"Runes Amount", true, 2}}},
        {"overwrite changes the kind; a whole number in a string reads as the number",
         [](Prefs& p) {
             // The last write decides the kind. "a" ends as the string "3" and answers both reads;
             // "b" ends as the int 4, so its string read gives the default. "Knight 3" is not a
             // number as a whole, but "-12.0" reads as -12 and keeps its text.
             p.SetInt("a", 3);
             p.SetString("a", "3");
             p.SetString("b", "4");
             p.SetInt("b", 4);
             p.SetString("c", "Knight 3");
             p.SetString("d", "-12.0");
         },
         {{"a", true, 3, "3"},
          {"b", true, 4, kNoString},
          {"c", true, kNoInt, "Knight 3"},
          {"d", true, -12, "-12.0"}}},
        {"delete clears one key only",
         [](Prefs& p) {
             p.SetString("Quest_Active_WarriorGhost", "Unlocked");
             p.SetInt("Coins Amount", 9);
             p.DeleteKey("Quest_Active_WarriorGhost");
             // Deleting an absent key must neither fail nor create it.
             p.DeleteKey("never written");
         },
         {{"Quest_Active_WarriorGhost", false},
          {"never written", false},
          {"Coins Amount", true, 9}}},
        {"int range ends",
         [=](Prefs& p) {
             p.SetInt("max", max);
             p.SetInt("min", min);
             // A stored 0 must stay distinct from an absent key, which would read as kNoInt.
             p.SetInt("zero", 0);
         },
         {{"max", true, max}, {"min", true, min}, {"zero", true, 0}}},
        {"keys are exact: case and spaces matter",
         [](Prefs& p) {
             // A store that folded case or trimmed spaces would let a later write replace this 1.
             p.SetInt("Coins Amount", 1);
             p.SetInt("coins amount", 2);
             p.SetInt("Coins Amount ", 3);
         },
         {{"Coins Amount", true, 1}, {"coins amount", true, 2}, {"Coins Amount ", true, 3}}},
        {"unicode keys and values",
         [](Prefs& p) {
             p.SetString("Имя героя 🗡", "Рыцарь ✓ 勇者");
             p.SetInt("монеты", 77);
         },
         {{"Имя героя 🗡", true, kNoInt, "Рыцарь ✓ 勇者"}, {"монеты", true, 77}}},
        {"quotes and semicolons are stored literally",
         [](Prefs& p) {
             // Written before the hostile key, so a DELETE run out of that key would take this row
             // with it.
             p.SetInt("keep", 1);
             p.SetString(kInjection, "it's \"quoted\"; DROP TABLE prefs;");
             p.SetInt("a\"b;c", 5);
         },
         {{kInjection, true, kNoInt, "it's \"quoted\"; DROP TABLE prefs;"},
          {"a\"b;c", true, 5},
          {"keep", true, 1},
          {"x", false}}},
    };
}

// Reads every key as both kinds, whichever was written, so a value that leaks into the wrong kind
// is caught too.
void Check(const Prefs& prefs, const Case& testCase) {
    for (const Expect& expect : testCase.expects) {
        SCOPED_TRACE("key '" + expect.key + "'");
        EXPECT_EQ(prefs.HasKey(expect.key), expect.has);
        EXPECT_EQ(prefs.GetInt(expect.key, kNoInt), expect.intRead);
        EXPECT_EQ(prefs.GetString(expect.key, kNoString), expect.stringRead);
    }
}

TEST(MemoryPrefs, Semantics) {
    for (const Case& testCase : Cases()) {
        SCOPED_TRACE(testCase.name);
        // Cases reuse keys such as "Coins Amount", so each needs a store of its own.
        MemoryPrefs prefs;
        testCase.writes(prefs);
        Check(prefs, testCase);
    }
}

TEST(SqlitePrefs, SemanticsAndReopen) {
    TestServices services;
    for (const Case& testCase : Cases()) {
        SCOPED_TRACE(testCase.name);
        testing::TempFolder folder;
        const auto file = folder / SqlitePrefs::kFileName;
        {
            // The inner scope destroys this store before the file is opened again, so the second
            // Check cannot be answered from its memory.
            SqlitePrefs prefs(file);
            testCase.writes(prefs);
            Check(prefs, testCase);
        }
        const SqlitePrefs reopened(file);
        EXPECT_FALSE(reopened.RecoveryMessage());
        Check(reopened, testCase);
    }
    // No case may log anything, not even the int read of "Knight 3", which quietly gives the
    // default.
    EXPECT_TRUE(services.log.Entries().empty());
}

}  // namespace
}  // namespace engine
