// The game's diagnostic log: a few lines for the developer, never shown to the player. Nothing
// secret is ever written here.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

std::string_view LogLevelName(LogLevel level);

// Where log lines go; Info/Warning/Error are the calls the game makes.
class Log {
public:
    virtual ~Log() = default;

    virtual void Write(LogLevel level, std::string_view message) = 0;

    void Info(std::string_view message) { Write(LogLevel::Info, message); }
    void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    void Error(std::string_view message) { Write(LogLevel::Error, message); }
};

// Lines with a time and a level, to stderr and, when a file is given, appended to it as well.
class StreamLog final : public Log {
public:
    StreamLog();
    // Throws StorageError when the file cannot be opened for appending.
    explicit StreamLog(const std::filesystem::path& file);

    void Write(LogLevel level, std::string_view message) override;

private:
    struct FileCloser {
        void operator()(std::FILE* stream) const { std::fclose(stream); }
    };
    std::unique_ptr<std::FILE, FileCloser> file;
};

// Keeps every line in memory so a test can check what was reported.
class CaptureLog final : public Log {
public:
    struct Entry {
        LogLevel level;
        std::string message;
    };

    void Write(LogLevel level, std::string_view message) override;

    const std::vector<Entry>& Entries() const { return entries; }
    // True when some line of that level contains the text.
    bool Contains(LogLevel level, std::string_view text) const;
    void Clear() { entries.clear(); }

private:
    std::vector<Entry> entries;
};

}  // namespace engine
