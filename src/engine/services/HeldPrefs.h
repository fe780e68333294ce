// A layer over a store that holds the writes of chosen keys in memory: reads see them, the store
// beneath does not until they are committed, all in one batch; dropped, they never reach it.
// What is not held passes straight through. Used where a stretch of play must count only once
// it is finished: a kill or a departure in the middle of it leaves the store as it was.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/services/Prefs.h"

namespace engine {

class HeldPrefs final : public Prefs {
public:
    using Prefs::GetInt;
    using Prefs::GetString;

    HeldPrefs(Prefs& below, std::function<bool(const std::string& key)> holds)
        : below(below), holds(std::move(holds)) {}

    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) const override;
    void SetInt(const std::string& key, std::int32_t value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void Flush() override { below.Flush(); }
    std::optional<StoreNotice> TakeNotice() override { return below.TakeNotice(); }
    // Starting over drops what is held too.
    bool StartOver() override {
        held.clear();
        return below.StartOver();
    }

    // Writes every held change to the store beneath, as one batch, and holds nothing more.
    void Commit();
    // How many keys are held (changed or deleted).
    std::size_t Held() const { return held.size(); }
    Prefs& Below() const { return below; }

protected:
    // A batch of what passes through is a batch of the store beneath.
    void BeginBatch() override {
        if (depth++ == 0) {
            passing.emplace(below);
        }
    }
    void EndBatch(bool /*keep*/) override {
        if (depth > 0 && --depth == 0) {
            passing.reset();
        }
    }

private:
    // A held key's value, or nullopt where it was deleted.
    using Value = std::optional<std::variant<std::int32_t, std::string>>;
    const Value* Find(const std::string& key) const;

    Prefs& below;
    std::function<bool(const std::string&)> holds;
    std::map<std::string, Value, std::less<>> held;
    int depth = 0;
    std::optional<Prefs::Batch> passing;
};

}  // namespace engine
