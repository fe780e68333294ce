// What the game asks of the device it runs on: the system language, today's date, its own
// version, opening a web address, and ending the application.
#pragma once

#include <string>

namespace engine {

class Device {
public:
    virtual ~Device() = default;

    // The system language as a two-letter ISO 639-1 code ("ru", "en").
    virtual std::string SystemLanguage() const = 0;
    // True when the language was named for this run (the --lang option): it then stands over the
    // player's own choice in the settings.
    virtual bool LanguageOverridden() const { return false; }
    // Today in the local calendar: day of the year 1..366, and the year.
    virtual int DayOfYear() const = 0;
    virtual int Year() const = 0;
    virtual std::string VersionText() const = 0;

    // Opens the address in the browser. Only http and https addresses are opened; false when the
    // address is refused or nothing could be started. Callers pass only the game's fixed links.
    virtual bool OpenUrl(const std::string& address) = 0;

    // Asks the application to end; the main loop reads QuitRequested() and stops.
    virtual void Quit() = 0;
    virtual bool QuitRequested() const = 0;
};

}  // namespace engine
