#include "web/SyncedPrefs.h"

#include <utility>

namespace web {

SyncedPrefs::SyncedPrefs(engine::Prefs& store_, std::string storeName_, Storage storage_)
    : store(store_), storeName(std::move(storeName_)), storage(std::move(storage_)) {}

void SyncedPrefs::SetInt(const std::string& key, std::int32_t value) {
    store.SetInt(key, value);
    Committed();
}

void SyncedPrefs::SetString(const std::string& key, const std::string& value) {
    store.SetString(key, value);
    Committed();
}

void SyncedPrefs::DeleteKey(const std::string& key) {
    store.DeleteKey(key);
    Committed();
}

void SyncedPrefs::Flush() {
    store.Flush();
    Committed();
}

void SyncedPrefs::BeginBatch() {
    if (batchDepth++ == 0) {
        batch.emplace(store);
    }
}

void SyncedPrefs::EndBatch(bool keep) {
    if (batchDepth == 0 || --batchDepth > 0) {
        return;
    }
    batch.reset();  // the store commits here, or takes the batch back while an exception unwinds
    if (keep) {
        Committed();
    }
}

bool SyncedPrefs::StartOver() {
    const bool done = store.StartOver();
    if (done) {
        Committed();
    }
    return done;
}

void SyncedPrefs::Committed() {
    // Inside a batch nothing is committed yet; its end asks once for all of it.
    if (batchDepth == 0 && storage.sync) {
        storage.sync();
    }
}

std::optional<engine::StoreNotice> SyncedPrefs::TakeNotice() {
    if (auto notice = store.TakeNotice()) {
        return notice;
    }
    if (toldUnwritable) {
        return std::nullopt;
    }
    // The store itself writes to the page's memory, which always works; what fails is the
    // browser's storage under it, at start-up or later.
    std::optional<std::string> problem =
        storage.startProblem ? storage.startProblem() : std::nullopt;
    if (!problem && storage.syncProblem) {
        problem = storage.syncProblem();
    }
    if (!problem) {
        return std::nullopt;
    }
    toldUnwritable = true;
    return engine::StoreNotice{engine::StoreNotice::Kind::Unwritable, storeName, *problem};
}

}  // namespace web
