// The key-value store that holds all of the player's progress. Every write is kept the moment it
// is made; there is no save step.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// Something about the store the player must be told: their old progress was unreadable and kept
// aside, or what they do now cannot be saved and lives only until the game ends.
struct StoreNotice {
    enum class Kind { Damaged, Unwritable };
    Kind kind = Kind::Damaged;
    // Damaged: where the old file was kept. Unwritable: the store that cannot be written.
    std::string file;
    // For the log and the curious: what SQLite or the system said.
    std::string reason;
};

// A key holds either an integer or a string. Reading a key of the other kind, or a missing key,
// returns the default the caller names; no read fails, and a write that cannot reach the file
// is still read back for the rest of the run.
class Prefs {
public:
    virtual ~Prefs() = default;

    // Integers.
    virtual std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) const = 0;
    virtual void SetInt(const std::string& key, std::int32_t value) = 0;

    // Strings.
    virtual std::string GetString(const std::string& key,
                                  const std::string& defaultValue) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;

    // Presence, of either kind; deleting a missing key does nothing.
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;

    // The writes of one game action, grouped: they reach the file together or not at all, so a
    // kill between them cannot leave the keys disagreeing. Batches nest; the outermost one
    // commits when it closes.
    class Batch {
    public:
        explicit Batch(Prefs& prefs) : prefs(prefs) { prefs.BeginBatch(); }
        ~Batch() { prefs.EndBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Prefs& prefs;
    };

    // Makes everything written so far survive a power cut, at the cost of a disk sync: called at
    // the moments a player expects the game to have saved. Inside a batch it happens when the
    // outermost batch closes.
    virtual void Flush() {}

    // The store's trouble the player has not been told of yet, handed out once each: the notice
    // of start-up, then at most one more when a write first fails during play.
    virtual std::optional<StoreNotice> TakeNotice() { return std::nullopt; }

    // Every key with its value, in key order: what a recording keeps of the progress it starts
    // from. None from a store that cannot list its keys.
    using Value = std::variant<std::int32_t, std::string>;
    virtual std::optional<std::vector<std::pair<std::string, Value>>> Entries() const {
        return std::nullopt;
    }

    // Overloads that let callers leave the default out, as most reads of counts do.
    std::int32_t GetInt(const std::string& key) const { return GetInt(key, 0); }
    std::string GetString(const std::string& key) const { return GetString(key, std::string()); }

protected:
    virtual void BeginBatch() {}
    virtual void EndBatch() {}
};

}  // namespace engine
