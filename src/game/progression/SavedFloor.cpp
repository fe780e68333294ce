/*
 * Writes the next floor and the unlock marks to the preference store. Each method opens a batch
 * before its first write, so its keys are saved as one change. Dungeons and floors are numbered
 * from 0.
 */
#include "game/progression/SavedFloor.h"

#include <algorithm>
#include <string>

#include "engine/services/Prefs.h"
#include "game/progression/PrefsNames.h"
#include "game/progression/TasksAndIndexes.h"

namespace game {

void SavedFloor::Write(engine::Prefs& prefs, int dungeon, int floor) {
    const engine::Prefs::Batch batch(prefs);
    prefs.SetInt(std::string(TasksAndIndexes::CURRENT_DUNGEON), dungeon);
    prefs.SetInt(std::string(TasksAndIndexes::CURRENT_LEVEL), floor);
}

void SavedFloor::UnlockDungeon(engine::Prefs& prefs, int dungeon) {
    const engine::Prefs::Batch batch(prefs);
    prefs.SetString(PrefsNames::DungeonKey(dungeon), std::string(PrefsNames::UNLOCKED));
    prefs.SetString(PrefsNames::DungeonLevelKey(dungeon, 0), std::string(PrefsNames::UNLOCKED));
}

void SavedFloor::UnlockUpTo(engine::Prefs& prefs, int dungeon, int floor,
                            const std::vector<int>& floorCounts) {
    // With three dungeons, 7 becomes 2; an empty list gives -1 and nothing is unlocked.
    dungeon = std::min(dungeon, static_cast<int>(floorCounts.size()) - 1);
    const engine::Prefs::Batch batch(prefs);
    const std::string unlocked(PrefsNames::UNLOCKED);
    for (int d = 0; d <= dungeon; ++d) {
        prefs.SetString(PrefsNames::DungeonKey(d), unlocked);
        const int known =
            d < static_cast<int>(floorCounts.size()) ? floorCounts[static_cast<std::size_t>(d)] : 0;
        // With counts {5, 4}, dungeon 1 and floor 9, dungeon 0 opens floors 0 to 4 and dungeon 1
        // stops at 3. A target dungeon with count 0 still opens floor 0.
        const int last = d < dungeon ? known - 1 : std::min(floor, std::max(known - 1, 0));
        for (int f = 0; f <= last; ++f) {
            prefs.SetString(PrefsNames::DungeonLevelKey(d, f), unlocked);
        }
    }
}

}  // namespace game
