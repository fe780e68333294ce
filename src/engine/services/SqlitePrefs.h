// The player's real preference store: one SQLite file in the save folder. Each write is its own
// committed transaction, so whatever the game was told is saved stays saved if the process dies
// the next instant.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/services/Prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePrefs final : public Prefs {
public:
    // Opens or creates the store. A damaged file (not a database, or failing the integrity check)
    // is never written over: it is renamed aside, together with its -wal and -shm companions, to
    // "<file>.damaged-<date>-<time>", and a fresh store is used; RecoveryMessage() then holds the
    // text to show the player. Throws StorageError when the file cannot be opened or created at
    // all (permissions, a folder in the way, a full disk).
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

    // Set only when a damaged store was found at start-up.
    const std::optional<std::string>& RecoveryMessage() const { return recoveryMessage; }
    const std::optional<std::filesystem::path>& KeptAsideFile() const { return keptAside; }
    std::optional<std::string> DamagedStoreKeptAs() const override {
        return keptAside ? std::optional<std::string>(keptAside->string()) : std::nullopt;
    }
    const std::filesystem::path& File() const { return file; }

    // The name a store gets in this folder unless main says otherwise.
    static constexpr const char* kFileName = "prefs.sqlite";

private:
    struct DatabaseCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    // Opening, in the order the constructor runs it.
    std::optional<std::string> TryOpen();
    void MoveAside(const std::string& reason);
    void Close();

    // Runs a prepared write to completion; failures are logged, never thrown into the frame.
    void RunWrite(sqlite3_stmt* statement, const std::string& key);
    // Leaves `select` on the key's row; false when the key is absent.
    bool Find(const std::string& key) const;

    std::filesystem::path file;
    std::unique_ptr<sqlite3, DatabaseCloser> db;
    Statement select;
    Statement upsert;
    Statement remove;
    std::optional<std::string> recoveryMessage;
    std::optional<std::filesystem::path> keptAside;
};

}  // namespace engine
