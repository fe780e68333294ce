// Opening the store: every check that can refuse a file runs before the first statement that
// writes, so a file that is refused is kept aside exactly as it was found.
#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <system_error>
#include <utility>

#include "engine/services/Errors.h"
#include "engine/services/Log.h"
#include "engine/services/Services.h"
#include "engine/services/SqlitePrefs.h"

namespace engine {
namespace {

constexpr int kSchemaVersion = 1;
constexpr int kBusyTimeoutMs = 2000;

// The value column has no declared type, so SQLite keeps each value exactly as it was bound and
// the column type tells an int from a string. SQLite keeps this text in its schema, which is how
// a store of ours is told from another program's database that happens to have a "prefs" table.
constexpr const char* kTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";
constexpr const char* kSelect = "SELECT value FROM prefs WHERE key = ?1";
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
    "ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";

bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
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

// A -wal that is there and not empty must begin with a header SQLite accepts; otherwise SQLite
// treats the log as empty and the next write starts it afresh.
std::optional<std::string> LogHeaderProblem(const std::filesystem::path& wal) {
    std::error_code error;
    const auto size = std::filesystem::file_size(wal, error);
    if (error || size == 0) {
        return std::nullopt;
    }
    std::array<unsigned char, 32> header{};
    std::ifstream stream(wal, std::ios::binary);
    stream.read(reinterpret_cast<char*>(header.data()), header.size());
    if (stream.gcount() != static_cast<std::streamsize>(header.size())) {
        return "the write-ahead log is cut short";
    }
    const auto word = [&](std::size_t at, bool bigEndian) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            const std::size_t byte = bigEndian ? at + i : at + 3 - i;
            value = (value << 8) | header[byte];
        }
        return value;
    };
    const std::uint32_t magic = word(0, true);
    if ((magic & ~1u) != 0x377f0682u || word(4, true) != 3007000u) {
        return "the write-ahead log is not a log SQLite can read";
    }
    // The header's checksum, over its first 24 bytes in the byte order the magic number names.
    const bool bigEndian = (magic & 1u) != 0;
    std::uint32_t s0 = 0;
    std::uint32_t s1 = 0;
    for (std::size_t at = 0; at < 24; at += 8) {
        s0 += word(at, bigEndian) + s1;
        s1 += word(at + 4, bigEndian) + s0;
    }
    if (s0 != word(24, true) || s1 != word(28, true)) {
        return "the write-ahead log's header is damaged";
    }
    return std::nullopt;
}

// What went wrong while opening: damage means the file must be kept aside, anything else is a
// storage problem the player has to fix (and the file is left alone).
struct OpenFailure {
    bool damaged;
    std::string reason;
    // The disk refused what reading needs to write (a full disk, a file size limit on the
    // log's index): the store may still be read without touching the disk.
    bool readable = false;
};

bool IsRefusedWrite(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_IOERR || primary == SQLITE_FULL || primary == SQLITE_READONLY ||
           primary == SQLITE_PERM;
}

}  // namespace

void SqlitePrefs::DatabaseCloser::operator()(sqlite3* handle) const {
    sqlite3_close_v2(handle);
}

void SqlitePrefs::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqlitePrefs::SqlitePrefs(std::filesystem::path storeFile) : file(std::move(storeFile)) {
    SetAsideTornLog();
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

void SqlitePrefs::SetAsideTornLog() {
    // A log whose header SQLite cannot read holds no commit SQLite would replay (a power cut
    // can leave one of zeros): the store itself is as it was last synced. The log is kept for
    // the record, with the index that describes it, and the store is read without it.
    const auto wal = WithSuffix(file, "-wal");
    const auto problem = LogHeaderProblem(wal);
    if (!problem) {
        return;
    }
    const std::filesystem::path aside = AsideName(file, "damaged");
    try {
        for (const char* suffix : {"-wal", "-shm"}) {
            MoveIfThere(WithSuffix(file, suffix), WithSuffix(aside, suffix));
        }
    } catch (const std::filesystem::filesystem_error& error) {
        // SQLite drops such a log by itself; only the record of it is lost.
        Services::Log().Warning("the write-ahead log '" + wal.string() + "' cannot be read (" +
                                *problem + ") nor moved aside: " + error.code().message());
        return;
    }
    logAside = aside;
    Services::Log().Warning("the write-ahead log '" + wal.string() + "' cannot be read (" +
                            *problem + "); it was kept as '" + aside.string() +
                            "-wal' and the store is read as it was last synced");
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

std::optional<std::string> SqlitePrefs::Exec(const char* sql) {
    char* message = nullptr;
    const int code = sqlite3_exec(db.get(), sql, nullptr, nullptr, &message);
    if (code == SQLITE_OK) {
        return std::nullopt;
    }
    std::string text = sqlite3_errstr(code);
    if (message != nullptr) {
        if (text != message) {
            text += std::string(" (") + message + ")";
        }
        sqlite3_free(message);
    }
    return text;
}

std::optional<std::string> SqlitePrefs::TryOpen(const std::optional<std::string>& readOnlyBecause) {
    const bool readOnly = readOnlyBecause.has_value();
    sqlite3* raw = nullptr;
    const int openCode = sqlite3_open_v2(
        file.c_str(), &raw,
        readOnly ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db.reset(raw);
    const auto fail = [this](int code) {
        OpenFailure failure{IsDamage(code), Describe(db.get(), code), IsRefusedWrite(code)};
        Close();
        return failure;
    };
    std::optional<std::string> unwritable = readOnlyBecause;
    try {
        if (openCode != SQLITE_OK) {
            throw fail(openCode);
        }
        sqlite3_extended_result_codes(db.get(), 1);
        sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
        // Until the file has passed the checks, closing must not fold the log into it or delete
        // the log: a refused store is kept aside exactly as it was found.
        sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        if (readOnly) {
            // With the lock held for the whole run the log's index is kept in memory instead of
            // in a -shm file beside the store, so reading writes nothing; and the connection
            // refuses every write.
            if (const auto failure =
                    Exec("PRAGMA locking_mode = EXCLUSIVE; PRAGMA query_only = 1")) {
                throw OpenFailure{false, *failure};
            }
        }

        const auto run = [&](const char* sql, auto&& onRow) {
            sqlite3_stmt* rawStatement = nullptr;
            int code = sqlite3_prepare_v2(db.get(), sql, -1, &rawStatement, nullptr);
            const Statement statement(rawStatement);
            if (code != SQLITE_OK) {
                return code;
            }
            while ((code = sqlite3_step(statement.get())) == SQLITE_ROW) {
                onRow(statement.get());
            }
            return code == SQLITE_DONE ? SQLITE_OK : code;
        };
        const auto query = [&](const char* sql, auto&& onRow) {
            if (const int code = run(sql, onRow); code != SQLITE_OK) {
                throw fail(code);
            }
        };
        const auto text = [](sqlite3_stmt* statement, int column) {
            const auto* chars = sqlite3_column_text(statement, column);
            return chars != nullptr ? std::string(reinterpret_cast<const char*>(chars))
                                    : std::string();
        };

        // Reading only, first: the first statement is the first read of the file header, where
        // garbage shows up.
        std::vector<std::string> objects;
        bool ours = false;
        query("SELECT type, name, sql FROM sqlite_schema", [&](sqlite3_stmt* s) {
            objects.push_back(text(s, 0) + " " + text(s, 1));
            ours = text(s, 0) == "table" && text(s, 1) == "prefs" && text(s, 2) == kTable;
        });
        std::string problems;
        query("PRAGMA quick_check", [&](sqlite3_stmt* s) {
            const std::string line = text(s, 0);
            if (line != "ok") {
                problems += (problems.empty() ? "" : "; ") + line;
            }
        });
        if (!problems.empty()) {
            throw OpenFailure{true, "integrity check failed: " + problems};
        }
        int version = 0;
        query("PRAGMA user_version", [&](sqlite3_stmt* s) { version = sqlite3_column_int(s, 0); });
        if (version > kSchemaVersion) {
            throw OpenFailure{false, "the store was written by a newer version of the game"};
        }
        const bool fresh = objects.empty();
        if (!fresh && !(ours && objects.size() == 1)) {
            std::string found;
            for (const std::string& object : objects) {
                found += (found.empty() ? "" : ", ") + object;
            }
            throw OpenFailure{true, "it is not this game's save (it holds " + found + ")"};
        }

        // Now the writes that make it our store. WAL with synchronous=NORMAL keeps every commit
        // once the call returns, even if the process is killed; Flush syncs it for power cuts.
        if (readOnly) {
            // Reported below: what made the store read-only.
        } else if (sqlite3_db_readonly(db.get(), "main") == 1) {
            unwritable =
                ::access(file.c_str(), W_OK) != 0 ? std::strerror(errno) : "the file is read-only";
        } else {
            std::string journal;
            if (const int code = run("PRAGMA journal_mode = WAL",
                                     [&](sqlite3_stmt* s) { journal = text(s, 0); });
                code != SQLITE_OK) {
                unwritable = Describe(db.get(), code);
            } else if (journal != "wal") {
                throw OpenFailure{false, "the store cannot use a write-ahead log (journal mode '" +
                                             journal + "')"};
            }
        }
        if (!unwritable) {
            query("PRAGMA synchronous = NORMAL", [](sqlite3_stmt*) {});
            if (fresh) {
                const std::string create =
                    std::string("BEGIN IMMEDIATE; ") + kTable + "; PRAGMA user_version = 1; COMMIT";
                unwritable = Exec(create.c_str());
                if (unwritable && sqlite3_get_autocommit(db.get()) == 0) {
                    Exec("ROLLBACK");
                }
                ours = !unwritable;
            } else if (version < kSchemaVersion) {
                unwritable = Exec("PRAGMA user_version = 1");
            }
        }

        if (ours) {
            const auto prepare = [&](const char* sql, Statement& target) {
                sqlite3_stmt* rawStatement = nullptr;
                const int code = sqlite3_prepare_v3(db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT,
                                                    &rawStatement, nullptr);
                target.reset(rawStatement);
                if (code != SQLITE_OK) {
                    throw fail(code);
                }
            };
            prepare(kSelect, select);
            prepare(kUpsert, upsert);
            prepare(kDelete, remove);
        }
        if (!unwritable) {
            sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        }
    } catch (OpenFailure& failure) {
        Close();
        if (failure.readable && !readOnly) {
            // Read it as it is and play on from memory.
            try {
                return TryOpen(failure.reason);
            } catch (const StorageError&) {
                failure.readable = false;
            }
        }
        if (readOnly && !failure.damaged) {
            throw StorageError("cannot open the preference store '" + file.string() +
                               "': " + *readOnlyBecause);
        }
        if (!failure.damaged) {
            throw StorageError("cannot open the preference store '" + file.string() +
                               "': " + failure.reason);
        }
        return failure.reason;
    }
    if (unwritable) {
        HoldInMemory(*unwritable);
    }
    return std::nullopt;
}

std::filesystem::path SqlitePrefs::AsideName(const std::filesystem::path& file,
                                             const std::string& label) {
    const std::string stem = "." + label + "-" + Timestamp();
    const auto taken = [&](const std::filesystem::path& candidate) {
        std::error_code error;
        for (const char* suffix : {"", "-wal", "-shm"}) {
            if (std::filesystem::exists(WithSuffix(candidate, suffix), error)) {
                return true;
            }
        }
        return false;
    };
    std::filesystem::path aside = WithSuffix(file, stem);
    for (int n = 2; taken(aside); ++n) {
        aside = WithSuffix(file, stem + "-" + std::to_string(n));
    }
    return aside;
}

void SqlitePrefs::MoveIfThere(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    if (std::filesystem::exists(from, error)) {
        std::filesystem::rename(from, to);
    }
}

std::filesystem::path SqlitePrefs::MoveStoreAside(const std::filesystem::path& file,
                                                  const std::string& label,
                                                  std::optional<std::filesystem::path> aside) {
    const std::filesystem::path to = aside ? *aside : AsideName(file, label);
    // The main file last, so a failure part-way leaves the store itself where it was.
    for (const char* suffix : {"-wal", "-shm", ""}) {
        try {
            MoveIfThere(WithSuffix(file, suffix), WithSuffix(to, suffix));
        } catch (const std::filesystem::filesystem_error& error) {
            throw StorageError("the preference store '" + file.string() +
                               "' cannot be moved aside: " + error.code().message());
        }
    }
    return to;
}

void SqlitePrefs::MoveAside(const std::string& reason) {
    std::filesystem::path aside;
    try {
        // Beside the log kept aside at opening, when there is one.
        aside = MoveStoreAside(file, "damaged", logAside);
    } catch (const StorageError& error) {
        throw StorageError("the preference store '" + file.string() + "' is damaged (" + reason +
                           ") and " + error.what());
    }
    keptAside = aside;
    recoveryMessage = "Your saved progress could not be read (" + reason +
                      "). The damaged file was kept as '" + aside.string() +
                      "' and the game starts with fresh progress.";
    notices.push_back({StoreNotice::Kind::Damaged, aside.string(), reason});
    Services::Log().Error(*recoveryMessage);
}

bool SqlitePrefs::StartOver() {
    if (inMemory || !batches.empty()) {
        return false;  // a store that cannot be written, or mid-action: nothing to start afresh
    }
    Exec("PRAGMA wal_checkpoint(TRUNCATE)");
    Close();
    std::filesystem::path aside = WithSuffix(file, ".before-start-over-" + Timestamp());
    for (int n = 2; std::filesystem::exists(aside); ++n) {
        aside = WithSuffix(file, ".before-start-over-" + Timestamp() + "-" + std::to_string(n));
    }
    // The main file last: a failure before it leaves the store where it was, and it is opened
    // again as it stands.
    std::error_code error;
    for (const char* suffix : {"-wal", "-shm", ""}) {
        const auto from = WithSuffix(file, suffix);
        if (std::filesystem::exists(from, error)) {
            std::filesystem::rename(from, WithSuffix(aside, suffix), error);
            if (error) {
                break;
            }
        }
    }
    if (error) {
        Services::Log().Error("cannot move the progress aside to start over: " + error.message());
    } else {
        keptAside = aside;
        Services::Log().Info("started over; the earlier progress is kept as '" + aside.string() +
                             "'");
    }
    if (const auto problem = TryOpen()) {
        throw StorageError("cannot open a fresh preference store '" + file.string() +
                           "': " + *problem);
    }
    return !error;
}

}  // namespace engine
