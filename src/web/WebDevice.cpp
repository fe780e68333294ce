#include "web/WebDevice.h"

#include <cctype>
#include <ctime>
#include <utility>

#include "engine/services/DesktopDevice.h"
#include "web/Browser.h"

namespace web {

namespace {

bool IsWebAddress(const std::string& address) {
    const auto startsWith = [&](std::string_view prefix) {
        return address.size() > prefix.size() && address.compare(0, prefix.size(), prefix) == 0;
    };
    if (!startsWith("https://") && !startsWith("http://")) {
        return false;
    }
    for (const char c : address) {
        if (std::iscntrl(static_cast<unsigned char>(c)) || c == ' ') {
            return false;
        }
    }
    return true;
}

}  // namespace

WebDevice::WebDevice(std::string versionText) : version(std::move(versionText)) {}

std::string WebDevice::SystemLanguage() const {
    // Browser tags ("ru-RU") read like locale names up to the region.
    const std::string code = engine::DesktopDevice::LanguageOfLocale(BrowserLanguage());
    return code.empty() ? "en" : code;
}

int WebDevice::DayOfYear() const {
    return engine::DesktopDevice::LocalDay(std::time(nullptr)).dayOfYear;
}

int WebDevice::Year() const {
    return engine::DesktopDevice::LocalDay(std::time(nullptr)).year;
}

bool WebDevice::OpenUrl(const std::string& address) {
    return IsWebAddress(address) && OpenInNewTab(address);
}

}  // namespace web
