// A device for tests: every answer is a field the test sets, opened addresses are recorded and
// nothing is started.
#pragma once

#include <string>
#include <vector>

#include "engine/services/Device.h"

namespace engine {

class FakeDevice final : public Device {
public:
    std::string language = "en";
    int dayOfYear = 1;
    int year = 2024;
    std::string version = "0.0.0-test";
    std::vector<std::string> openedUrls;
    bool opensUrls = true;  // false: as on a desktop with no browser to open a page in
    bool quitRequested = false;
    bool languageOverridden = false;

    std::string SystemLanguage() const override { return language; }
    bool LanguageOverridden() const override { return languageOverridden; }
    int DayOfYear() const override { return dayOfYear; }
    int Year() const override { return year; }
    std::string VersionText() const override { return version; }
    bool OpenUrl(const std::string& address) override {
        if (opensUrls) {
            openedUrls.push_back(address);
        }
        return opensUrls;
    }
    void Quit() override { quitRequested = true; }
    bool QuitRequested() const override { return quitRequested; }
};

}  // namespace engine
