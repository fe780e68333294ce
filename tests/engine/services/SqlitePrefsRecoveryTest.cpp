// What happens when the store file is damaged or cannot be written: damage is kept aside and the
// player told, other problems stop start-up with our error and leave the files alone.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/services/Errors.h"
#include "engine/services/SaveFolder.h"
#include "engine/services/SqlitePrefs.h"
#include "engine/services/TestServices.h"

namespace engine {
namespace {

// A real store with enough rows to span many pages.
void WriteRealStore(const std::filesystem::path& file) {
    // Rows 0 to 1999 with 200 bytes each come to 400000 bytes of values, so half the file is still
    // far more than its first page. Row 0 is the key the damage test later looks for.
    SqlitePrefs prefs(file);
    for (int i = 0; i < 2000; ++i) {
        prefs.SetString("Character_Upgraded_No_Runes" + std::to_string(i), std::string(200, 'x'));
    }
}

// A store as a killed game leaves it: its latest commits still in the -wal beside it.
void WriteStoreWithLog(const testing::TempFolder& folder, const std::filesystem::path& file) {
    const auto live = folder / "live" / file.filename();
    std::filesystem::create_directories(live.parent_path());
    // This connection must stay open until the copies are made: SQLite folds the log into the file
    // and deletes it when the last connection closes, and there would be no -wal to copy.
    SqlitePrefs prefs(live);
    WriteRealStore(live);
    prefs.Flush();
    // Comes after the flush, so the 40 coins are in the log only, while the 2000 rows are already
    // in the file.
    prefs.SetInt("Coins Amount", 40);
    for (const char* suffix : {"", "-wal"}) {
        std::filesystem::copy_file(live.string() + suffix, file.string() + suffix);
    }
}

// Another program's database, in its own journal mode and version.
void WriteForeignDatabase(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    // sqlite3_open creates a missing file but opens an existing store as it is, which the 32-bit
    // test uses to add its rows.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

struct Damage {
    const char* name;
    std::function<void(const testing::TempFolder&, const std::filesystem::path&)> make;
};

TEST(SqlitePrefsRecovery, DamagedStoreIsKeptAsideAndAFreshOneUsed) {
    const Damage damages[] = {
        {"garbage bytes",
         [](const testing::TempFolder& folder, const std::filesystem::path& file) {
             std::string garbage;
             for (int i = 0; i < 8192; ++i) {
                 garbage += static_cast<char>((i * 7919) % 251);
             }
             folder.Write(file.filename(), garbage);
             folder.Write(file.filename().string() + "-wal", "not a log either");
         }},
        {"truncated to half",
         [](const testing::TempFolder&, const std::filesystem::path& file) {
             WriteRealStore(file);
             std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
         }},
        {"truncated inside the first page",
         [](const testing::TempFolder&, const std::filesystem::path& file) {
             WriteRealStore(file);
             std::filesystem::resize_file(file, 1000);
         }},
        {"another program's database with a prefs table",
         [](const testing::TempFolder&, const std::filesystem::path& file) {
             WriteForeignDatabase(file,
                                  "CREATE TABLE prefs (key TEXT, value INTEGER, owner TEXT);"
                                  "INSERT INTO prefs VALUES ('Character_Upgraded_No_Runes0', 1, "
                                  "'someone');");
         }},
        {"our table beside tables of another program",
         [](const testing::TempFolder&, const std::filesystem::path& file) {
             WriteForeignDatabase(file,
                                  "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT "
                                  "NULL) WITHOUT ROWID; CREATE TABLE notes (text);"
                                  "INSERT INTO prefs VALUES ('Character_Upgraded_No_Runes0', 1);");
         }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        TestServices services;
        testing::TempFolder folder;
        const auto file = folder / SqlitePrefs::kFileName;
        damage.make(folder, file);
        const std::string original = testing::ReadBytes(file);
        const bool hadWal = std::filesystem::exists(file.string() + "-wal");
        const std::string originalWal = hadWal ? testing::ReadBytes(file.string() + "-wal") : "";

        std::filesystem::path aside;
        {
            SqlitePrefs prefs(file);
            ASSERT_TRUE(prefs.RecoveryMessage());
            ASSERT_TRUE(prefs.KeptAsideFile());
            aside = *prefs.KeptAsideFile();
            EXPECT_NE(prefs.RecoveryMessage()->find(aside.string()), std::string::npos)
                << *prefs.RecoveryMessage();
            EXPECT_TRUE(services.log.Contains(LogLevel::Error, aside.string()));
            EXPECT_EQ(aside.parent_path(), folder.Path());
            EXPECT_NE(aside.filename().string().find("prefs.sqlite.damaged-"), std::string::npos);

            EXPECT_FALSE(prefs.HasKey("Character_Upgraded_No_Runes0"));
            prefs.SetInt("Coins Amount", 12);
        }
        EXPECT_EQ(testing::ReadBytes(aside), original);
        if (hadWal) {
            EXPECT_EQ(testing::ReadBytes(aside.string() + "-wal"), originalWal);
        }
        const SqlitePrefs reopened(file);
        EXPECT_FALSE(reopened.RecoveryMessage());
        EXPECT_EQ(reopened.GetInt("Coins Amount", 0), 12);
    }
}

// A log whose header cannot be read (a power cut on some file systems leaves 32 zero bytes)
// holds no commit SQLite could replay: the store is read as it was last synced, not thrown away,
// and the log is kept aside for the record.
TEST(SqlitePrefsRecovery, ATornLogIsKeptAsideAndTheStoreReadAsSynced) {
    struct Torn {
        const char* name;
        std::function<std::string(const std::string& log)> tear;
    };
    const Torn torn[] = {
        {"32 zero bytes", [](const std::string&) { return std::string(32, '\0'); }},
        {"cut inside its header", [](const std::string& log) { return log.substr(0, 20); }},
        {"garbage", [](const std::string&) { return std::string(5000, '\x5a'); }},
        {"its magic number zeroed",
         [](const std::string& log) { return std::string(4, '\0') + log.substr(4); }},
        {"its header's checksum broken",
         [](const std::string& log) {
             std::string bad = log;
             bad[24] = static_cast<char>(bad[24] ^ 0x40);
             return bad;
         }},
    };
    for (const Torn& t : torn) {
        SCOPED_TRACE(t.name);
        TestServices services;
        testing::TempFolder folder;
        const auto file = folder / SqlitePrefs::kFileName;
        WriteStoreWithLog(folder, file);
        const auto wal = std::filesystem::path(file.string() + "-wal");
        const std::string log = t.tear(testing::ReadBytes(wal));
        folder.Write(wal.filename(), log);
        {
            SqlitePrefs prefs(file);
            EXPECT_FALSE(prefs.RecoveryMessage());
            EXPECT_FALSE(prefs.TakeNotice());
            EXPECT_FALSE(prefs.HeldInMemory());
            EXPECT_EQ(prefs.GetString("Character_Upgraded_No_Runes1999", ""),
                      std::string(200, 'x'));
            EXPECT_TRUE(services.log.Contains(LogLevel::Warning, "write-ahead log"));
            prefs.SetInt("Coins Amount", 41);
        }
        std::vector<std::filesystem::path> kept;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("prefs.sqlite.damaged-") && name.ends_with("-wal")) {
                kept.push_back(entry.path());
            }
        }
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(testing::ReadBytes(kept[0]), log);
        EXPECT_FALSE(
            std::filesystem::exists(kept[0].string().substr(0, kept[0].string().size() - 4)))
            << "the store itself was moved";
        const SqlitePrefs reopened(file);
        EXPECT_EQ(reopened.GetInt("Coins Amount", 0), 41);
        EXPECT_TRUE(reopened.HasKey("Character_Upgraded_No_Runes0"));
    }
}

// What a store holds that this game cannot read is left exactly where and as it is.
// Starting over keeps the old progress whole beside the fresh store, its latest commits too.
TEST(SqlitePrefsRecovery, StartingOverKeepsTheOldStoreAsideAndGoesOnFresh) {
    testing::TempFolder folder;
    const auto file = folder / "prefs.sqlite";
    TestServices services;
    std::filesystem::path aside;
    {
        SqlitePrefs prefs(file);
        prefs.SetInt("Coins Amount", 40);
        prefs.SetString("Current Character", "Knight");
        ASSERT_TRUE(prefs.StartOver());
        ASSERT_TRUE(prefs.KeptAsideFile());
        aside = *prefs.KeptAsideFile();
        EXPECT_NE(aside.filename().string().find("prefs.sqlite.before-start-over-"),
                  std::string::npos);
        EXPECT_FALSE(prefs.HasKey("Coins Amount"));
        EXPECT_FALSE(prefs.HasKey("Current Character"));
        prefs.SetInt("Coins Amount", 5);
        ASSERT_TRUE(prefs.StartOver());  // twice in a second: a second name, nothing overwritten
        EXPECT_NE(*prefs.KeptAsideFile(), aside);
        prefs.SetInt("Coins Amount", 7);
    }
    EXPECT_EQ(SqlitePrefs(file).GetInt("Coins Amount", 0), 7);
    const SqlitePrefs old(aside);
    EXPECT_EQ(old.GetInt("Coins Amount", 0), 40);
    EXPECT_EQ(old.GetString("Current Character", ""), "Knight");
}

// What a store holds that this game cannot read is left exactly where and as it is.
TEST(SqlitePrefsRecovery, AStoreOfANewerGameIsRefusedAndLeftAlone) {
    TestServices services;
    testing::TempFolder folder;
    const auto file = folder / SqlitePrefs::kFileName;
    WriteForeignDatabase(file,
                         "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) "
                         "WITHOUT ROWID; INSERT INTO prefs VALUES ('Coins Amount', 7);"
                         "PRAGMA user_version = 2;");
    const std::string original = testing::ReadBytes(file);
    EXPECT_THROW(SqlitePrefs{file}, StorageError);
    // Equal bytes also rule out a switch to write-ahead logging, since SQLite records that mode in
    // the file header.
    EXPECT_EQ(testing::ReadBytes(file), original);
    EXPECT_FALSE(std::filesystem::exists(file.string() + "-wal"));
}

// A value put in the file by hand or by another program: a whole number in the int range is read
// as that number whatever its SQLite type; a number the game cannot use reads as the default and
// is logged; a word is a string, read as an int like any string.
TEST(SqlitePrefsRecovery, AnOddlyTypedValueIsReadAsItsNumberOrTheDefault) {
    struct Case {
        const char* stored;  // SQL literal
        std::int32_t read;   // with a default of -7
        bool logged;
    };
    const Case cases[] = {
        {"2147483647", 2147483647, false},
        {"4294967296", -7, true},
        {"-2147483649", -7, true},
        {"12.0", 12, false},
        {"12.5", -7, true},
        {"1e12", -7, true},
        {"'5000'", 5000, false},
        {"'-3'", -3, false},
        {"'12.0'", 12, false},
        {"'12abc'", -7, true},
        {"'1e400'", -7, true},
        {"x'3500'", -7, true},
        {"'Unlocked'", -7, false},
        {"''", -7, false},
    };
    TestServices services;
    testing::TempFolder folder;
    const auto file = folder / SqlitePrefs::kFileName;
    { SqlitePrefs prefs(file); }
    std::string sql;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        sql += "INSERT INTO prefs VALUES ('INVENTORY_ITEM_" + std::to_string(i) + "', " +
               cases[i].stored + ");";
    }
    WriteForeignDatabase(file, sql.c_str());
    const SqlitePrefs prefs(file);
    EXPECT_FALSE(prefs.RecoveryMessage());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].stored);
        const std::string key = "INVENTORY_ITEM_" + std::to_string(i);
        EXPECT_EQ(prefs.GetInt(key, -7), cases[i].read);
        EXPECT_EQ(services.log.Contains(LogLevel::Warning, "'" + key + "'"), cases[i].logged);
    }
}

TEST(SqlitePrefsRecovery, EmptyFileIsAnEmptyStoreNotDamage) {
    TestServices services;
    testing::TempFolder folder;
    const auto file = folder.Write(SqlitePrefs::kFileName, "");
    // Stays open during the count, since a clean close would remove the -wal and -shm. To SQLite a
    // file of zero bytes is a valid empty database.
    const SqlitePrefs prefs(file);
    EXPECT_FALSE(prefs.RecoveryMessage());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                            std::filesystem::directory_iterator()),
              3);  // the store with its -wal and -shm, nothing kept aside
}

TEST(SqlitePrefsRecovery, UnusableLocationsGiveOurErrorAndTouchNothing) {
    TestServices services;
    testing::TempFolder folder;
    const auto blocker = folder.Write("blocker", "a regular file where a folder should be");

    // A save folder below a regular file cannot be created.
    try {
        SaveFolder saves(blocker / "torchdeep");
        FAIL() << "no error for " << saves.Path();
    } catch (const StorageError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find((blocker / "torchdeep").string()), std::string::npos) << message;
        // The system's own reason has to reach the message, beside the path that failed.
        EXPECT_NE(message.find("Not a directory"), std::string::npos) << message;
    }

    // The store's own path taken by a folder, or below a file: an error, never "damage".
    std::filesystem::create_directory(folder / "prefs.sqlite");
    // The first path is itself a folder, the second has a regular file as its parent; neither can
    // be opened, and that must not be taken for damaged content.
    for (const auto& file : {folder / "prefs.sqlite", blocker / "prefs.sqlite"}) {
        SCOPED_TRACE(file.string());
        try {
            SqlitePrefs prefs(file);
            FAIL() << "no error";
        } catch (const StorageError& error) {
            EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos)
                << error.what();
        }
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder / "prefs.sqlite"));
    EXPECT_EQ(testing::ReadBytes(blocker), "a regular file where a folder should be");
    // Looks through the names to show that neither failure moved anything aside.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos)
            << entry.path();
    }
}

}  // namespace
}  // namespace engine
