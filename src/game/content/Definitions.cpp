/*
 * Answers lookups over the loaded catalogue, by name through the map and by group through the
 * lists in the tuning.
 */
#include "game/content/Definitions.h"

namespace game {

const DataAsset* Definitions::Find(std::string_view assetName) const {
    const auto found = byName.find(std::string(assetName));
    return found == byName.end() ? nullptr : found->second;
}

// Builds a new list on each call, though the weapons it points to stay owned by the catalogue.
std::vector<const Weapon*> Definitions::AllWeapons() const {
    std::vector<const Weapon*> all = tuning.swords;
    all.insert(all.end(), tuning.bows.begin(), tuning.bows.end());
    all.insert(all.end(), tuning.staffs.begin(), tuning.staffs.end());
    return all;
}

const std::vector<const Level*>& Definitions::DungeonLevels(int dungeon) const {
    if (dungeon == 2) {
        return tuning.dungeon3Levels;
    }
    if (dungeon == 1) {
        return tuning.dungeon2Levels;
    }
    return tuning.dungeon1Levels;
}

}  // namespace game
