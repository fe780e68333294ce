#include "game/board/ObjectsPool.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"

namespace {

using engine::SceneObject;

struct Card : engine::Component {
    int serial = 0;
    bool awoken = false;

protected:
    void Awake() override { awoken = true; }
};

class ObjectsPoolTest : public ::testing::Test {
protected:
    ObjectsPoolTest() {
        world.Scenes().Register(0, "Board", [](engine::Scene&) {});
        engine::Scene& scene = world.Scenes().LoadScene(0);
        board = &scene.CreateObject("board");
        pool = &scene.CreateObject("pool").AddComponent<game::ObjectsPool<Card>>(
            [this](SceneObject& parent) -> Card& {
                Card& c = parent.CreateChild("card").AddComponent<Card>();
                c.serial = ++made;
                return c;
            });
    }
    engine::World world;
    SceneObject* board = nullptr;
    game::ObjectsPool<Card>* pool = nullptr;
    int made = 0;
};

TEST_F(ObjectsPoolTest, FirstGetMakesACopyAndAReturnedCopyIsReusedBeforeANewOne) {
    EXPECT_EQ(game::ObjectsPool<Card>::Instance(), pool);
    Card& first = pool->Get(*board, engine::Vec3{1, 2, 0}, engine::Vec3{});
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(first.Owner().ActiveInHierarchy());
    EXPECT_TRUE(first.awoken);
    EXPECT_EQ(first.Owner().Parent(), board);
    EXPECT_EQ(first.Owner().localPosition, (engine::Vec3{1, 2, 0}));

    pool->ReturnToPool(first);
    EXPECT_FALSE(first.Owner().ActiveSelf());
    EXPECT_EQ(first.Owner().Parent(), board);  // keeps its parent while waiting
    Card& again = pool->Get(*board, true);
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(again.Owner().localPosition, (engine::Vec3{}));
}

TEST_F(ObjectsPoolTest, CopiesLeaveInTheOrderTheyWereReturned) {
    Card& a = pool->Get(*board, true);
    Card& b = pool->Get(*board, true);
    pool->ReturnToPool(b);
    pool->ReturnToPool(a);
    EXPECT_EQ(&pool->Get(*board, true), &b);
    EXPECT_EQ(&pool->Get(*board, true), &a);
    EXPECT_EQ(made, 2);
}

TEST_F(ObjectsPoolTest, ADestroyedCopyLeavesCirculationAndANewOneIsMade) {
    Card& a = pool->Get(*board, true);
    a.Owner().Destroy();
    world.Step(1.0f / 60);
    Card& b = pool->Get(*board, true);
    EXPECT_EQ(b.serial, 2);
    pool->AddObjects(1);
    EXPECT_EQ(pool->QueuedCount(), 1u);
    EXPECT_FALSE(pool->Get().Owner().ActiveSelf());  // the plain form hands it out inactive
}

}  // namespace
