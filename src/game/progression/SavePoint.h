// The moments a player expects the game to have saved for good: a floor won or lost, leaving the
// game scene. Every change is committed as it happens and survives a crash; at a save point it
// is also synced to the disk, so a power cut right after costs nothing.
#pragma once

namespace game {

struct SavePoint {
    // The floor's end calls this once its result is stored, and so does leaving the game scene.
    static void Reach();
};

}  // namespace game
