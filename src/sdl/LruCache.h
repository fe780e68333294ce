// A cache bounded by the bytes its entries cost, dropping the least recently used first: the
// front end keeps rasterised pictures and text this way so a long session cannot grow without end.
// What the frame being drawn uses is never dropped (it would be made again at once, every frame):
// a screen that alone needs more than the budget holds it until it leaves the screen.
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

    // A new frame begins: what the last one used may go again, and what no frame of the last
    // `keepFrames` used goes now, so a screen left behind gives its memory back.
    void NextFrame(unsigned long keepFrames = kKeepForever) {
        ++frame;
        while (!entries.empty() && frame - entries.back().frame > keepFrames) {
            Erase(entries.back().key);
        }
    }

    static constexpr unsigned long kKeepForever = ~0ul;

    // The entry, marked as just used; null when absent.
    Value* Find(const std::string& key) {
        const auto found = index.find(key);
        if (found == index.end()) {
            return nullptr;
        }
        found->second->frame = frame;
        entries.splice(entries.begin(), entries, found->second);
        return &found->second->value;
    }

    // Stores an entry and evicts older ones until the total fits, never one the current frame
    // has used (the newest entry included).
    Value& Insert(const std::string& key, Value value, std::size_t bytes) {
        Erase(key);
        entries.push_front(Entry{key, std::move(value), bytes, frame});
        index[key] = entries.begin();
        used += bytes;
        while (used > capacity && entries.back().frame != frame) {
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
        released += found->second->bytes;
        entries.erase(found->second);
        index.erase(found);
    }

    // Drops the entry unless the current frame has used it.
    void EraseUnlessUsed(const std::string& key) {
        if (const auto found = index.find(key);
            found != index.end() && found->second->frame != frame) {
            Erase(key);
        }
    }

    // A new budget, kept from the next insertion on.
    void SetCapacity(std::size_t capacityBytes) { capacity = capacityBytes; }

    void Clear() {
        released += used;
        entries.clear();
        index.clear();
        used = 0;
    }

    std::size_t UsedBytes() const { return used; }
    std::size_t Capacity() const { return capacity; }
    // The bytes of all entries dropped so far, for a caller that hands freed memory back.
    std::size_t ReleasedBytes() const { return released; }
    std::size_t Size() const { return entries.size(); }

private:
    struct Entry {
        std::string key;
        Value value;
        std::size_t bytes;
        unsigned long frame;  // the last frame that used it
    };

    std::size_t capacity;
    unsigned long frame = 0;
    std::size_t used = 0;
    std::size_t released = 0;
    std::list<Entry> entries;
    std::unordered_map<std::string, typename std::list<Entry>::iterator> index;
};

}  // namespace sdl
