// The key-value store that holds all of the player's progress. Every write is kept the moment it
// is made; there is no save step.
#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>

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

// A key holds either an integer or a string. Reading a missing key, or a string key as a string
// of the other kind, returns the default the caller names; a string that is a whole number
// ("5000", "12.0", as a hand-edited save may hold) reads as that number. No read fails, and a
// write that cannot reach the file is still read back for the rest of the run.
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
    // commits when it closes. A batch left by an exception takes back its own writes (and only
    // those: an outer batch that catches the exception goes on and commits the rest), so an
    // action that fails half-way leaves nothing of itself behind.
    class Batch {
    public:
        explicit Batch(Prefs& prefs) : prefs(prefs), exceptionsBefore(std::uncaught_exceptions()) {
            prefs.BeginBatch();
        }
        ~Batch() { prefs.EndBatch(std::uncaught_exceptions() <= exceptionsBefore); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Prefs& prefs;
        int exceptionsBefore;
    };

    // Makes everything written so far survive a power cut, at the cost of a disk sync: called at
    // the moments a player expects the game to have saved. Inside a batch it happens when the
    // outermost batch closes.
    virtual void Flush() {}

    // The store's trouble the player has not been told of yet, handed out once each: the notice
    // of start-up, then at most one more when a write first fails during play.
    virtual std::optional<StoreNotice> TakeNotice() { return std::nullopt; }

    // Starts the progress afresh: afterwards the store holds no key. A file store keeps what it
    // held aside under a new name first, as it keeps a damaged one, so nothing is lost; false
    // when that could not be done, and then nothing changed.
    virtual bool StartOver() = 0;

    // Overloads that let callers leave the default out, as most reads of counts do.
    std::int32_t GetInt(const std::string& key) const { return GetInt(key, 0); }
    std::string GetString(const std::string& key) const { return GetString(key, std::string()); }

protected:
    // A whole number in the int range, from a double or from a text.
    static std::optional<std::int32_t> WholeNumber(double value);
    struct TextNumber {
        // Word: not meant as a number at all. Unusable: a number, but not a whole one in range.
        enum class Kind { Number, Word, Unusable };
        Kind kind;
        std::int32_t value;
    };
    static TextNumber ReadTextNumber(const std::string& text);

    virtual void BeginBatch() = 0;
    // `keep` is false when the batch is left by an exception: its writes are taken back.
    virtual void EndBatch(bool keep) = 0;
};

}  // namespace engine
