// A cache bounded by the bytes its entries cost, dropping the least recently used first: the
// front end keeps rasterised pictures and text this way so a long session cannot grow without end.
#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

namespace sdl {

template <class Value>
class LruCache {
public:
    explicit LruCache(std::size_t capacityBytes) : capacity(capacityBytes) {}

    // The entry, marked as just used; null when absent.
    Value* Find(const std::string& key) {
        const auto found = index.find(key);
        if (found == index.end()) {
            return nullptr;
        }
        entries.splice(entries.begin(), entries, found->second);
        return &found->second->value;
    }

    // Stores an entry and evicts older ones until the total fits. The newest entry always stays,
    // even when it alone is over the capacity, so the frame that needs it can draw it.
    Value& Insert(const std::string& key, Value value, std::size_t bytes) {
        Erase(key);
        entries.push_front(Entry{key, std::move(value), bytes});
        index[key] = entries.begin();
        used += bytes;
        while (used > capacity && entries.size() > 1) {
            Erase(entries.back().key);
        }
        return entries.front().value;
    }

    void Erase(const std::string& key) {
        const auto found = index.find(key);
        if (found == index.end()) {
            return;
        }
        used -= found->second->bytes;
        entries.erase(found->second);
        index.erase(found);
    }

    void Clear() {
        entries.clear();
        index.clear();
        used = 0;
    }

    std::size_t UsedBytes() const { return used; }
    std::size_t Size() const { return entries.size(); }

private:
    struct Entry {
        std::string key;
        Value value;
        std::size_t bytes;
    };

    std::size_t capacity;
    std::size_t used = 0;
    std::list<Entry> entries;
    std::unordered_map<std::string, typename std::list<Entry>::iterator> index;
};

}  // namespace sdl
