// The device in a browser: the language the browser asks for, the date from the local clock,
// links opened in a new tab. A page cannot close its tab, so ending the game hands the tab
// back to the page, which says the game has ended.
#pragma once

#include <optional>
#include <string>

#include "engine/services/Device.h"

namespace web {

class WebDevice final : public engine::Device {
public:
    explicit WebDevice(std::string versionText);

    std::string SystemLanguage() const override;
    int DayOfYear() const override;
    int Year() const override;
    std::string VersionText() const override { return version; }
    bool OpenUrl(const std::string& address) override;
    void Quit() override { quitRequested = true; }
    bool QuitRequested() const override { return quitRequested; }

private:
    std::string version;
    bool quitRequested = false;
};

}  // namespace web
