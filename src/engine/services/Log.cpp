/*
 * Formats log messages and sends them to stderr and an optional file, or keeps them in memory for
 * tests. StreamLog stamps each line with local time and level, while CaptureLog stores the bare
 * message for Contains to search.
 */
#include "engine/services/Log.h"

#include <cerrno>
#include <cstring>
#include <ctime>

#include "engine/services/Errors.h"

namespace engine {
namespace {

// Gives a line such as "2024-05-01 12:00:00 [warning] text", with its line break.
std::string FormatLine(LogLevel level, std::string_view message) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    std::string line = stamp;
    line += " [";
    line += LogLevelName(level);
    line += "] ";
    line += message;
    line += '\n';
    return line;
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    // Reached when the value is none of the named levels, as after a cast from an integer.
    return "?";
}

// Leaves the file pointer null, which Write takes as stderr alone.
StreamLog::StreamLog() = default;

StreamLog::StreamLog(const std::filesystem::path& path) : file(std::fopen(path.c_str(), "a")) {
    if (!file) {
        throw StorageError("cannot open the log file '" + path.string() +
                           "': " + std::strerror(errno));
    }
}

void StreamLog::Write(LogLevel level, std::string_view message) {
    const std::string line = FormatLine(level, message);
    std::fputs(line.c_str(), stderr);
    if (file) {
        std::fputs(line.c_str(), file.get());
        // Flushed per line so that the last messages before a crash are in the file.
        std::fflush(file.get());
    }
}

void CaptureLog::Write(LogLevel level, std::string_view message) {
    // Copied, because the view may point at text that ends with the call.
    entries.push_back({level, std::string(message)});
}

bool CaptureLog::Contains(LogLevel level, std::string_view text) const {
    for (const Entry& entry : entries) {
        if (entry.level == level && entry.message.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
