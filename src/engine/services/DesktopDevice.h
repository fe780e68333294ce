// The device on a Linux desktop: the language from the locale variables, the date from the local
// clock, links opened with xdg-open.
#pragma once

#include <atomic>
#include <chrono>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/Device.h"
#include "engine/services/Environment.h"

namespace engine {

class DesktopDevice final : public Device {
public:
    // `languageOverride` is the --lang option ("ru", "ru_RU"); without it the locale variables
    // decide.
    DesktopDevice(std::string versionText, std::optional<std::string> languageOverride,
                  Environment environment = ProcessEnvironment);

    std::string SystemLanguage() const override;
    bool LanguageOverridden() const override { return languageOverride.has_value(); }
    // Takes back a quit request: the game starts again in the same window.
    void CancelQuit() { quitRequested = false; }
    int DayOfYear() const override;
    int Year() const override;
    std::string VersionText() const override { return version; }
    // One opener at a time: a press while the last one is still starting (running, for up to
    // kStartingSeconds) is taken as the same press and opens nothing more.
    bool OpenUrl(const std::string& address) override;
    void Quit() override { quitRequested = true; }
    bool QuitRequested() const override { return quitRequested; }

    // The language code inside a locale name: "ru_RU.UTF-8" gives "ru", "C" and "POSIX" give
    // "en"; empty when the name holds no language.
    static std::string LanguageOfLocale(std::string_view locale);
    // An http(s) address with no spaces or control characters: the only kind a link may open.
    static bool IsWebAddress(const std::string& address);

    struct CalendarDay {
        int dayOfYear;
        int year;
    };
    static CalendarDay LocalDay(std::time_t moment);

    // The program started to open addresses; tests put a stand-in of that name first on PATH.
    static constexpr const char* kOpener = "xdg-open";
    // How long a running opener counts as starting; some stay until the browser closes.
    static constexpr double kStartingSeconds = 3.0;

private:
    std::string version;
    std::optional<std::string> languageOverride;
    Environment environment;
    bool quitRequested = false;
    // Set while the last opener runs; shared with the thread that waits for it.
    std::shared_ptr<std::atomic<bool>> openerRunning = std::make_shared<std::atomic<bool>>(false);
    std::chrono::steady_clock::time_point openerStarted{};
};

}  // namespace engine
