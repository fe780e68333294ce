// A preference store that lives only in memory: what tests and throwaway runs use.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/services/Prefs.h"

namespace engine {

class MemoryPrefs final : public Prefs {
public:
    using Prefs::GetInt;
    using Prefs::GetString;

    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) const override;
    void SetInt(const std::string& key, std::int32_t value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void Flush() override { ++flushes; }
    std::optional<StoreNotice> TakeNotice() override;

    bool StartOver() override {
        values.clear();
        return true;
    }

    // What a file store would have committed and synced: a write outside a batch is one commit,
    // a whole outermost batch another. Tests read these to see that an action is one unit.
    int Commits() const { return commits; }
    int Flushes() const { return flushes; }
    // A notice for the game to take, as a file store raises them.
    void QueueNotice(StoreNotice notice) { notices.push_back(std::move(notice)); }

protected:
    void BeginBatch() override;
    void EndBatch(bool keep) override;

private:
    using Values = std::map<std::string, std::variant<std::int32_t, std::string>, std::less<>>;
    void Wrote();

    Values values;
    // What the values were as each open batch began, outermost first: a batch that is taken
    // back puts its own back.
    std::vector<Values> batchStarts;
    bool batchWrote = false;
    int commits = 0;
    int flushes = 0;
    std::deque<StoreNotice> notices;
};

}  // namespace engine
