// The short floating messages of the player's language (quest notices, trap outcomes, shop and
// lock failures, the rating prompt's answers).
#pragma once

#include <string>

#include "engine/services/Json.h"

namespace game {

struct TR_FlMessages {
    std::string diary_story_block;
    std::string quest_started;
    std::string quest_passed;
    std::string card_open_more;
    std::string trap_evade_failed;
    std::string trap_evade_success;
    std::string box_code_fail;
    std::string shop_purchase_fail;
    std::string rate_us;
    std::string rate_us_never;
    std::string diary_story_unread;  // an open chapter none of whose floors is reached yet
};
TORCHDEEP_JSON_FIELDS(TR_FlMessages, diary_story_block, quest_started, quest_passed, card_open_more,
                      trap_evade_failed, trap_evade_success, box_code_fail, shop_purchase_fail,
                      rate_us, rate_us_never, diary_story_unread)

}  // namespace game
