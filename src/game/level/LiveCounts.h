// What the running world holds at a moment: scene objects of every scene, routines and tweens.
// The bot reads it between floors, when no floor is loaded, so a figure that grows is a leak.
#pragma once

#include <cstddef>
#include <string>

namespace engine {
class World;
}

namespace game {

struct LiveCounts {
    std::size_t objects = 0;
    std::size_t routines = 0;
    std::size_t tweens = 0;

    // `,"objects":..,"routines":..,"tweens":..` for the end of a JSON line.
    std::string JsonFields() const;
};

LiveCounts CountLive(engine::World& world);

// True while neither the game scene nor the menu is loaded: the last floor is gone and the next
// one is not built yet.
bool BetweenFloors(engine::World& world);

}  // namespace game
