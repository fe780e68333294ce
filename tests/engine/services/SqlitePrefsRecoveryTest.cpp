// What happens when the store file is damaged or cannot be written: damage is kept aside and the
// player told, other problems stop start-up with our error and leave the files alone.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <string>

#include "TempFolder.h"
#include "engine/services/Errors.h"
#include "engine/services/SaveFolder.h"
#include "engine/services/SqlitePrefs.h"
#include "engine/services/TestServices.h"

namespace engine {
namespace {

// A real store with enough rows to span many pages.
void WriteRealStore(const std::filesystem::path& file) {
    SqlitePrefs prefs(file);
    for (int i = 0; i < 2000; ++i) {
        prefs.SetString("Character_Upgraded_No_Runes" + std::to_string(i), std::string(200, 'x'));
    }
}

// A store as a killed game leaves it: its latest commits still in the -wal beside it.
void WriteStoreWithLog(const testing::TempFolder& folder, const std::filesystem::path& file) {
    const auto live = folder / "live" / file.filename();
    std::filesystem::create_directories(live.parent_path());
    SqlitePrefs prefs(live);
    WriteRealStore(live);
    prefs.Flush();
    prefs.SetInt("Coins Amount", 40);
    for (const char* suffix : {"", "-wal"}) {
        std::filesystem::copy_file(live.string() + suffix, file.string() + suffix);
    }
}

// Another program's database, in its own journal mode and version.
void WriteForeignDatabase(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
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
        {"a good store with a -wal of garbage",
         [](const testing::TempFolder& folder, const std::filesystem::path& file) {
             WriteStoreWithLog(folder, file);
             folder.Write(file.filename().string() + "-wal", std::string(5000, '\x5a'));
         }},
        {"a -wal whose magic number was zeroed",
         [](const testing::TempFolder& folder, const std::filesystem::path& file) {
             WriteStoreWithLog(folder, file);
             std::string log = testing::ReadBytes(file.string() + "-wal");
             log.replace(0, 4, 4, '\0');
             folder.Write(file.filename().string() + "-wal", log);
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
    EXPECT_EQ(testing::ReadBytes(file), original);
    EXPECT_FALSE(std::filesystem::exists(file.string() + "-wal"));
}

TEST(SqlitePrefsRecovery, ANumberBeyondThirtyTwoBitsReadsAsTheDefault) {
    TestServices services;
    testing::TempFolder folder;
    const auto file = folder / SqlitePrefs::kFileName;
    { SqlitePrefs prefs(file); }
    WriteForeignDatabase(file,
                         "INSERT INTO prefs VALUES ('Coins Amount', 4294967296);"
                         "INSERT INTO prefs VALUES ('Runes Amount', -2147483649);"
                         "INSERT INTO prefs VALUES ('Game Open Count', 2147483647);");
    const SqlitePrefs prefs(file);
    EXPECT_FALSE(prefs.RecoveryMessage());
    EXPECT_EQ(prefs.GetInt("Coins Amount", 5), 5);
    EXPECT_EQ(prefs.GetInt("Runes Amount", 6), 6);
    EXPECT_EQ(prefs.GetInt("Game Open Count", 0), 2147483647);
}

TEST(SqlitePrefsRecovery, EmptyFileIsAnEmptyStoreNotDamage) {
    TestServices services;
    testing::TempFolder folder;
    const auto file = folder.Write(SqlitePrefs::kFileName, "");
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
        EXPECT_NE(message.find("Not a directory"), std::string::npos) << message;
    }

    // The store's own path taken by a folder, or below a file: an error, never "damage".
    std::filesystem::create_directory(folder / "prefs.sqlite");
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
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos)
            << entry.path();
    }
}

}  // namespace
}  // namespace engine
