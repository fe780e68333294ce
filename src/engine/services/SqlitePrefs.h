// The player's real preference store: one SQLite file in the save folder. Each write, or each
// batch of writes, is its own committed transaction, so whatever the game was told is saved stays
// saved if the process dies the next instant; Flush makes it survive a power cut as well.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/services/Prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePrefs final : public Prefs {
public:
    // Opens or creates the store. A damaged file (not a database, failing the integrity check,
    // or a database that is not this game's) is never written to: it is renamed aside,
    // together with its -wal and -shm companions, exactly as found, to
    // "<file>.damaged-<date>-<time>", and a fresh store is used; RecoveryMessage() then holds the
    // text to show the player. A -wal whose header cannot be read (torn by a power cut) holds
    // nothing SQLite could replay: it alone is kept aside, logged, and the store is read as it
    // was last synced. A file that can be read but not written is used from memory
    // (reads see every write until the game ends) and reported through TakeNotice. Throws
    // StorageError when the file cannot be opened or created at all (a folder in the way, a
    // store of a newer game).
    explicit SqlitePrefs(std::filesystem::path file);
    ~SqlitePrefs() override;
    SqlitePrefs(const SqlitePrefs&) = delete;
    SqlitePrefs& operator=(const SqlitePrefs&) = delete;

    using Prefs::GetInt;
    using Prefs::GetString;

    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) const override;
    void SetInt(const std::string& key, std::int32_t value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void Flush() override;
    std::optional<StoreNotice> TakeNotice() override;
    // The store is closed, renamed with its -wal and -shm to "<file>.before-start-over-<date>-
    // <time>", and a fresh one opened in its place.
    bool StartOver() override;

    // Set only when a damaged store was found at start-up.
    const std::optional<std::string>& RecoveryMessage() const { return recoveryMessage; }
    const std::optional<std::filesystem::path>& KeptAsideFile() const { return keptAside; }
    const std::filesystem::path& File() const { return file; }
    // True once the file could not be written: from then on the run's progress is in memory.
    bool HeldInMemory() const { return inMemory; }

    // Renames a store that is not open, with its -wal and -shm, to `aside`, by default
    // "<file>.<label>-<date>-<time>" (numbered when taken), the main file last; returns the new
    // name of the main file. Throws StorageError when a file cannot be moved.
    static std::filesystem::path MoveStoreAside(const std::filesystem::path& file,
                                                const std::string& label,
                                                std::optional<std::filesystem::path> aside = {});

    // The name a store gets in this folder unless main says otherwise.
    static constexpr const char* kFileName = "prefs.sqlite";

protected:
    void BeginBatch() override;
    void EndBatch(bool keep) override;

private:
    struct DatabaseCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;
    using Value = std::variant<std::int32_t, std::string>;
    // One write as the game asked for it; no value deletes the key.
    struct Write {
        std::string key;
        std::optional<Value> value;
    };

    // Opening, in the order the constructor runs it (SqlitePrefsOpen.cpp).
    void SetAsideTornLog();
    // Read-only, with the reason it must be, when the disk refused what opening writes.
    std::optional<std::string> TryOpen(const std::optional<std::string>& readOnlyBecause = {});
    void MoveAside(const std::string& reason);
    // A free name for a store moved aside, for all three of its files.
    static std::filesystem::path AsideName(const std::filesystem::path& file,
                                           const std::string& label);
    // Throws std::filesystem::filesystem_error when `from` is there and cannot be moved.
    static void MoveIfThere(const std::filesystem::path& from, const std::filesystem::path& to);
    void Close();
    // Runs a statement without results; on failure returns what SQLite said.
    std::optional<std::string> Exec(const char* sql);

    // Writing: to the file while it takes writes, to memory once it has refused one.
    void Apply(Write write);
    std::optional<std::string> RunWrite(sqlite3_stmt* statement);
    // SQLite's text for `code`, with the connection's own message when it says more.
    static std::string Describe(sqlite3* db, int code);
    void HoldInMemory(const std::string& reason);
    // The value written this run and held in memory, when the key was: no value = deleted.
    const std::optional<Value>* Held(const std::string& key) const;
    // The integer a row's value stands for, if it stands for one in the int range; `unusable`
    // tells a number the game cannot use (to be logged) from a string of the other kind.
    static std::optional<std::int32_t> StoredInt(sqlite3_stmt* row, bool& unusable);
    void ReportUnreadable(const std::string& key, sqlite3_stmt* row) const;
    // Leaves `select` on the key's row; false when the key is absent.
    bool Find(const std::string& key) const;

    std::filesystem::path file;
    std::unique_ptr<sqlite3, DatabaseCloser> db;
    Statement select;
    Statement upsert;
    Statement remove;
    std::optional<std::string> recoveryMessage;
    std::optional<std::filesystem::path> keptAside;
    // Where a torn log was kept at opening: a damaged store found next goes beside it.
    std::optional<std::filesystem::path> logAside;
    std::vector<StoreNotice> notices;

    using HeldValues = std::map<std::string, std::optional<Value>, std::less<>>;
    // One open batch, outermost first: where its writes begin in `batchWrites`, and what was
    // held in memory as it began, so that a batch taken back can put both back.
    struct BatchStart {
        std::size_t writes;
        HeldValues held;
    };

    bool inMemory = false;
    HeldValues held;
    // Keys whose saved value could not be read as asked, logged once each.
    mutable std::set<std::string, std::less<>> unreadable;
    std::vector<BatchStart> batches;
    // The open batches' writes, to be held in memory if their commit fails.
    std::vector<Write> batchWrites;
    bool flushAfterBatch = false;
};

}  // namespace engine
