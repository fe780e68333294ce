/*
 * Answers the game's questions about its device by passing what the page and the clock report
 * through the desktop device's helpers.
 */
#include "web/WebDevice.h"

#include <cctype>
#include <ctime>
#include <utility>

#include "engine/services/DesktopDevice.h"
#include "web/Browser.h"

namespace web {

WebDevice::WebDevice(std::string versionText) : version(std::move(versionText)) {}

std::string WebDevice::SystemLanguage() const {
    // Browser tags ("ru-RU") read like locale names up to the region.
    const std::string code = engine::DesktopDevice::LanguageOfLocale(BrowserLanguage());
    // An empty code becomes English, so callers always get a language.
    return code.empty() ? "en" : code;
}

int WebDevice::DayOfYear() const {
    return engine::DesktopDevice::LocalDay(std::time(nullptr)).dayOfYear;
}

int WebDevice::Year() const {
    return engine::DesktopDevice::LocalDay(std::time(nullptr)).year;
}

bool WebDevice::OpenUrl(const std::string& address) {
    // An address that fails the check never reaches the page.
    return engine::DesktopDevice::IsWebAddress(address) && OpenInNewTab(address);
}

}  // namespace web
