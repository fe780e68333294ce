// A random source for tests that returns queued values, so a test can force a roll ("the chest's
// chance comes out 40") without searching for a seed.
#pragma once

#include <cstdint>
#include <deque>
#include <variant>

#include "engine/services/Random.h"

namespace engine {

// Each draw takes the front of the queue. An integer draw needs a queued int inside [a, b) (a when
// a >= b), a real draw or fraction a queued float inside its range; anything else throws
// std::logic_error, because the test's script no longer matches the code's draws. With the queue
// empty, draws come from the seeded generator underneath.
class ScriptedRandom final : public Random {
public:
    explicit ScriptedRandom(std::uint64_t seed = 1);

    ScriptedRandom& QueueInt(int value);
    ScriptedRandom& QueueFloat(float value);

    int Range(int a, int b) override;
    float Range(float a, float b) override;
    float Value() override;

    bool Empty() const { return queue.empty(); }

private:
    std::deque<std::variant<int, float>> queue;
};

}  // namespace engine
