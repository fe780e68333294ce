#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "WorldFixture.h"
#include "engine/core/SceneObject.h"

using namespace engine;
using enginetest::WorldTest;

namespace {

class SceneManagerTest : public WorldTest {};

TEST_F(SceneManagerTest, AdditiveLoadsRunInOrderWithRisingProgress) {
    std::vector<std::string> built;
    world.Scenes().Register(1, "Menu", [&](Scene& s) {
        built.push_back("Menu");
        s.CreateObject("menu");
    });
    world.Scenes().Register(2, "Game", [&](Scene& s) {
        built.push_back("Game");
        s.CreateObject("game");
    });
    world.Scenes().SetLoadFrames(4);
    auto first = world.Scenes().LoadSceneAsync(1);
    auto second = world.Scenes().LoadSceneAsync(2);
    std::vector<float> progress;
    std::vector<std::string> completed;
    first->OnCompleted([&] { completed.push_back("Menu"); });
    second->OnCompleted([&] { completed.push_back("Game"); });
    while (!first->IsDone()) {
        world.Step(kFrame);
        progress.push_back(first->Progress());
    }
    EXPECT_THAT(progress, testing::Pointwise(testing::FloatEq(), {0.225f, 0.45f, 0.675f, 1.0f}));
    EXPECT_FALSE(second->IsDone());
    world.StepUntil([&] { return second->IsDone(); }, 10, kFrame);
    EXPECT_EQ(built, (std::vector<std::string>{"Menu", "Game"}));
    EXPECT_EQ(completed, built);
    // The first scene stays loaded: loads are additive.
    EXPECT_TRUE(world.Scenes().IsLoaded(0));
    EXPECT_TRUE(world.Scenes().IsLoaded(1));
    EXPECT_TRUE(world.Scenes().IsLoaded(2));
}

TEST_F(SceneManagerTest, UnloadDestroysTheSceneButNotKeptObjects) {
    world.Scenes().Register(1, "Menu", [](Scene& s) {
        s.CreateObject("menu");
        s.CreateObject("kept");
    });
    world.Scenes().LoadScene(1);
    Scene& menu = *world.Scenes().GetScene(1);
    Ref<SceneObject> kept(menu.Roots()[1].get());
    Ref<SceneObject> gone(menu.Roots()[0].get());
    world.Scenes().DontDestroyOnLoad(*kept);
    auto op = world.Scenes().UnloadSceneAsync(1);
    world.Step(kFrame);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FALSE(world.Scenes().IsLoaded(1));
    EXPECT_FALSE(gone);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->GetScene().Index(), SceneManager::kPersistentIndex);
}

TEST_F(SceneManagerTest, LoadingAnUnknownSceneIsRefused) {
    EXPECT_THROW(world.Scenes().LoadSceneAsync(42), std::invalid_argument);
}

}  // namespace
