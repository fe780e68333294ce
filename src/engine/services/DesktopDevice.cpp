/*
 * Answers language and date questions from the environment and the local clock, and opens links by
 * starting a separate program. The language comes from the override, then from the first locale
 * variable with a value, then falls back to English. OpenUrl checks the address, absorbs a
 * repeated press, spawns the opener and leaves a detached thread to wait for it, sharing only an
 * atomic flag with that thread.
 */
#include "engine/services/DesktopDevice.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

#include "engine/services/Log.h"
#include "engine/services/Services.h"

extern char** environ;

namespace engine {

bool DesktopDevice::IsWebAddress(const std::string& address) {
    const auto startsWith = [&](std::string_view prefix) {
        return address.size() > prefix.size() && address.compare(0, prefix.size(), prefix) == 0;
    };
    if (!startsWith("https://") && !startsWith("http://")) {
        return false;
    }
    for (const char c : address) {
        // The cast matters: iscntrl is undefined for the negative values a plain char can hold.
        if (std::iscntrl(static_cast<unsigned char>(c)) || c == ' ') {
            return false;
        }
    }
    return true;
}

DesktopDevice::DesktopDevice(std::string versionText, std::optional<std::string> language,
                             Environment env)
    : version(std::move(versionText)),
      languageOverride(std::move(language)),
      environment(std::move(env)) {}

std::string DesktopDevice::LanguageOfLocale(std::string_view locale) {
    // Without this case "C.UTF-8" would be cut at the dot and give "c" as a language.
    if (locale == "C" || locale == "POSIX" || locale.starts_with("C.")) {
        return "en";
    }
    std::string code;
    for (const char c : locale) {
        if (c == '_' || c == '.' || c == '@' || c == '-') {
            break;
        }
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            return {};
        }
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return code;
}

std::string DesktopDevice::SystemLanguage() const {
    if (languageOverride) {
        // An override that holds no language falls through to the locale variables.
        std::string code = LanguageOfLocale(*languageOverride);
        if (!code.empty()) {
            return code;
        }
    }
    // The same precedence the C library uses for messages.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const auto value = environment(name);
        if (value && !value->empty()) {
            const std::string code = LanguageOfLocale(*value);
            // The first variable with a value decides even when it names no language: LC_ALL=123
            // gives "en" and LANG is not consulted.
            return code.empty() ? "en" : code;
        }
    }
    return "en";
}

DesktopDevice::CalendarDay DesktopDevice::LocalDay(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    // tm_yday counts from 0 and tm_year from 1900, so 1 January 2024 arrives as 0 and 124 and
    // leaves as 1 and 2024.
    return {local.tm_yday + 1, local.tm_year + 1900};
}

int DesktopDevice::DayOfYear() const {
    return LocalDay(std::time(nullptr)).dayOfYear;
}

int DesktopDevice::Year() const {
    return LocalDay(std::time(nullptr)).year;
}

bool DesktopDevice::OpenUrl(const std::string& address) {
    if (!IsWebAddress(address)) {
        Services::Log().Warning("not opening '" + address + "': only http(s) addresses are opened");
        return false;
    }
    const auto now = std::chrono::steady_clock::now();
    // An opener that has exited lets the next press through at once; one still running holds
    // presses back only until kStartingSeconds have passed.
    if (openerRunning->load() &&
        std::chrono::duration<double>(now - openerStarted).count() < kStartingSeconds) {
        return true;  // the page is on its way already
    }
    // An argument vector, never a shell: the address reaches xdg-open as one argument.
    std::string program = kOpener;
    std::string argument = address;
    std::vector<char*> argv{program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns the error number itself, so errno is not read.
    const int error = posix_spawnp(&child, kOpener, nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        Services::Log().Warning("cannot start " + program + " for '" + address +
                                "': " + std::strerror(error));
        return false;
    }
    // xdg-open may stay until the browser closes; wait for it off the main thread so it never
    // lingers as a zombie and never holds up a frame.
    openerRunning->store(true);
    openerStarted = now;
    // The shared pointer is copied into the thread, so the flag outlives the device if need be.
    // The flag is set before the thread starts; otherwise a quick exit could clear it first and
    // leave it stuck at true.
    std::thread([child, running = openerRunning] {
        int status = 0;
        waitpid(child, &status, 0);
        running->store(false);
    }).detach();
    return true;
}

}  // namespace engine
