// The player's real preference store: one SQLite file in the save folder. Each write, or each
// batch of writes, is its own committed transaction, so whatever the game was told is saved stays
// saved if the process dies the next instant; Flush makes it survive a power cut as well.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/services/Prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePrefs final : public Prefs {
public:
    // Opens or creates the store. A damaged file (not a database, failing the integrity check, a
    // -wal that is not a log, or a database that is not this game's) is never written to: it is
    // renamed aside, together with its -wal and -shm companions, exactly as found, to
    // "<file>.damaged-<date>-<time>", and a fresh store is used; RecoveryMessage() then holds the
    // text to show the player. A file that can be read but not written is used from memory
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
    std::optional<std::vector<std::pair<std::string, Prefs::Value>>> Entries() const override;

    // Set only when a damaged store was found at start-up.
    const std::optional<std::string>& RecoveryMessage() const { return recoveryMessage; }
    const std::optional<std::filesystem::path>& KeptAsideFile() const { return keptAside; }
    const std::filesystem::path& File() const { return file; }
    // True once the file could not be written: from then on the run's progress is in memory.
    bool HeldInMemory() const { return inMemory; }

    // The name a store gets in this folder unless main says otherwise.
    static constexpr const char* kFileName = "prefs.sqlite";

protected:
    void BeginBatch() override;
    void EndBatch() override;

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
    std::optional<std::string> TryOpen();
    void MoveAside(const std::string& reason);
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
    // Leaves `select` on the key's row; false when the key is absent.
    bool Find(const std::string& key) const;

    std::filesystem::path file;
    std::unique_ptr<sqlite3, DatabaseCloser> db;
    Statement select;
    Statement upsert;
    Statement remove;
    std::optional<std::string> recoveryMessage;
    std::optional<std::filesystem::path> keptAside;
    std::vector<StoreNotice> notices;

    bool inMemory = false;
    std::map<std::string, std::optional<Value>, std::less<>> held;
    int batchDepth = 0;
    // The open batch's writes, to be held in memory if its commit fails.
    std::vector<Write> batchWrites;
    bool flushAfterBatch = false;
};

}  // namespace engine
