// Analytics kept on the desktop as a file: one JSON object per line (time, name, params) appended
// to analytics.jsonl in the save folder and flushed after each event, so a crash loses nothing
// that was sent.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/services/Analytics.h"

namespace engine {

class JsonLinesAnalytics final : public Analytics {
public:
    // Throws StorageError when the file cannot be opened for appending.
    explicit JsonLinesAnalytics(const std::filesystem::path& file);

    void Send(const AnalyticsEvent& event) override;

    // Reads such a file back; lines that do not parse are skipped (a line cut by a crash).
    static std::vector<AnalyticsEvent> ReadFile(const std::filesystem::path& file);

    static constexpr const char* kFileName = "analytics.jsonl";

private:
    struct FileCloser {
        void operator()(std::FILE* stream) const { std::fclose(stream); }
    };
    std::filesystem::path path;
    std::unique_ptr<std::FILE, FileCloser> file;
    bool failed = false;
};

}  // namespace engine
