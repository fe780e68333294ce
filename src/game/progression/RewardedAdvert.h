// The one door through which menu windows ask for a rewarded advert. Until the advert service is
// part of the game nothing answers it, so every request reports that no advert can be shown.
#pragma once

#include <functional>

namespace game {

struct RewardedAdvert {
    // Set by the advert service: shows a rewarded advert and calls `onEarned` once the player has
    // watched it to the end; returns false when none can be shown now.
    static inline std::function<bool(std::function<void()> onEarned)> provider;

    // Asks for an advert; false when none can be shown (the caller tells the player).
    static bool Show(std::function<void()> onEarned) {
        return provider ? provider(std::move(onEarned)) : false;
    }
};

}  // namespace game
