/*
 * Checks how a pool of scene components hands out copies, takes them back and copes with copies
 * destroyed behind its back. The fixture builds one scene with a board and a pool whose factory
 * numbers each card it makes, so a test can tell a reused card from a new one by its serial or by
 * the count of cards made. Returned cards go inactive, keep their parent and wait in a first-in,
 * first-out queue. Destruction takes effect through the world's steps, so the tests on lost cards
 * step the world before asking the pool again.
 */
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
        // The factory runs only when the pool needs a new copy. Serials start at 1, so made is
        // both the number of cards so far and the serial of the latest one.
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

// A reset copy starts upright too: a card put back while turned must not come out turned.
TEST_F(ObjectsPoolTest, GetWithResetClearsRotationAsWellAsPosition) {
    Card& card = pool->Get(*board, engine::Vec3{3, 4, 0}, engine::Vec3{0, 90, 15});
    pool->ReturnToPool(card);
    Card& again = pool->Get(*board, true);
    ASSERT_EQ(&again, &card);
    EXPECT_EQ(again.Owner().localPosition, (engine::Vec3{}));
    EXPECT_EQ(again.Owner().localRotation, (engine::Vec3{}));

    // Without the reset the copy keeps where it was left.
    again.Owner().localRotation = {0, 0, 45};
    pool->ReturnToPool(again);
    EXPECT_EQ(pool->Get(*board, false).Owner().localRotation, (engine::Vec3{0, 0, 45}));
}

// Copies wait under whatever parent they were returned with; when that parent's scene goes, they
// go with it, and the pool hands out a live copy instead, on the same frame or later.
TEST_F(ObjectsPoolTest, AQueuedCopyDestroyedWithItsSceneIsSkipped) {
    world.Scenes().Register(2, "Game", [](engine::Scene& s) { s.CreateObject("table"); });
    // The first pass asks the pool after a single step following the unload, the second after one
    // step more, so a queued copy must be skipped at both moments.
    for (const bool stepAfterUnload : {false, true}) {
        SCOPED_TRACE(stepAfterUnload ? "freed" : "same frame");
        engine::Scene& game = world.Scenes().LoadScene(2);
        SceneObject& table = *game.Roots().front();
        Card& kept = pool->Get(*board, true);
        Card& lost = pool->Get(table, true);
        // The card on the table is returned first and so stands at the head of the queue: the next
        // Get meets the destroyed copy before the live one and has to pass over it.
        pool->ReturnToPool(lost);
        pool->ReturnToPool(kept);
        const int serialKept = kept.serial;
        ASSERT_EQ(pool->QueuedCount(), 2u);

        world.Scenes().UnloadSceneAsync(2);
        world.Step(1.0f / 60);
        if (stepAfterUnload) {
            world.Step(1.0f / 60);
        }
        Card& next = pool->Get(*board, true);
        EXPECT_EQ(next.serial, serialKept) << "the destroyed copy was handed out";
        EXPECT_TRUE(next.Owner().ActiveInHierarchy());
        pool->ReturnToPool(next);
    }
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
    // Destroyed while handed out, so it never comes back to the queue. The next Get must make
    // serial 2.
    a.Owner().Destroy();
    world.Step(1.0f / 60);
    Card& b = pool->Get(*board, true);
    EXPECT_EQ(b.serial, 2);
    // Adds one waiting copy without handing it out. The count is 1, since the card b is still in
    // use and not queued.
    pool->AddObjects(1);
    EXPECT_EQ(pool->QueuedCount(), 1u);
    EXPECT_FALSE(pool->Get().Owner().ActiveSelf());  // the plain form hands it out inactive
}

}  // namespace
