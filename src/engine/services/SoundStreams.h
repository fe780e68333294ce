// The bookkeeping of a sound pool: which of its N streams are busy and which one to take for the
// next sound. Shared by every Audio implementation so they all drop sounds the same way.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class SoundStreams {
public:
    explicit SoundStreams(int count);

    struct Start {
        int stream;
        // The stream's previous sound, still playing, that must be stopped first.
        bool stopsOlder;
    };

    // Picks a free stream, or the one whose sound started longest ago when all are busy.
    // Nothing when the pool has no streams.
    std::optional<Start> Begin();
    // The sound on that stream ended by itself.
    void Finish(int stream);

    int Count() const { return static_cast<int>(startedAt.size()); }
    int Busy() const;

private:
    // The order in which each stream's sound started; 0 for a free stream.
    std::vector<std::uint64_t> startedAt;
    std::uint64_t clock = 0;
};

}  // namespace engine
