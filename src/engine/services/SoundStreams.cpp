/*
 * Stamps each stream with a rising start number, where 0 means free, so the smallest stamp among
 * busy streams is the oldest sound.
 */
#include "engine/services/SoundStreams.h"

#include <algorithm>

namespace engine {

// A negative count becomes 0 here; cast directly, it would ask for a huge vector.
SoundStreams::SoundStreams(int count) : startedAt(static_cast<std::size_t>(std::max(count, 0))) {}

std::optional<SoundStreams::Start> SoundStreams::Begin() {
    if (startedAt.empty()) {
        return std::nullopt;
    }
    const auto freeStream = std::find(startedAt.begin(), startedAt.end(), 0);
    const auto chosen = freeStream != startedAt.end()
                            ? freeStream
                            : std::min_element(startedAt.begin(), startedAt.end());
    // With two streams, the first two calls stamp 1 and 2; a third takes stream 0, reports
    // stopsOlder and stamps it 3.
    const bool stopsOlder = *chosen != 0;
    *chosen = ++clock;
    return Start{static_cast<int>(chosen - startedAt.begin()), stopsOlder};
}

void SoundStreams::Finish(int stream) {
    if (stream >= 0 && stream < Count()) {
        startedAt[static_cast<std::size_t>(stream)] = 0;
    }
}

int SoundStreams::Busy() const {
    return static_cast<int>(std::count_if(startedAt.begin(), startedAt.end(),
                                          [](std::uint64_t started) { return started != 0; }));
}

}  // namespace engine
