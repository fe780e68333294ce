/*
 * Compares an address with a fixed list and passes it to the device's browser only when it is
 * there.
 */
#include "game/menus/Links.h"

#include <array>
#include <string>

#include "engine/services/Device.h"
#include "engine/services/Log.h"
#include "engine/services/Services.h"

namespace game {

bool Links::IsKnown(std::string_view address) {
    // The match is exact, so another letter case or an added slash fails. A new address constant
    // must join this array too, or Open refuses it.
    constexpr std::array all{URL_POLICY, URL_GOOGLE_PLAY, URL_INST, URL_VK, URL_YT, URL_DISCORD};
    for (const std::string_view known : all) {
        if (known == address) {
            return true;
        }
    }
    return false;
}

bool Links::Open(std::string_view address) {
    if (!IsKnown(address)) {
        engine::Services::Log().Warning("not opening '" + std::string(address) +
                                        "': not one of the game's pages");
        return false;
    }
    return engine::Services::Device().OpenUrl(std::string(address));
}

}  // namespace game
