// The key-value store that holds all of the player's progress. Every write is kept the moment it
// is made; there is no save step.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// A key holds either an integer or a string. Reading a key of the other kind, or a missing key,
// returns the default the caller names; no read fails.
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

    // Where a damaged store found at start-up was kept aside, when one was: the game tells the
    // player that their progress starts afresh and where the old file is.
    virtual std::optional<std::string> DamagedStoreKeptAs() const { return std::nullopt; }

    // Overloads that let callers leave the default out, as most reads of counts do.
    std::int32_t GetInt(const std::string& key) const { return GetInt(key, 0); }
    std::string GetString(const std::string& key) const { return GetString(key, std::string()); }
};

}  // namespace engine
