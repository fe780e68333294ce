// The player's store in the browser: the same SQLite store, in a folder the page keeps in the
// browser's storage (IndexedDB). Every committed write and batch and every save point asks the
// page to copy the folder there; the page runs one copy at a time and retries a failed one.
// A browser that gives the page no storage (private browsing) is reported like a store that
// cannot be written: the game plays on from memory.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/Prefs.h"

namespace web {

class SyncedPrefs final : public engine::Prefs {
public:
    // How problems of the browser's storage are learnt: at start-up, and while copying.
    struct Storage {
        std::function<std::optional<std::string>()> startProblem;
        std::function<std::optional<std::string>()> syncProblem;
        std::function<void()> sync;
    };

    // `store` is the SQLite store in the saves folder; it must outlive this.
    SyncedPrefs(engine::Prefs& store, std::string storeName, Storage storage);

    using Prefs::GetInt;
    using Prefs::GetString;

    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) const override {
        return store.GetInt(key, defaultValue);
    }
    void SetInt(const std::string& key, std::int32_t value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override {
        return store.GetString(key, defaultValue);
    }
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override { return store.HasKey(key); }
    void DeleteKey(const std::string& key) override;
    void Flush() override;
    std::optional<engine::StoreNotice> TakeNotice() override;
    bool StartOver() override;
    std::optional<std::vector<std::pair<std::string, Value>>> Entries() const override {
        return store.Entries();
    }

protected:
    void BeginBatch() override;
    void EndBatch(bool keep) override;

private:
    // A write was committed (or a batch closed): the page copies the folder.
    void Committed();

    engine::Prefs& store;
    std::string storeName;
    Storage storage;
    int batchDepth = 0;
    std::optional<engine::Prefs::Batch> batch;
    bool toldUnwritable = false;
};

}  // namespace web
