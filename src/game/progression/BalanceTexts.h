// The balance labels a menu window shows (coins, runes, the three scroll kinds) and how they are
// filled from the currencies and the bag.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace game {

struct BalanceTexts {
    engine::Ref<engine::Text> coins;
    engine::Ref<engine::Text> runes;
    engine::Ref<engine::Text> commonScrolls;
    engine::Ref<engine::Text> rareScrolls;
    engine::Ref<engine::Text> epicScrolls;

    // Writes the current counts into whichever labels are set.
    void Refresh() const;
};

}  // namespace game
