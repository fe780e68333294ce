/*
 * Answers questions about the events that Send has stored, in the order they were sent, by
 * scanning the whole list on each call.
 */
#include "engine/services/RecordingAnalytics.h"

#include <algorithm>

namespace engine {

std::vector<std::string> RecordingAnalytics::Names() const {
    std::vector<std::string> names;
    names.reserve(events.size());
    for (const AnalyticsEvent& event : events) {
        names.push_back(event.name);
    }
    return names;
}

std::size_t RecordingAnalytics::Count(const std::string& name) const {
    return static_cast<std::size_t>(
        std::count_if(events.begin(), events.end(),
                      [&](const AnalyticsEvent& event) { return event.name == name; }));
}

// Searches from the newest event back and returns a copy, which stays valid after Clear or further
// sends.
std::optional<AnalyticsEvent> RecordingAnalytics::Last(const std::string& name) const {
    for (auto it = events.rbegin(); it != events.rend(); ++it) {
        if (it->name == name) {
            return *it;
        }
    }
    return std::nullopt;
}

}  // namespace engine
