// The texts of our own adverts: the heading, the countdown and reward lines, and the tips about
// the game that the adverts show, one at a time, in order.
#pragma once

#include <string>
#include <vector>

#include "engine/services/Json.h"

namespace game {

struct TR_Adverts {
    std::string title;
    // "{0}" stands for the whole seconds left before the advert can be closed.
    std::string countdown;
    std::string can_close;
    // Shown on a rewarded advert while it counts down, and once its reward is earned.
    std::string reward_pending;
    std::string reward_earned;
    std::vector<std::string> tips;
};
TORCHDEEP_JSON_FIELDS(TR_Adverts, title, countdown, can_close, reward_pending, reward_earned, tips)

}  // namespace game
