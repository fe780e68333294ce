// Writes that cannot reach the file, batches of writes that land whole, and syncing at save
// points, on real files.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "NeedsProcesses.h"
#include "TempFolder.h"
#include "engine/services/MemoryPrefs.h"
#include "engine/services/SqlitePrefs.h"
#include "engine/services/TestServices.h"

namespace engine {
namespace {

// Runs `check` in a child process set up by `prepare` (a lower user, a file size limit) and
// returns what the child found wrong, empty when nothing; the child's limits end with it.
std::string InChild(const std::function<bool()>& prepare,
                    const std::function<std::string()>& check) {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        std::string problems;
        try {
            problems = prepare() ? check() : "the child could not be set up";
        } catch (const std::exception& error) {
            problems = std::string("threw: ") + error.what();
        }
        const ssize_t written = write(fds[1], problems.data(), problems.size());
        _exit(written == static_cast<ssize_t>(problems.size()) ? 0 : 1);
    }
    close(fds[1]);
    std::string problems;
    char buffer[256];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) {
        problems.append(buffer, static_cast<std::size_t>(n));
    }
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    return problems;
}

// Collects what does not hold, for checks made where gtest cannot report them.
struct Problems {
    std::string text;
    void Expect(bool holds, const std::string& what) {
        if (!holds) {
            text += what + "\n";
        }
    }
};

// What a run on a store that takes no writes must still give: reads that match the writes, one
// notice naming the store, and a file left exactly as it was.
std::string PlayOnUnwritable(const std::filesystem::path& file) {
    Problems p;
    TestServices services;
    SqlitePrefs prefs(file);
    p.Expect(prefs.HeldInMemory(), "not held in memory");
    const auto notice = prefs.TakeNotice();
    p.Expect(notice && notice->kind == StoreNotice::Kind::Unwritable && notice->file == file,
             "no notice naming the store");
    p.Expect(!prefs.TakeNotice(), "a second notice");
    p.Expect(services.log.Contains(LogLevel::Error, file.string()), "nothing in the log");
    p.Expect(prefs.GetInt("Coins Amount", 0) == 7, "the saved coins are not read");
    prefs.SetInt("Coins Amount", 9);
    prefs.SetString("Device language", "en_US");
    {
        Prefs::Batch batch(prefs);
        prefs.DeleteKey("Quest_Active_WarriorGhost");
        prefs.SetString("Quest_Passed_WarriorGhost", "Unlocked");
    }
    try {
        Prefs::Batch batch(prefs);
        prefs.SetInt("Coins Amount", 500);
        throw std::runtime_error("the action failed");
    } catch (const std::runtime_error&) {
    }
    prefs.Flush();
    p.Expect(prefs.GetInt("Coins Amount", 0) == 9, "a write is not read back");
    p.Expect(prefs.GetString("Device language", "") == "en_US", "a string is not read back");
    prefs.SetString("Game Open Count", "12");
    p.Expect(prefs.GetInt("Game Open Count", 0) == 12, "a number in a string is not read");
    p.Expect(!prefs.HasKey("Quest_Active_WarriorGhost"), "a deleted key is still there");
    p.Expect(prefs.HasKey("Quest_Passed_WarriorGhost"), "a batch's write is lost");
    p.Expect(!prefs.TakeNotice(), "a notice for each write");
    return p.text;
}

TEST(SqlitePrefsUnwritable, PlayGoesOnFromMemoryAndTheFileIsLeftAlone) {
    TestServices services;
    testing::TempFolder folder;
    const auto file = folder / SqlitePrefs::kFileName;
    {
        SqlitePrefs prefs(file);
        prefs.SetInt("Coins Amount", 7);
        prefs.SetString("Quest_Active_WarriorGhost", "Unlocked");
    }
    const std::string original = testing::ReadBytes(file);
    // Root writes through mode 444, so as root the store belongs to another user instead: the
    // game runs as "nobody" in a folder it may write, on a file it may only read.
    const bool root = geteuid() == 0;
    if (root) {
        std::filesystem::permissions(folder.Path(), std::filesystem::perms::all);
    } else {
        std::filesystem::permissions(file, std::filesystem::perms::owner_read |
                                               std::filesystem::perms::group_read |
                                               std::filesystem::perms::others_read);
    }
    const auto asPlayer = [root] { return !root || (setgid(65534) == 0 && setuid(65534) == 0); };
    EXPECT_EQ(InChild(asPlayer, [&] { return PlayOnUnwritable(file); }), "");
    EXPECT_EQ(testing::ReadBytes(file), original);
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
    const SqlitePrefs reopened(file);
    EXPECT_EQ(reopened.GetInt("Coins Amount", 0), 7);
    EXPECT_TRUE(reopened.HasKey("Quest_Active_WarriorGhost"));
}

// A nearly full disk at start (here: no file may grow past 4 KiB, which stops the log's index
// SQLite makes before the first read): the saved progress is read as it is and play goes on
// from memory, without a byte written.
TEST(SqlitePrefsUnwritable, AStoreThatCannotGrowAtStartIsReadAndPlayedFromMemory) {
    for (const bool inLog : {false, true}) {
        SCOPED_TRACE(inLog ? "the last commits still in the log of a killed game" : "synced");
        TestServices services;
        testing::TempFolder folder;
        const auto file = folder / SqlitePrefs::kFileName;
        {
            const auto live = inLog ? folder / "live" / SqlitePrefs::kFileName : file;
            std::filesystem::create_directories(live.parent_path());
            SqlitePrefs prefs(live);
            prefs.SetInt("Coins Amount", 7);
            prefs.SetString("Quest_Active_WarriorGhost", "Unlocked");
            if (inLog) {
                for (const char* suffix : {"", "-wal"}) {
                    std::filesystem::copy_file(live.string() + suffix, file.string() + suffix);
                }
            }
        }
        ASSERT_FALSE(std::filesystem::exists(file.string() + "-shm"));
        ASSERT_EQ(std::filesystem::exists(file.string() + "-wal"), inLog);
        const std::string original = testing::ReadBytes(file);
        const auto nearlyFull = [] {
            const rlimit small{4096, RLIM_INFINITY};
            return signal(SIGXFSZ, SIG_IGN) != SIG_ERR && setrlimit(RLIMIT_FSIZE, &small) == 0;
        };
        EXPECT_EQ(InChild(nearlyFull, [&] { return PlayOnUnwritable(file); }), "");
        EXPECT_EQ(testing::ReadBytes(file), original);
        const SqlitePrefs reopened(file);
        EXPECT_EQ(reopened.GetInt("Coins Amount", 0), 7);
    }
}

// The disk fills during play (here: the file may grow no more): the failing action is kept whole
// in memory, the player is told once, and the file keeps whole actions only.
TEST(SqlitePrefsUnwritable, FirstFailedWriteInPlayIsToldOnceAndNothingIsLost) {
    TORCHDEEP_NEEDS_PROCESSES();
    TestServices services;
    testing::TempFolder folder;
    const auto file = folder / SqlitePrefs::kFileName;
    const auto check = [&] {
        Problems p;
        TestServices childServices;
        SqlitePrefs prefs(file);
        prefs.SetInt("Coins Amount", 1);
        p.Expect(!prefs.TakeNotice(), "a notice before anything failed");
        const rlimit limit{static_cast<rlim_t>(std::filesystem::file_size(file.string() + "-wal")),
                           RLIM_INFINITY};
        p.Expect(setrlimit(RLIMIT_FSIZE, &limit) == 0, "no file size limit");
        {
            Prefs::Batch batch(prefs);
            prefs.SetInt("Runes Amount", 5);
            prefs.SetInt("INVENTORY_ITEM_Rune", 5);
        }
        p.Expect(prefs.HeldInMemory(), "not held in memory after a failed commit");
        const auto notice = prefs.TakeNotice();
        p.Expect(notice && notice->kind == StoreNotice::Kind::Unwritable, "no notice");
        p.Expect(childServices.log.Contains(LogLevel::Error, "cannot be written"), "no log line");
        prefs.SetInt("Coins Amount", 3);
        p.Expect(!prefs.TakeNotice(), "a second notice");
        p.Expect(
            prefs.GetInt("Runes Amount", 0) == 5 && prefs.GetInt("INVENTORY_ITEM_Rune", 0) == 5,
            "the failed batch is not read back");
        p.Expect(prefs.GetInt("Coins Amount", 0) == 3, "a later write is not read back");
        return p.text;
    };
    EXPECT_EQ(InChild([] { return signal(SIGXFSZ, SIG_IGN) != SIG_ERR; }, check), "");
    const SqlitePrefs reopened(file);
    EXPECT_EQ(reopened.GetInt("Coins Amount", 0), 1);
    EXPECT_FALSE(reopened.HasKey("Runes Amount"));
    EXPECT_FALSE(reopened.HasKey("INVENTORY_ITEM_Rune"));
}

// A full disk at the very first start: the store cannot even be created, and the language chosen
// at start must still be read back.
TEST(SqlitePrefsUnwritable, AStoreThatCannotBeCreatedPlaysFromMemory) {
    TestServices services;
    testing::TempFolder folder;
    const auto file = folder / SqlitePrefs::kFileName;
    const auto check = [&] {
        Problems p;
        TestServices childServices;
        SqlitePrefs prefs(file);
        p.Expect(prefs.HeldInMemory(), "not held in memory");
        const auto notice = prefs.TakeNotice();
        p.Expect(notice && notice->kind == StoreNotice::Kind::Unwritable, "no notice");
        prefs.SetString("Device language", "ru_RU");
        p.Expect(prefs.GetString("Device language", "") == "ru_RU", "the language is lost");
        p.Expect(!prefs.HasKey("Coins Amount"), "a key out of nowhere");
        return p.text;
    };
    const auto diskFull = [] {
        const rlimit none{0, RLIM_INFINITY};
        return signal(SIGXFSZ, SIG_IGN) != SIG_ERR && setrlimit(RLIMIT_FSIZE, &none) == 0;
    };
    EXPECT_EQ(InChild(diskFull, check), "");
}

TEST(PrefsBatch, NestedBatchesCommitOnceWhenTheOutermostCloses) {
    TestServices services;
    testing::TempFolder folder;
    const auto file = folder / SqlitePrefs::kFileName;
    SqlitePrefs prefs(file);
    const SqlitePrefs other(file);  // another connection sees only what was committed
    MemoryPrefs memory;
    const auto committed = [&](Prefs* store, const std::string& key) {
        return store == &memory ? memory.Commits() > 0 && memory.HasKey(key) : other.HasKey(key);
    };
    for (Prefs* store : {static_cast<Prefs*>(&prefs), static_cast<Prefs*>(&memory)}) {
        {
            Prefs::Batch outer(*store);
            store->SetInt("Coins Amount", 10);
            {
                Prefs::Batch inner(*store);
                store->SetInt("Weapon_Upgrade_Level_Sword", 2);
                store->DeleteKey("Weapon_Open_Bow");
            }
            EXPECT_EQ(store->GetInt("Weapon_Upgrade_Level_Sword", 0), 2);  // its own, at once
            EXPECT_FALSE(committed(store, "Coins Amount"));
            EXPECT_FALSE(committed(store, "Weapon_Upgrade_Level_Sword"));
            store->Flush();
        }
        EXPECT_TRUE(committed(store, "Coins Amount"));
        EXPECT_TRUE(committed(store, "Weapon_Upgrade_Level_Sword"));
        { Prefs::Batch empty(*store); }
        store->SetInt("Runes Amount", 1);
        EXPECT_TRUE(committed(store, "Runes Amount"));
    }
    EXPECT_EQ(memory.Commits(), 2);
    EXPECT_EQ(memory.Flushes(), 1);
    EXPECT_TRUE(services.log.Entries().empty());
}

// An action that throws half-way (the daily reward calls out to the loot code inside its batch)
// leaves nothing of itself, in memory or in the file; an outer batch that catches an inner one's
// exception keeps and commits its own writes.
TEST(PrefsBatch, ABatchLeftByAnExceptionTakesBackItsOwnWrites) {
    TestServices services;
    testing::TempFolder folder;
    const auto file = folder / SqlitePrefs::kFileName;
    SqlitePrefs prefs(file);
    MemoryPrefs memory;
    struct Failed {};
    for (Prefs* store : {static_cast<Prefs*>(&prefs), static_cast<Prefs*>(&memory)}) {
        SCOPED_TRACE(store == &memory ? "memory" : "sqlite");
        store->SetInt("Coins Amount", 10);
        store->SetString("DRS Reward Claimed", "0");
        EXPECT_THROW(
            {
                Prefs::Batch batch(*store);
                store->SetInt("Coins Amount", 110);
                store->DeleteKey("DRS Reward Claimed");
                throw Failed{};
            },
            Failed);
        EXPECT_EQ(store->GetInt("Coins Amount", 0), 10);
        EXPECT_TRUE(store->HasKey("DRS Reward Claimed"));

        EXPECT_THROW(
            {
                Prefs::Batch outer(*store);
                store->SetInt("Runes Amount", 3);
                Prefs::Batch inner(*store);
                store->SetInt("INVENTORY_ITEM_Rune", 3);
                throw Failed{};
            },
            Failed);
        EXPECT_FALSE(store->HasKey("Runes Amount"));
        EXPECT_FALSE(store->HasKey("INVENTORY_ITEM_Rune"));

        {
            Prefs::Batch outer(*store);
            store->SetInt("DRS_Day", 5);
            try {
                Prefs::Batch inner(*store);
                store->SetInt("DRS_Day", 6);
                store->SetInt("DRS Last Claimed Item", 1);
                throw Failed{};
            } catch (const Failed&) {
            }
            EXPECT_EQ(store->GetInt("DRS_Day", 0), 5);
            EXPECT_FALSE(store->HasKey("DRS Last Claimed Item"));
            store->SetInt("DRS_YEAR", 2027);
        }
        EXPECT_EQ(store->GetInt("DRS_Day", 0), 5);
        EXPECT_EQ(store->GetInt("DRS_YEAR", 0), 2027);
        EXPECT_FALSE(store->HasKey("DRS Last Claimed Item"));
    }
    // Two plain writes and the last batch reached the file; the batches taken back did not.
    EXPECT_EQ(memory.Commits(), 3);
    const SqlitePrefs reopened(file);
    EXPECT_EQ(reopened.GetInt("Coins Amount", 0), 10);
    EXPECT_FALSE(reopened.HasKey("Runes Amount"));
    EXPECT_EQ(reopened.GetInt("DRS_Day", 0), 5);
    EXPECT_EQ(reopened.GetInt("DRS_YEAR", 0), 2027);
    EXPECT_FALSE(reopened.HasKey("DRS Last Claimed Item"));
    EXPECT_TRUE(services.log.Entries().empty());
}

// What a power cut keeps is what was synced; a flush folds the log into the file and syncs it, so
// the file alone, without its -wal, then holds every write.
TEST(SqlitePrefsFlush, TheFileAloneHoldsEveryWriteAfterAFlush) {
    TestServices services;
    testing::TempFolder folder;
    const auto file = folder / SqlitePrefs::kFileName;
    SqlitePrefs prefs(file);
    const auto fileAlone = [&](const std::string& name) {
        const auto copy = folder / name / SqlitePrefs::kFileName;
        std::filesystem::create_directories(copy.parent_path());
        std::filesystem::copy_file(file, copy);
        return copy;
    };
    prefs.SetInt("Coins Amount", 25);
    {
        Prefs::Batch batch(prefs);
        prefs.SetInt("Currnet level", 3);
        prefs.Flush();  // waits for the batch
        EXPECT_FALSE(SqlitePrefs(fileAlone("inside")).HasKey("Coins Amount"));
    }
    const SqlitePrefs afterBatch(fileAlone("after"));
    EXPECT_EQ(afterBatch.GetInt("Coins Amount", 0), 25);
    EXPECT_EQ(afterBatch.GetInt("Currnet level", 0), 3);
    prefs.SetInt("Coins Amount", 26);
    prefs.Flush();
    EXPECT_EQ(SqlitePrefs(fileAlone("again")).GetInt("Coins Amount", 0), 26);
    EXPECT_TRUE(services.log.Entries().empty());
}

}  // namespace
}  // namespace engine
