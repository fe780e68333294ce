// Analytics for tests: keeps every event in order so a test can ask what was sent.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/Analytics.h"

namespace engine {

class RecordingAnalytics final : public Analytics {
public:
    void Send(const AnalyticsEvent& event) override { events.push_back(event); }

    const std::vector<AnalyticsEvent>& Events() const { return events; }
    std::vector<std::string> Names() const;
    std::size_t Count(const std::string& name) const;
    // The last event of that name, if any was sent.
    std::optional<AnalyticsEvent> Last(const std::string& name) const;
    void Clear() { events.clear(); }

private:
    std::vector<AnalyticsEvent> events;
};

}  // namespace engine
