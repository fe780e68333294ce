// Reading and writing the store, grouping writes into batches, and holding the run's progress in
// memory once the file stops taking writes.
#include "engine/services/SqlitePrefs.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/services/Log.h"
#include "engine/services/Services.h"

namespace engine {
namespace {}  // namespace

// The general text for the code comes first, and the connection's own message is added only when
// it says more, so the same words are not shown twice. That message describes the connection's
// latest call, so this must run before another call replaces it.
std::string SqlitePrefs::Describe(sqlite3* db, int code) {
    std::string text = sqlite3_errstr(code);
    if (db != nullptr) {
        const std::string detail = sqlite3_errmsg(db);
        if (detail != text) {
            text += " (" + detail + ")";
        }
    }
    return text;
}

std::optional<StoreNotice> SqlitePrefs::TakeNotice() {
    if (notices.empty()) {
        return std::nullopt;
    }
    StoreNotice notice = std::move(notices.front());
    notices.erase(notices.begin());
    return notice;
}

// There are two kinds of nothing here. A null pointer means memory has no say and the file must be
// asked; a pointer to an empty optional means the key was deleted in memory, and the file's older
// value must not show through.
const std::optional<SqlitePrefs::Value>* SqlitePrefs::Held(const std::string& key) const {
    const auto found = held.find(key);
    return found != held.end() ? &found->second : nullptr;
}

// On true the statement stands on the found row, so the caller reads column 0 and then resets it.
// On false it is already reset. A failed read is logged and then looks like a missing key.
bool SqlitePrefs::Find(const std::string& key) const {
    sqlite3_stmt* statement = select.get();
    if (statement == nullptr) {
        return false;  // a store that could not even be given its table holds nothing
    }
    // SQLite refuses to bind to a statement that is still part-way through its rows.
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
    if (const auto* value = Held(key)) {
        if (!*value) {
            return defaultValue;
        }
        if (const auto* number = std::get_if<std::int32_t>(&**value)) {
            return *number;
        }
        const TextNumber number = ReadTextNumber(std::get<std::string>(**value));
        return number.kind == TextNumber::Kind::Number ? number.value : defaultValue;
    }
    if (!Find(key)) {
        return defaultValue;
    }
    bool unusable = false;
    const auto number = StoredInt(select.get(), unusable);
    if (!number && unusable) {
        // Must come before the reset below, because it reads the text from the current row.
        ReportUnreadable(key, select.get());
    }
    sqlite3_reset(select.get());
    return number.value_or(defaultValue);
}

// The flag is meaningful only when no number comes back, since it starts out true and stays so for
// a good integer. For example, a stored 3000000000 is above 2147483647, so it gives no number and
// leaves the flag true.
std::optional<std::int32_t> SqlitePrefs::StoredInt(sqlite3_stmt* row, bool& unusable) {
    // A hand-edited or foreign store may hold a count as a real or as text; a whole number in
    // the int range is still that number.
    unusable = true;
    switch (sqlite3_column_type(row, 0)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 value = sqlite3_column_int64(row, 0);
            if (value >= std::numeric_limits<std::int32_t>::min() &&
                value <= std::numeric_limits<std::int32_t>::max()) {
                return static_cast<std::int32_t>(value);
            }
            return std::nullopt;
        }
        case SQLITE_FLOAT:
            return WholeNumber(sqlite3_column_double(row, 0));
        case SQLITE_TEXT: {
            const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
            const TextNumber number = ReadTextNumber(chars != nullptr ? chars : "");
            unusable = number.kind == TextNumber::Kind::Unusable;
            if (number.kind == TextNumber::Kind::Number) {
                return number.value;
            }
            return std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

void SqlitePrefs::ReportUnreadable(const std::string& key, sqlite3_stmt* row) const {
    // Once a key: the game reads some keys every frame.
    if (!unreadable.insert(key).second) {
        return;
    }
    const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    std::string shown = chars != nullptr ? chars : "";
    if (shown.size() > 40) {
        shown = shown.substr(0, 40) + "...";
    }
    Services::Log().Warning("the saved value of '" + key + "' in '" + file.string() + "' ('" +
                            shown + "') is not a number the game can use; it reads as the default");
}

std::string SqlitePrefs::GetString(const std::string& key, const std::string& defaultValue) const {
    if (const auto* value = Held(key)) {
        // A number held in memory is not turned into text; it gives the default, just as a
        // non-text column does below.
        const auto* text = *value ? std::get_if<std::string>(&**value) : nullptr;
        return text != nullptr ? *text : defaultValue;
    }
    if (!Find(key)) {
        return defaultValue;
    }
    std::string result = defaultValue;
    if (sqlite3_column_type(select.get(), 0) == SQLITE_TEXT) {
        const auto* chars = static_cast<const char*>(sqlite3_column_blob(select.get(), 0));
        const int size = sqlite3_column_bytes(select.get(), 0);
        // Copies by length, so text with a zero byte inside survives, and does so before the reset
        // makes the pointer invalid.
        result.assign(chars != nullptr ? chars : "", static_cast<std::size_t>(size));
    }
    sqlite3_reset(select.get());
    return result;
}

bool SqlitePrefs::HasKey(const std::string& key) const {
    if (const auto* value = Held(key)) {
        return value->has_value();
    }
    const bool found = Find(key);
    sqlite3_reset(select.get());
    return found;
}

void SqlitePrefs::SetInt(const std::string& key, std::int32_t value) {
    Apply({key, Value(value)});
}

void SqlitePrefs::SetString(const std::string& key, const std::string& value) {
    Apply({key, Value(value)});
}

// A write without a value is a deletion. In memory it stays as an empty entry that hides whatever
// the file still has.
void SqlitePrefs::DeleteKey(const std::string& key) {
    Apply({key, std::nullopt});
}

void SqlitePrefs::Apply(Write write) {
    if (inMemory) {
        held[write.key] = std::move(write.value);
        return;
    }
    sqlite3_stmt* statement = write.value ? upsert.get() : remove.get();
    const std::string& key = write.key;
    // SQLITE_STATIC means SQLite keeps the pointer and makes no copy. The strings belong to the
    // write, which must stay unmoved until RunWrite has cleared the bindings.
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (write.value) {
        if (const auto* number = std::get_if<std::int32_t>(&*write.value)) {
            sqlite3_bind_int64(statement, 2, *number);
        } else {
            const std::string& text = std::get<std::string>(*write.value);
            sqlite3_bind_text(statement, 2, text.data(), static_cast<int>(text.size()),
                              SQLITE_STATIC);
        }
    }
    const auto failure = RunWrite(statement);
    // Built before the write is moved below, because the key is a reference into it.
    const std::string what = failure ? "cannot save '" + key + "': " + *failure : std::string();
    // Inside a batch each write is remembered in case the file fails later. Outside one, a
    // successful write is already committed, and only a failed one is kept, for HoldInMemory to
    // pick up.
    if (!batches.empty() || failure) {
        batchWrites.push_back(std::move(write));
    }
    if (failure) {
        HoldInMemory(what);
    }
}

std::optional<std::string> SqlitePrefs::RunWrite(sqlite3_stmt* statement) {
    // Outside a batch each statement commits on its own before step returns.
    const int code = sqlite3_step(statement);
    std::optional<std::string> failure;
    if (code != SQLITE_DONE) {
        // Described before the reset and the clearing, while the connection's message still
        // belongs to this step.
        failure = Describe(db.get(), code);
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return failure;
}

void SqlitePrefs::HoldInMemory(const std::string& reason) {
    // A batch that failed part-way is undone in the file and kept whole in memory, so the file
    // still holds whole actions only.
    if (db && sqlite3_get_autocommit(db.get()) == 0) {
        Exec("ROLLBACK");
    }
    // What each open batch found as it began now includes the writes made before it, since
    // those live in memory from here on.
    for (BatchStart& batch : batches) {
        // Say the outer batch wrote A, then an inner one began with a count of 1 and its write of
        // B failed. A is copied into the inner snapshot, so taking back the inner batch drops B
        // and keeps A. The count becomes 0 because the list it refers to is emptied below.
        for (std::size_t i = 0; i < batch.writes; ++i) {
            batch.held[batchWrites[i].key] = batchWrites[i].value;
        }
        batch.writes = 0;
    }
    // Goes in the order of writing, so the last write to a key wins.
    for (Write& write : batchWrites) {
        held[write.key] = std::move(write.value);
    }
    batchWrites.clear();
    if (inMemory) {
        return;
    }
    inMemory = true;
    notices.push_back({StoreNotice::Kind::Unwritable, file.string(), reason});
    Services::Log().Error("the preference store '" + file.string() + "' cannot be written (" +
                          reason + "); this run's progress is kept in memory only");
}

void SqlitePrefs::BeginBatch() {
    const bool outermost = batches.empty();
    // Recorded even in memory mode, so that every EndBatch finds its partner, and before the SQL
    // runs, so that HoldInMemory sees this batch if the start fails.
    batches.push_back({batchWrites.size(), held});
    if (inMemory) {
        return;
    }
    // An inner batch is a savepoint, so that it can be taken back alone.
    if (const auto failure = Exec(outermost ? "BEGIN IMMEDIATE" : "SAVEPOINT batch")) {
        HoldInMemory("cannot start a transaction: " + *failure);
    }
}

void SqlitePrefs::EndBatch(bool keep) {
    if (batches.empty()) {
        return;
    }
    BatchStart start = std::move(batches.back());
    // Removed first, so that a failure below adjusts only the snapshots of batches that are still
    // open.
    batches.pop_back();
    const bool outermost = batches.empty();
    const bool inTransaction = !inMemory && db && sqlite3_get_autocommit(db.get()) == 0;
    if (!keep) {
        held = std::move(start.held);
        // With a start count of 2 and five writes remembered, the first two stay. Trimming comes
        // before the undo, so if that fails HoldInMemory carries over only the writes that
        // survive.
        batchWrites.resize(std::min(start.writes, batchWrites.size()));
        if (inTransaction) {
            // ROLLBACK TO leaves the savepoint open, so a RELEASE must follow. Nested savepoints
            // can share one name because SQLite picks the most recent.
            const char* undo = outermost ? "ROLLBACK" : "ROLLBACK TO batch; RELEASE batch";
            if (const auto failure = Exec(undo)) {
                HoldInMemory("cannot take back a batch: " + *failure);
            }
        }
    } else if (inTransaction) {
        // Releasing an inner batch only merges it into the outer one. Its writes stay in the list,
        // so a failed outer COMMIT can still move them to memory.
        if (const auto failure = Exec(outermost ? "COMMIT" : "RELEASE batch")) {
            HoldInMemory("cannot commit: " + *failure);
        }
    }
    if (!outermost) {
        return;
    }
    batchWrites.clear();
    if (flushAfterBatch) {
        flushAfterBatch = false;
        Flush();
    }
}

void SqlitePrefs::Flush() {
    // A checkpoint cannot run inside this connection's own write transaction, so the request waits
    // for the outermost EndBatch, which honours it whether the batch was kept or not.
    if (!batches.empty()) {
        flushAfterBatch = true;
        return;
    }
    if (inMemory || !db) {
        return;
    }
    // A checkpoint syncs the log before it copies it into the file and syncs the file after, so
    // every commit so far is on the disk when it returns.
    int logFrames = 0;
    int copied = 0;
    const int code = sqlite3_wal_checkpoint_v2(db.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE,
                                               &logFrames, &copied);
    // A passive checkpoint does not wait for other users of the file and may copy only part of the
    // log while returning SQLITE_OK. With 12 frames in the log and 9 copied, for instance, the
    // counts differ and the warning is logged.
    if (code != SQLITE_OK || copied != logFrames) {
        Services::Log().Warning("cannot sync the preference store '" + file.string() +
                                "': " + Describe(db.get(), code));
    }
}

}  // namespace engine
