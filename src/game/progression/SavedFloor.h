// The floor to play next and the open dungeons and floors, as the store keeps them. Each change
// is one saved change: a kill between the dungeon and its floor cannot leave a floor of another
// dungeon, or one that does not exist, saved as the next.
#pragma once

#include <vector>

namespace engine {
class Prefs;
}

namespace game {

struct SavedFloor {
    // "Current dungeon" and "Currnet level" together.
    static void Write(engine::Prefs& prefs, int dungeon, int floor);

    // Dungeon `dungeon` opens with its first floor.
    static void UnlockDungeon(engine::Prefs& prefs, int dungeon);

    // Everything a player who reached floor `floor` of dungeon `dungeon` has opened: every
    // dungeon up to it, every floor of the dungeons before it (`floorCounts` by dungeon) and its
    // floors up to `floor`.
    static void UnlockUpTo(engine::Prefs& prefs, int dungeon, int floor,
                           const std::vector<int>& floorCounts);
};

}  // namespace game
