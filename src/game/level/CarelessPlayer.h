// What careless players do between their moves, at seeded random moments: tap anywhere (cards
// shut or open, spells, the top bar, the bare board), tap twice, hold a press, press the back
// key, pause and resume, open the bag or the diary and close it again, close a window while it
// is still coming up. The bot plays on around it; the board's rules must hold through all of it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/services/Random.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace game {

class CarelessPlayer {
public:
    explicit CarelessPlayer(std::uint64_t seed) : random(seed) {}

    // Called before the bot's move each frame; true when it did something this frame or holds
    // the pointer down, so the bot waits.
    bool Act(engine::World& world);

    // A window it does not answer (pause, bag, diary, a description) has been up this many
    // frames: the careless player closes it with the back key.
    static constexpr int kCloseUnknownAfter = 40;

private:
    // One prank, picked at random.
    void Prank(engine::World& world);
    // Something to tap on the floor's screen: a card, a spell button or a top-bar button.
    engine::SceneObject* AnyTarget(engine::World& world);
    engine::SceneObject* Named(engine::World& world, const char* name) const;
    void TapAt(engine::Vec2 point) const;
    void Later(int frames, std::function<void()> act);

    engine::Random random;
    int frame = 0;
    int nextPrank = 120;
    bool holding = false;
    struct Pending {
        int frame;
        std::function<void()> act;
    };
    std::vector<Pending> pending;
};

}  // namespace game
