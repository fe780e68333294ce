// Reports what the player does to the analytics service. Fire-and-forget: nothing in the game
// waits for a result or reads anything back, and a failed send never reaches the game.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace engine {

struct AnalyticsParam {
    std::string name;
    std::variant<std::string, std::int64_t> value;

    bool operator==(const AnalyticsParam&) const = default;
};

struct AnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParam> params;

    bool operator==(const AnalyticsEvent&) const = default;
};

class Analytics {
public:
    // The service's own names for the tutorial events; the game never spells them itself.
    static constexpr const char* kTutorialBegin = "tutorial_begin";
    static constexpr const char* kTutorialComplete = "tutorial_complete";

    virtual ~Analytics() = default;

    // Every call ends up here.
    virtual void Send(const AnalyticsEvent& event) = 0;

    // The forms the game uses.
    void LogEvent(const std::string& name) { Send({name, {}}); }
    void LogEvent(const std::string& name, const std::string& param, const std::string& value) {
        Send({name, {{param, value}}});
    }
    void LogEvent(const std::string& name, std::vector<AnalyticsParam> params) {
        Send({name, std::move(params)});
    }
    void LogTutorialBegin() { LogEvent(kTutorialBegin); }
    void LogTutorialComplete() { LogEvent(kTutorialComplete); }
};

}  // namespace engine
