/*
 * Checks what loading, keeping and unloading scenes does to the objects in them, and in which
 * frame it happens. A test registers a builder under an index, loads that index, drives frames
 * with Step, Advance or StepUntil, and then looks at which scenes and objects are left. The
 * fixture has already loaded an empty scene 0, which plays the scene that stays. The scene change
 * cases share one static event and three counters across the whole process, so the counters are
 * reset before each case, and a handler left in the event would be seen by later cases too.
 */
#include <gmock/gmock.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"

using namespace engine;
using enginetest::WorldTest;

namespace {

constexpr float kStep = 1.0f / 60;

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
        // Progress is read after each step, so the value of the step that finishes the load is
        // recorded as well.
        world.Step(kFrame);
        progress.push_back(first->Progress());
    }
    // With 4 load frames each step adds 0.9 / 4 = 0.225. The fourth step reports 1.0 instead of
    // 0.9 because the scene is then built and the load is complete.
    EXPECT_THAT(progress, testing::Pointwise(testing::FloatEq(), {0.225f, 0.45f, 0.675f, 1.0f}));
    // Loads queue up: the frames that carried the first load must not have finished the second
    // one.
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
    // Both handles are taken before DontDestroyOnLoad moves a root away, while the indices still
    // follow creation order: 0 is "menu", 1 is "kept". They are Refs because a plain reference
    // could not tell that its object is gone.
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
    // The refusal comes from the call itself, before any frame runs, so there is no operation to
    // wait for.
    EXPECT_THROW(world.Scenes().LoadSceneAsync(42), std::invalid_argument);
}

}  // namespace

namespace {

// A static event, as the game's managers raise them, and a listener that subscribes on Awake
// and leaves on OnDestroy.
Event<> staticEvent;
int awakes = 0, destroys = 0, builds = 0;

// Counts its Awake and OnDestroy calls and holds a subscription between the two. Equal counts and
// an empty event together show that no listener was freed without its OnDestroy.
class Listener : public Component {
public:
    std::function<void(Listener&)> onUpdate;
    std::function<void(SceneObject&)> onDestroy;

protected:
    void Awake() override {
        ++awakes;
        // The handler writes to a member through `this`, so invoking it after the listener is
        // freed touches freed memory. The last line of the scene change test depends on that.
        token_ = staticEvent.Subscribe([this] { ++heard_; });
    }
    void Update() override {
        if (onUpdate) {
            onUpdate(*this);
        }
    }
    void OnDestroy() override {
        ++destroys;
        // The count and the unsubscribe come before the hook, so nothing the hook does to the
        // scene can skip them.
        staticEvent.Unsubscribe(token_);
        if (onDestroy) {
            onDestroy(Owner());
        }
    }

private:
    EventToken token_ = 0;
    int heard_ = 0;
};

struct SceneCase {
    std::string name;
    // Scene 1 holds two listeners, "first" and "second"; `configure` sets their hooks.
    std::function<void(Listener& first, Listener& second)> configure;
    // Brings scene 1 up in the way under test; the test itself unloads it afterwards. The Scene
    // passed in is scene 0.
    std::function<void(World&, Scene&)> run;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const SceneCase& c, std::ostream* os) {
    *os << c.name;
}

class SceneChangeTest : public enginetest::WorldTest,
                        public ::testing::WithParamInterface<SceneCase> {
protected:
    void SetUp() override {
        awakes = destroys = builds = 0;
        world.Scenes().Register(1, "Menu", [](Scene& s) {
            ++builds;
            auto& first = s.CreateObject("first").AddComponent<Listener>();
            auto& second = s.CreateObject("second").AddComponent<Listener>();
            // The hooks are set inside the builder, so they are in place before the scene gets its
            // first update, and a second build would set them again on the new listeners.
            GetParam().configure(first, second);
        });
    }
};

// However a scene comes and goes, it is built once at a time and every object that woke runs
// its OnDestroy, so no static event keeps a handler of a freed object.
TEST_P(SceneChangeTest, OneCopyAtATimeAndEveryOnDestroyRuns) {
    GetParam().run(world, *scene);
    EXPECT_EQ(builds, 1);
    if (world.Scenes().IsLoaded(1)) {
        world.Scenes().UnloadSceneAsync(1);
    }
    // 0.1 s is about six frames, which leaves time for the unload and for whatever an OnDestroy
    // hook added on the way.
    world.Advance(0.1f, kFrame);
    EXPECT_FALSE(world.Scenes().IsLoaded(1));
    // Compared with `awakes` and not with 2, because a hook may add a third listener, which must
    // be destroyed as well.
    EXPECT_EQ(destroys, awakes);
    EXPECT_EQ(staticEvent.SubscriberCount(), 0u);
    staticEvent.Invoke();  // reads freed memory under asan if a handler was left behind
}

void None(Listener&, Listener&) {}

const std::vector<SceneCase> kSceneCases = {
    {"DoubleTapOnALoadButtonInOneFrame", None,
     [](World& world, Scene&) {
         auto a = world.Scenes().LoadSceneAsync(1);
         // Asked for before any frame has run, while the first load is still pending. Both
         // operations must finish, yet the scene may be built only once.
         auto b = world.Scenes().LoadSceneAsync(1);
         world.StepUntil([&] { return a->IsDone() && b->IsDone(); }, 20, kStep);
     }},
    {"AsyncLoadOfALoadedScene", None,
     [](World& world, Scene&) {
         world.Scenes().LoadScene(1);
         auto op = world.Scenes().LoadSceneAsync(1);
         EXPECT_TRUE(world.StepUntil([&] { return op->IsDone(); }, 20, kStep));
     }},
    {"LoadOfALoadedSceneReturnsIt", None,
     [](World& world, Scene&) {
         Scene& first = world.Scenes().LoadScene(1);
         EXPECT_EQ(&world.Scenes().LoadScene(1), &first);
     }},
    {"LoadFromAnUpdateOfThatScene",
     [](Listener& first, Listener&) {
         // Runs in every update, so the scene is asked for again while its own objects are being
         // updated. It must neither be rebuilt nor replaced under them.
         first.onUpdate = [](Listener&) { World::Current().Scenes().LoadScene(1); };
     },
     [](World& world, Scene&) {
         world.Scenes().LoadScene(1);
         world.Advance(3 * kStep, kStep);
     }},
    {"OnDestroyMakingARootDuringTheUnload",
     [](Listener& first, Listener&) {
         first.onDestroy = [](SceneObject& o) {
             // The new root joins a scene that is already being torn down. Its listener has no
             // hook of its own, so the chain ends there.
             o.GetScene().CreateObject("late").AddComponent<Listener>();
         };
     },
     [](World& world, Scene&) { world.Scenes().LoadScene(1); }},
    {"OnDestroyMovingARootUnderAnotherDuringTheUnload",
     [](Listener& first, Listener& second) {
         // Held as a Ref, since the second object may already be gone when the first one's
         // OnDestroy runs.
         Ref<SceneObject> other(second.Owner());
         first.onDestroy = [other](SceneObject& o) {
             if (other) {
                 o.SetParent(other.Get());
             }
         };
     },
     [](World& world, Scene&) { world.Scenes().LoadScene(1); }},
};

INSTANTIATE_TEST_SUITE_P(Cases, SceneChangeTest, ::testing::ValuesIn(kSceneCases),
                         [](const auto& info) { return info.param.name; });

class KeptTest : public enginetest::WorldTest, public ::testing::WithParamInterface<std::string> {};

// Keeping any object of a tree keeps the whole tree, root and all.
TEST_P(KeptTest, KeepingAnyObjectKeepsItsWholeTree) {
    world.Scenes().Register(1, "Menu", [](Scene& s) {
        s.CreateObject("root").CreateChild("child").CreateChild("grandchild");
    });
    Scene& menu = world.Scenes().LoadScene(1);
    SceneObject& root = *menu.Roots()[0];
    Ref<SceneObject> grandchild(root.FindPath("child/grandchild"));
    world.Scenes().DontDestroyOnLoad(GetParam().empty() ? root : *root.FindPath(GetParam()));
    world.Scenes().UnloadSceneAsync(1);
    world.Step(kFrame);
    ASSERT_TRUE(grandchild);
    EXPECT_EQ(grandchild->GetScene().Index(), SceneManager::kPersistentIndex);
    // Three steps up from the grandchild pass the child and the root and end at null, so the tree
    // moved in one piece and its root hangs under nothing.
    EXPECT_EQ(grandchild->Parent()->Parent()->Parent(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, KeptTest, ::testing::Values("", "child", "child/grandchild"),
                         [](const auto& info) {
                             // Test names may not hold a slash, so the last path part is used: in
                             // "child/grandchild" the slash is at 5 and the name starts at 6. For
                             // "child" rfind gives npos, and npos + 1 wraps to 0, which keeps the
                             // whole text.
                             return info.param.empty()
                                        ? std::string("root")
                                        : info.param.substr(info.param.rfind('/') + 1);
                         });

TEST_F(SceneManagerTest, TheKeptScenesStaysLoadedAndGoesLast) {
    EXPECT_THROW(world.Scenes().UnloadSceneAsync(SceneManager::kPersistentIndex),
                 std::invalid_argument);
    std::vector<std::string> order;
    class Last : public Component {
    public:
        // Must be set before the object can be destroyed, because OnDestroy uses it unchecked. A
        // local class cannot reach the function's own `order` variable.
        std::vector<std::string>* order = nullptr;

    protected:
        void OnDestroy() override { order->push_back(Owner().Name()); }
    };
    world.Scenes().Register(2, "Game", [&](Scene& s) {
        s.CreateObject("game").AddComponent<Last>().order = &order;
        SceneObject& kept = s.CreateObject("kept");
        kept.AddComponent<Last>().order = &order;
        // Kept while its scene is still being built, so the move has to work from inside a builder
        // too.
        World::Current().Scenes().DontDestroyOnLoad(kept);
    });
    world.Scenes().LoadScene(2);
    scene->CreateObject("test").AddComponent<Last>().order = &order;
    world.Scenes().UnloadAll();
    EXPECT_EQ(order, (std::vector<std::string>{"game", "test", "kept"}));
}

// An OnDestroy that tries to carry its object (or a child) out of a scene being unloaded, into
// a scene that stays: the object still goes with its scene, and nothing of it runs again.
TEST_F(SceneManagerTest, AnObjectMovedAwayDuringItsUnloadGoesWithItsScene) {
    struct Case {
        const char* name;
        std::function<void(SceneObject& self, SceneObject& keeper)> move;
    };
    const Case cases[] = {
        {"kept by its own OnDestroy",
         [](SceneObject& self, SceneObject&) {
             World::Current().Scenes().DontDestroyOnLoad(self);
         }},
        {"put under an object that stays",
         [](SceneObject& self, SceneObject& keeper) { self.SetParent(&keeper); }},
        {"its child put under an object that stays",
         [](SceneObject& self, SceneObject& keeper) {
             self.FindChild("child")->SetParent(&keeper);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& keeper = scene->CreateObject("keeper");
        int updates = 0;
        Ref<SceneObject> leaving;
        Ref<SceneObject> child;
        // Registered anew in each pass because the builder captures that pass's locals.
        world.Scenes().Register(1, "Menu", [&](Scene& s) {
            SceneObject& o = s.CreateObject("leaving");
            // The child counts its updates too, so a child that was carried off and lives on would
            // be noticed.
            o.CreateChild("child").AddComponent<Listener>().onUpdate = [&](Listener&) {
                ++updates;
            };
            auto& listener = o.AddComponent<Listener>();
            listener.onUpdate = [&](Listener&) { ++updates; };
            listener.onDestroy = [&c, &keeper](SceneObject& self) { c.move(self, keeper); };
            leaving = Ref<SceneObject>(o);
            child = Ref<SceneObject>(o.FindChild("child"));
        });
        world.Scenes().LoadScene(1);
        world.Advance(2 * kStep, kStep);
        // Taken before the unload is asked for, so the later comparison also rules out an update
        // in the frame that carries the unload out.
        const int updatesBefore = updates;
        world.Scenes().UnloadSceneAsync(1);
        world.Advance(3 * kStep, kStep);
        EXPECT_FALSE(leaving) << "still alive after its scene went";
        EXPECT_FALSE(child) << "still alive after its scene went";
        EXPECT_TRUE(keeper.Children().empty());
        EXPECT_EQ(updates, updatesBefore);
        // The next pass makes its own keeper, so this one goes first, with a step to carry the
        // removal out.
        keeper.Destroy();
        world.Advance(kStep, kStep);
    }
}

}  // namespace
