#include "engine/services/SqlitePrefs.h"

#include <sqlite3.h>

#include <ctime>
#include <limits>
#include <system_error>
#include <utility>

#include "engine/services/Errors.h"
#include "engine/services/Log.h"
#include "engine/services/Services.h"

namespace engine {
namespace {

constexpr int kSchemaVersion = 1;
constexpr int kBusyTimeoutMs = 2000;

// The value column has no declared type, so SQLite keeps each value exactly as it was bound and
// the column type tells an int from a string.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) "
    "WITHOUT ROWID";
constexpr const char* kSelect = "SELECT value FROM prefs WHERE key = ?1";
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
    "ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";

bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string Describe(sqlite3* db, int code) {
    std::string text = sqlite3_errstr(code);
    if (db != nullptr) {
        const std::string detail = sqlite3_errmsg(db);
        if (detail != text) {
            text += " (" + detail + ")";
        }
    }
    return text;
}

std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, const std::string& suffix) {
    return std::filesystem::path(path.string() + suffix);
}

// What went wrong while opening: damage means the file must be kept aside, anything else is a
// storage problem the player has to fix (and the file is left alone).
struct OpenFailure {
    bool damaged;
    std::string reason;
};

}  // namespace

void SqlitePrefs::DatabaseCloser::operator()(sqlite3* handle) const {
    sqlite3_close_v2(handle);
}

void SqlitePrefs::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqlitePrefs::SqlitePrefs(std::filesystem::path storeFile) : file(std::move(storeFile)) {
    const auto damage = TryOpen();
    if (!damage) {
        return;
    }
    MoveAside(*damage);
    if (const auto again = TryOpen()) {
        throw StorageError("cannot create a fresh preference store '" + file.string() +
                           "': " + *again);
    }
}

SqlitePrefs::~SqlitePrefs() {
    Close();
}

void SqlitePrefs::Close() {
    select.reset();
    upsert.reset();
    remove.reset();
    db.reset();
}

std::optional<std::string> SqlitePrefs::TryOpen() {
    sqlite3* raw = nullptr;
    const int openCode =
        sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db.reset(raw);
    const auto fail = [this](int code) {
        OpenFailure failure{IsDamage(code), Describe(db.get(), code)};
        Close();
        return failure;
    };
    try {
        if (openCode != SQLITE_OK) {
            throw fail(openCode);
        }
        sqlite3_extended_result_codes(db.get(), 1);
        sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
        // Until the file has passed the checks, closing must not fold the log into it or delete
        // the log: a damaged store is kept aside exactly as it was found.
        sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

        // The first statement is the first read of the file header: garbage shows up here.
        // WAL with synchronous=NORMAL keeps every commit once the call returns, even if the
        // process is killed; only a power cut can lose the last commits, never the file.
        const auto query = [&](const char* sql, auto&& onRow) {
            sqlite3_stmt* rawStatement = nullptr;
            int code = sqlite3_prepare_v2(db.get(), sql, -1, &rawStatement, nullptr);
            const Statement statement(rawStatement);
            if (code != SQLITE_OK) {
                throw fail(code);
            }
            while ((code = sqlite3_step(statement.get())) == SQLITE_ROW) {
                onRow(statement.get());
            }
            if (code != SQLITE_DONE) {
                throw fail(code);
            }
        };
        const auto text = [](sqlite3_stmt* statement) {
            const auto* chars = sqlite3_column_text(statement, 0);
            return chars != nullptr ? std::string(reinterpret_cast<const char*>(chars))
                                    : std::string();
        };

        std::string journal;
        query("PRAGMA journal_mode = WAL", [&](sqlite3_stmt* s) { journal = text(s); });
        if (journal != "wal") {
            throw OpenFailure{
                false, "the store cannot use a write-ahead log (journal mode '" + journal + "')"};
        }
        query("PRAGMA synchronous = NORMAL", [](sqlite3_stmt*) {});

        std::string problems;
        query("PRAGMA quick_check", [&](sqlite3_stmt* s) {
            const std::string line = text(s);
            if (line != "ok") {
                problems += (problems.empty() ? "" : "; ") + line;
            }
        });
        if (!problems.empty()) {
            Close();
            throw OpenFailure{true, "integrity check failed: " + problems};
        }

        int version = 0;
        query("PRAGMA user_version", [&](sqlite3_stmt* s) { version = sqlite3_column_int(s, 0); });
        if (version > kSchemaVersion) {
            Close();
            throw OpenFailure{false, "the store was written by a newer version of the game"};
        }
        query(kCreateTable, [](sqlite3_stmt*) {});
        if (version < kSchemaVersion) {
            query("PRAGMA user_version = 1", [](sqlite3_stmt*) {});
        }

        const auto prepare = [&](const char* sql, Statement& target) {
            sqlite3_stmt* rawStatement = nullptr;
            const int code = sqlite3_prepare_v3(db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT,
                                                &rawStatement, nullptr);
            target.reset(rawStatement);
            if (code != SQLITE_OK) {
                // A "prefs" table of another shape: not our store, so keep it aside like damage.
                throw OpenFailure{true, Describe(db.get(), code)};
            }
        };
        prepare(kSelect, select);
        prepare(kUpsert, upsert);
        prepare(kDelete, remove);
        sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    } catch (OpenFailure& failure) {
        Close();
        if (!failure.damaged) {
            throw StorageError("cannot open the preference store '" + file.string() +
                               "': " + failure.reason);
        }
        return failure.reason;
    }
    return std::nullopt;
}

void SqlitePrefs::MoveAside(const std::string& reason) {
    std::filesystem::path aside = WithSuffix(file, ".damaged-" + Timestamp());
    for (int n = 2; std::filesystem::exists(aside); ++n) {
        aside = WithSuffix(file, ".damaged-" + Timestamp() + "-" + std::to_string(n));
    }
    // The main file last, so a failure part-way leaves the store itself where it was.
    for (const char* suffix : {"-wal", "-shm", ""}) {
        const auto from = WithSuffix(file, suffix);
        std::error_code error;
        if (!std::filesystem::exists(from, error)) {
            continue;
        }
        std::filesystem::rename(from, WithSuffix(aside, suffix), error);
        if (error) {
            throw StorageError("the preference store '" + file.string() + "' is damaged (" +
                               reason + ") and cannot be moved aside: " + error.message());
        }
    }
    keptAside = aside;
    recoveryMessage = "Your saved progress could not be read (" + reason +
                      "). The damaged file was kept as '" + aside.string() +
                      "' and the game starts with fresh progress.";
    Services::Log().Error(*recoveryMessage);
}

bool SqlitePrefs::Find(const std::string& key) const {
    sqlite3_stmt* statement = select.get();
    sqlite3_reset(statement);
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const int code = sqlite3_step(statement);
    if (code == SQLITE_ROW) {
        return true;
    }
    if (code != SQLITE_DONE) {
        Services::Log().Error("cannot read '" + key + "' from '" + file.string() +
                              "': " + Describe(db.get(), code));
    }
    sqlite3_reset(statement);
    return false;
}

std::int32_t SqlitePrefs::GetInt(const std::string& key, std::int32_t defaultValue) const {
    if (!Find(key)) {
        return defaultValue;
    }
    std::int32_t result = defaultValue;
    if (sqlite3_column_type(select.get(), 0) == SQLITE_INTEGER) {
        const sqlite3_int64 value = sqlite3_column_int64(select.get(), 0);
        if (value >= std::numeric_limits<std::int32_t>::min() &&
            value <= std::numeric_limits<std::int32_t>::max()) {
            result = static_cast<std::int32_t>(value);
        }
    }
    sqlite3_reset(select.get());
    return result;
}

std::string SqlitePrefs::GetString(const std::string& key, const std::string& defaultValue) const {
    if (!Find(key)) {
        return defaultValue;
    }
    std::string result = defaultValue;
    if (sqlite3_column_type(select.get(), 0) == SQLITE_TEXT) {
        const auto* chars = static_cast<const char*>(sqlite3_column_blob(select.get(), 0));
        const int size = sqlite3_column_bytes(select.get(), 0);
        result.assign(chars != nullptr ? chars : "", static_cast<std::size_t>(size));
    }
    sqlite3_reset(select.get());
    return result;
}

bool SqlitePrefs::HasKey(const std::string& key) const {
    const bool found = Find(key);
    sqlite3_reset(select.get());
    return found;
}

void SqlitePrefs::SetInt(const std::string& key, std::int32_t value) {
    sqlite3_stmt* statement = upsert.get();
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int64(statement, 2, value);
    RunWrite(statement, key);
}

void SqlitePrefs::SetString(const std::string& key, const std::string& value) {
    sqlite3_stmt* statement = upsert.get();
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(statement, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    RunWrite(statement, key);
}

void SqlitePrefs::DeleteKey(const std::string& key) {
    sqlite3_stmt* statement = remove.get();
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    RunWrite(statement, key);
}

void SqlitePrefs::RunWrite(sqlite3_stmt* statement, const std::string& key) {
    // Outside an explicit transaction each statement commits on its own before step returns.
    const int code = sqlite3_step(statement);
    if (code != SQLITE_DONE) {
        Services::Log().Error("cannot save '" + key + "' to '" + file.string() +
                              "': " + Describe(db.get(), code));
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

}  // namespace engine
