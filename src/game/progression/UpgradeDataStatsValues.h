// One stat row of an upgrade table (heroes, weapons, spells): element k is the gain bought with
// upgrade k.
#pragma once

#include <string>
#include <vector>

namespace game {

struct UpgradeDataStatsValues {
    std::string statName;  // replaced by the catalogue's caption of the same row
    std::vector<int> statValue;
};

}  // namespace game
