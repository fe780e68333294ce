// The outside pages the game's buttons open, and the one way they are opened: only these fixed
// addresses, so no text the game shows (or a catalogue carries) can send the browser elsewhere.
#pragma once

#include <string_view>

namespace game {

struct Links {
    static constexpr std::string_view URL_POLICY = "https://torchdeep.example.com/privacy";
    static constexpr std::string_view URL_GOOGLE_PLAY =
        "https://play.google.com/store/apps/details?id=com.torchdeep.game";
    static constexpr std::string_view URL_INST = "https://www.instagram.com/torchdeep.game";
    static constexpr std::string_view URL_VK = "https://vk.com/torchdeep";
    static constexpr std::string_view URL_YT = "https://www.youtube.com/@torchdeep";
    static constexpr std::string_view URL_DISCORD = "https://discord.gg/torchdeep";

    // One of the addresses above.
    static bool IsKnown(std::string_view address);
    // Opens a known address in the browser; anything else is refused and logged. False when
    // refused or when the browser could not be started.
    static bool Open(std::string_view address);
};

}  // namespace game
