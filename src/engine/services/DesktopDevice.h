// The device on a Linux desktop: the language from the locale variables, the date from the local
// clock, links opened with xdg-open.
#pragma once

#include <ctime>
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
    int DayOfYear() const override;
    int Year() const override;
    std::string VersionText() const override { return version; }
    bool OpenUrl(const std::string& address) override;
    void Quit() override { quitRequested = true; }
    bool QuitRequested() const override { return quitRequested; }

    // The language code inside a locale name: "ru_RU.UTF-8" gives "ru", "C" and "POSIX" give
    // "en"; empty when the name holds no language.
    static std::string LanguageOfLocale(std::string_view locale);

    struct CalendarDay {
        int dayOfYear;
        int year;
    };
    static CalendarDay LocalDay(std::time_t moment);

    // The program started to open addresses; tests put a stand-in of that name first on PATH.
    static constexpr const char* kOpener = "xdg-open";

private:
    std::string version;
    std::optional<std::string> languageOverride;
    Environment environment;
    bool quitRequested = false;
};

}  // namespace engine
