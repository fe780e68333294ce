/*
 * Settles, key by key, whether a call stops at the held map or reaches the store beneath. Writes
 * ask the holds predicate, while reads ask only the map, so a chosen key not yet written still
 * reads from below. Commit replays the map into that store and empties it.
 */
#include "engine/services/HeldPrefs.h"

namespace engine {

// Null means nothing is held for the key; a pointer to an empty value means a held deletion, which
// must hide whatever the store beneath has.
const HeldPrefs::Value* HeldPrefs::Find(const std::string& key) const {
    const auto it = held.find(key);
    return it == held.end() ? nullptr : &it->second;
}

std::int32_t HeldPrefs::GetInt(const std::string& key, std::int32_t defaultValue) const {
    if (const Value* v = Find(key)) {
        const auto* i = *v ? std::get_if<std::int32_t>(&**v) : nullptr;
        return i ? *i : defaultValue;
    }
    return below.GetInt(key, defaultValue);
}

std::string HeldPrefs::GetString(const std::string& key, const std::string& defaultValue) const {
    if (const Value* v = Find(key)) {
        const auto* s = *v ? std::get_if<std::string>(&**v) : nullptr;
        return s ? *s : defaultValue;
    }
    return below.GetString(key, defaultValue);
}

bool HeldPrefs::HasKey(const std::string& key) const {
    if (const Value* v = Find(key)) {
        return v->has_value();
    }
    return below.HasKey(key);
}

void HeldPrefs::SetInt(const std::string& key, std::int32_t value) {
    if (holds(key)) {
        held[key] = value;
    } else {
        below.SetInt(key, value);
    }
}

void HeldPrefs::SetString(const std::string& key, const std::string& value) {
    if (holds(key)) {
        held[key] = value;
    } else {
        below.SetString(key, value);
    }
}

void HeldPrefs::DeleteKey(const std::string& key) {
    if (holds(key)) {
        held[key] = std::nullopt;
    } else {
        below.DeleteKey(key);
    }
}

void HeldPrefs::Commit() {
    {
        // The inner block closes the batch before the map is cleared, so if a write throws, the
        // changes are still held.
        const Prefs::Batch batch(below);
        for (const auto& [key, value] : held) {
            if (!value) {
                below.DeleteKey(key);
            } else if (const auto* i = std::get_if<std::int32_t>(&*value)) {
                below.SetInt(key, *i);
            } else {
                below.SetString(key, std::get<std::string>(*value));
            }
        }
    }
    held.clear();
}

}  // namespace engine
