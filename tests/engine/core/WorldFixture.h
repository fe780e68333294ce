// A world with one empty scene to put objects in, for engine tests.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace enginetest {

class WorldTest : public ::testing::Test {
protected:
    WorldTest() {
        world.Scenes().Register(0, "Test", [](engine::Scene&) {});
        scene = &world.Scenes().LoadScene(0);
    }
    engine::World world;
    engine::Scene* scene = nullptr;
    static constexpr float kFrame = 1.0f / 60;
};

}  // namespace enginetest
