/*
 * Writes each analytics event as one line of JSON and reads such a file back into events. Send
 * builds the object, appends it and flushes; ReadFile takes the name and params from each line but
 * not the time. A write failure is logged instead of thrown, while a failed open throws.
 */
#include "engine/services/JsonLinesAnalytics.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>

#include "engine/services/Errors.h"
#include "engine/services/Json.h"
#include "engine/services/Log.h"
#include "engine/services/Services.h"

namespace engine {
namespace {

// UTC with milliseconds, e.g. 2024-05-01T12:00:00.123Z.
std::string UtcTimestamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    // The date and time take 19 characters and ".123Z" five more, so 25 with the terminator fit.
    char text[40];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    std::snprintf(text + length, sizeof text - length, ".%03dZ", static_cast<int>(millis));
    return text;
}

}  // namespace

JsonLinesAnalytics::JsonLinesAnalytics(const std::filesystem::path& filePath)
    : path(filePath), file(std::fopen(filePath.c_str(), "a")) {
    // The stream is opened in the initializer list, so errno still tells why fopen failed.
    if (!file) {
        throw StorageError("cannot open the analytics file '" + path.string() +
                           "': " + std::strerror(errno));
    }
}

void JsonLinesAnalytics::Send(const AnalyticsEvent& event) {
    // Parameters keep their order, so a list is written rather than an object.
    Json params = Json::array();
    for (const AnalyticsParam& param : event.params) {
        Json value;
        // The visit stores whichever type the parameter holds as the matching JSON type.
        std::visit([&](const auto& v) { value = v; }, param.value);
        params.push_back({{"name", param.name}, {"value", value}});
    }
    // A list of pairs that each start with a string becomes an object. The library sorts its keys,
    // so a line reads name, params, time.
    const Json line = {{"time", UtcTimestamp()}, {"name", event.name}, {"params", params}};
    // Replacement keeps a stray invalid byte in a name from throwing out of a frame.
    const std::string text = line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
    const bool written = std::fputs(text.c_str(), file.get()) >= 0 && std::fflush(file.get()) == 0;
    // The flag is never cleared, so a full disk gives one warning rather than one per event; later
    // events are still tried.
    if (!written && !failed) {
        failed = true;
        Services::Log().Warning("cannot write to the analytics file '" + path.string() +
                                "': " + std::strerror(errno));
    }
}

std::vector<AnalyticsEvent> JsonLinesAnalytics::ReadFile(const std::filesystem::path& filePath) {
    std::vector<AnalyticsEvent> events;
    // A file that cannot be opened makes the first getline fail, and the result is an empty list.
    std::ifstream stream(filePath);
    std::string text;
    while (std::getline(stream, text)) {
        // With exceptions switched off, bad text comes back as a discarded value.
        const Json line = Json::parse(text, nullptr, false);
        if (line.is_discarded() || !line.is_object()) {
            continue;
        }
        try {
            AnalyticsEvent event{line.at("name").get<std::string>(), {}};
            // A line without params is still an event, with an empty list.
            for (const Json& param : line.value("params", Json::array())) {
                const Json& value = param.at("value");
                auto name = param.at("name").get<std::string>();
                if (value.is_number_integer()) {
                    event.params.push_back({std::move(name), value.get<std::int64_t>()});
                } else {
                    // A value that is neither an integer nor a string throws here, which drops the
                    // whole event and not just this parameter.
                    event.params.push_back({std::move(name), value.get<std::string>()});
                }
            }
            events.push_back(std::move(event));
        } catch (const nlohmann::json::exception&) {
            continue;
        }
    }
    return events;
}

}  // namespace engine
