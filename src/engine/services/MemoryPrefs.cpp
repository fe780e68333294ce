/*
 * Keeps the values in a map and counts what would have been commits. A write changes the map at
 * once, so reads see it even inside an open batch; Wrote then counts it or marks the batch as
 * written. BeginBatch stacks a copy of the whole map, which EndBatch drops or puts back.
 */
#include "engine/services/MemoryPrefs.h"

namespace engine {

std::int32_t MemoryPrefs::GetInt(const std::string& key, std::int32_t defaultValue) const {
    const auto found = values.find(key);
    if (found == values.end()) {
        return defaultValue;
    }
    if (const auto* value = std::get_if<std::int32_t>(&found->second)) {
        return *value;
    }
    // A text "12.0" reads as 12, while "1.5" and "Knight" give the default.
    const TextNumber number = ReadTextNumber(std::get<std::string>(found->second));
    return number.kind == TextNumber::Kind::Number ? number.value : defaultValue;
}

void MemoryPrefs::SetInt(const std::string& key, std::int32_t value) {
    values[key] = value;
    Wrote();
}

std::string MemoryPrefs::GetString(const std::string& key, const std::string& defaultValue) const {
    const auto found = values.find(key);
    if (found == values.end()) {
        return defaultValue;
    }
    const auto* value = std::get_if<std::string>(&found->second);
    // There is no conversion this way: a key holding an integer gives the default.
    return value != nullptr ? *value : defaultValue;
}

void MemoryPrefs::SetString(const std::string& key, const std::string& value) {
    values[key] = value;
    Wrote();
}

bool MemoryPrefs::HasKey(const std::string& key) const {
    return values.contains(key);
}

void MemoryPrefs::DeleteKey(const std::string& key) {
    values.erase(key);
    Wrote();
}

std::optional<StoreNotice> MemoryPrefs::TakeNotice() {
    if (notices.empty()) {
        return std::nullopt;
    }
    StoreNotice notice = std::move(notices.front());
    notices.pop_front();
    return notice;
}

void MemoryPrefs::Wrote() {
    if (!batchStarts.empty()) {
        batchWrote = true;
    } else {
        ++commits;
    }
}

void MemoryPrefs::BeginBatch() {
    batchStarts.push_back(values);
}

void MemoryPrefs::EndBatch(bool keep) {
    if (batchStarts.empty()) {
        return;
    }
    if (!keep) {
        values = std::move(batchStarts.back());
    }
    batchStarts.pop_back();
    // Only the outermost close counts: three writes across two nested batches, both kept, leave
    // one copy stacked after the inner close and add a single commit after the outer.
    if (batchStarts.empty()) {
        // A batch taken back whole reaches no file.
        if (batchWrote && keep) {
            ++commits;
        }
        batchWrote = false;
    }
}

}  // namespace engine
