/*
 * Checks when component hooks run as scenes are built, switched on and off, edited and destroyed.
 * Two recorders do the watching: Recorder writes an ordered journal, for tests of order, while
 * Hooked counts hooks per object name, for tests of how often. Both write to globals, which
 * outlive the freed components and must be emptied before each test that reads them. Most later
 * tests are tables: a case builds and edits a tree, and the shared test body compares the outcome.
 * Destruction is deferred to a following step, so references to destroyed objects stay usable
 * until then and no longer.
 */
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "engine/core/SceneObject.h"

using namespace engine;
using enginetest::WorldTest;

namespace {

constexpr float kStep = 1.0f / 60;

std::vector<std::string> journal;

class Recorder : public Component {
public:
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
    int value = 0;
    // Starts at -1, so an Awake that never ran differs from one that saw the default value 0.
    int valueSeenInAwake = -1;
    int updates = 0;

protected:
    void Awake() override {
        valueSeenInAwake = value;
        journal.push_back(tag_ + ":Awake");
    }
    void Start() override { journal.push_back(tag_ + ":Start"); }
    void Update() override { ++updates; }
    void OnDestroy() override { journal.push_back(tag_ + ":OnDestroy"); }

private:
    std::string tag_;
};

class LifecycleTest : public WorldTest {
protected:
    void SetUp() override { journal.clear(); }
};

TEST_F(LifecycleTest, SceneBuildSetsFieldsBeforeAwakeAndStartsBeforeFirstUpdate) {
    world.Scenes().Register(1, "Built", [](Scene& s) {
        auto& a = s.CreateObject("a").AddComponent<Recorder>("a");
        // Assigned after AddComponent has returned, so the 7 reaches Awake only if a scene under
        // construction holds its Awakes back.
        a.value = 7;  // a field "set in the editor"
        s.CreateObject("b").AddComponent<Recorder>("b");
    });
    auto op = world.Scenes().LoadSceneAsync(1);
    bool completedBeforeStart = false;
    // A journal of exactly two entries means both Awakes have run and no Start has.
    op->OnCompleted([&] { completedBeforeStart = journal.size() == 2; });
    ASSERT_TRUE(world.StepUntil([&] { return op->IsDone(); }, 10, kFrame));
    auto* a = world.FindObjectOfType<Recorder>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->valueSeenInAwake, 7);
    EXPECT_TRUE(completedBeforeStart);
    // Every Awake comes before the first Start, not object by object, so a Start may rely on other
    // objects being awake.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:Awake", "b:Awake", "a:Start", "b:Start"}));
    EXPECT_EQ(a->updates, 1);  // the load's frame already updated it once, after Start
}

TEST_F(LifecycleTest, InactiveObjectWakesWhenActivatedAndIsNotUpdated) {
    SceneObject& o = scene->CreateObject("o");
    // Switched off before the component is added, so that not even Awake runs until the activation
    // below.
    o.SetActive(false);
    auto& r = o.AddComponent<Recorder>("r");
    world.Advance(0.1f, kFrame);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(r.updates, 0);
    o.SetActive(true);
    world.Step(kFrame);
    EXPECT_EQ(journal, (std::vector<std::string>{"r:Awake", "r:Start"}));
    EXPECT_EQ(r.updates, 1);
}

TEST_F(LifecycleTest, DestroyIsDeferredAndRefsReadNullAfterwards) {
    SceneObject& parent = scene->CreateObject("parent");
    SceneObject& child = parent.CreateChild("child");
    auto& r = child.AddComponent<Recorder>("child");
    Ref<SceneObject> parentRef(parent), childRef(child);
    Ref<Recorder> recorderRef(r);
    world.Step(kFrame);
    parent.Destroy();
    EXPECT_TRUE(parentRef);  // still there until the frame ends
    world.Step(kFrame);
    EXPECT_FALSE(parentRef);
    // Only the parent was destroyed; the child and its component go with it, and their Refs must
    // turn null as well.
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(recorderRef);
    EXPECT_EQ(journal.back(), "child:OnDestroy");
    EXPECT_EQ(scene->Roots().size(), 0u);
}

TEST_F(LifecycleTest, ReparentingKeepsWorldPositionWhenAsked) {
    SceneObject& a = scene->CreateObject("a");
    a.localPosition = {10, 0, 0};
    a.localScale = {2, 2, 1};
    SceneObject& b = scene->CreateObject("b");
    b.localPosition = {14, 6, 0};
    // Keeping the world position means undoing the parent's offset and scale: x is (14 - 10) / 2 =
    // 2 and y is (6 - 0) / 2 = 3.
    b.SetParent(&a, true);
    EXPECT_FLOAT_EQ(b.localPosition.x, 2);
    EXPECT_FLOAT_EQ(b.localPosition.y, 3);
    EXPECT_FLOAT_EQ(b.WorldPosition().x, 14);
    // A child leaves the scene's list of roots, and passing a null parent puts it back.
    EXPECT_EQ(scene->Roots().size(), 1u);
    EXPECT_EQ(a.FindPath("b"), &b);
    b.SetParent(nullptr);
    EXPECT_EQ(scene->Roots().size(), 2u);
}

TEST_F(LifecycleTest, FindObjectOfTypeSkipsInactiveUnlessAsked) {
    SceneObject& o = scene->CreateObject("o");
    o.AddComponent<Recorder>("r");
    // The component sits on an object that is switched off, so the plain search must miss it
    // although it exists.
    o.SetActive(false);
    EXPECT_EQ(world.FindObjectOfType<Recorder>(), nullptr);
    EXPECT_NE(world.FindObjectOfType<Recorder>(true), nullptr);
}

}  // namespace

namespace {

// Counts its hooks into `hooks` under its object's name; `onEnable` and `onDestroy` let a case
// edit the tree from inside a hook.
struct HookCounts {
    // The tables below fill these by position, so {1, 1, 1, 0} reads as awake, enabled and updated
    // once, not destroyed. A new field in the middle would shift their meaning.
    int awake = 0, enable = 0, update = 0, destroy = 0;
    bool operator==(const HookCounts&) const = default;
};
// Two Hooked components on one object add to the same entry. An object whose hooks never ran has
// no entry, unless a test looks it up with [], which makes one of zeros.
std::map<std::string, HookCounts> hooks;

class Hooked : public Component {
public:
    std::function<void(SceneObject&)> onEnable, onDestroy;

protected:
    void Awake() override { ++hooks[Owner().Name()].awake; }
    void OnEnable() override {
        ++hooks[Owner().Name()].enable;
        // Most cases leave the callbacks empty, and calling an empty std::function throws.
        if (onEnable) {
            onEnable(Owner());
        }
    }
    void Update() override { ++hooks[Owner().Name()].update; }
    void OnDestroy() override {
        ++hooks[Owner().Name()].destroy;
        if (onDestroy) {
            onDestroy(Owner());
        }
    }
};

struct WalkCase {
    std::string name;
    std::function<void(World&, Scene&)> run;
    std::map<std::string, HookCounts> expected;
};

void PrintTo(const WalkCase& c, std::ostream* os) {
    *os << c.name;
}

// The whole map is compared, so a hook that ran on an object the case did not list fails it too.
class WalkTest : public WorldTest, public ::testing::WithParamInterface<WalkCase> {
protected:
    void SetUp() override { hooks.clear(); }
};

// Hooks may move and reorder objects while the engine walks the tree: every object the walk
// started with still runs each of its hooks once.
TEST_P(WalkTest, EveryObjectRunsItsHooksOnce) {
    GetParam().run(world, *scene);
    EXPECT_EQ(hooks, GetParam().expected);
}

const std::vector<WalkCase> kWalkCases = {
    {"WindowsBringingThemselvesToTheFrontAsTheirParentShows",
     [](World& world, Scene& scene) {
         SceneObject& menu = scene.CreateObject("menu");
         // Off while the windows are made, so each has its handler before it is enabled and a
         // single walk enables all three.
         menu.SetActive(false);
         for (const char* name : {"w1", "w2", "w3"}) {
             menu.CreateChild(name).AddComponent<Hooked>().onEnable = [](SceneObject& o) {
                 // Reorders the list being walked. Once w1 moves, the order is w2, w3, w1, and a
                 // walk by plain index would go on at position 1, find w3 and miss w2.
                 o.SetAsLastSibling();
             };
         }
         menu.SetActive(true);
         world.Step(kStep);
     },
     {{"w1", {1, 1, 1, 0}}, {"w2", {1, 1, 1, 0}}, {"w3", {1, 1, 1, 0}}}},
    {"OnDestroyMovingALaterSiblingToTheFront",
     [](World& world, Scene& scene) {
         SceneObject& parent = scene.CreateObject("parent");
         parent.CreateChild("a").AddComponent<Hooked>().onDestroy = [](SceneObject& o) {
             // Puts "b" before "a" in the middle of the teardown: the order becomes b, a, c, where
             // position 1 holds "a" again and "b" would be missed. The parent must still be
             // reachable from its child's OnDestroy.
             o.Parent()->FindChild("b")->SetSiblingIndex(0);
         };
         parent.CreateChild("b").AddComponent<Hooked>();
         parent.CreateChild("c").AddComponent<Hooked>();
         // Gives each child its one update; the step after the destroy adds none.
         world.Step(kStep);
         parent.Destroy();
         world.Step(kStep);
     },
     {{"a", {1, 1, 1, 1}}, {"b", {1, 1, 1, 1}}, {"c", {1, 1, 1, 1}}}},
    // The walk stops where a hook switched the object back: its second component stays asleep.
    {"OnEnableHidingItsOwnObject",
     [](World& world, Scene& scene) {
         SceneObject& o = scene.CreateObject("o");
         o.SetActive(false);
         o.AddComponent<Hooked>().onEnable = [](SceneObject& self) { self.SetActive(false); };
         // Counts under the same name as the first component, so if it woke too the entry would
         // show 2 instead of 1.
         o.AddComponent<Hooked>();
         o.SetActive(true);
         world.Step(kStep);
     },
     {{"o", {1, 1, 0, 0}}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, WalkTest, ::testing::ValuesIn(kWalkCases),
                         [](const auto& info) { return info.param.name; });

// The component returned must sit on an object named "probe", the name the test looks up in the
// counts.
struct GoneCase {
    std::string name;
    // Builds a tree, destroys part of it and returns the object to look at.
    std::function<Component&(Scene&)> arrange;
    bool gone;
};

void PrintTo(const GoneCase& c, std::ostream* os) {
    *os << c.name;
}

class GoneTest : public WorldTest, public ::testing::WithParamInterface<GoneCase> {};

// Destroy() makes the whole subtree count as gone at once: destroying, not active and
// enabled, not updated in the rest of the frame; what is beside it is untouched.
TEST_P(GoneTest, DestroyingCoversTheWholeSubtreeAtOnce) {
    hooks.clear();
    // The reference holds until the step, which frees a destroyed probe; after it only the counts
    // are read.
    Component& probe = GetParam().arrange(*scene);
    const bool gone = GetParam().gone;
    EXPECT_EQ(probe.IsDestroying(), gone);
    EXPECT_EQ(probe.Owner().IsDestroying(), gone);
    EXPECT_EQ(probe.IsActiveAndEnabled(), !gone);
    world.Step(kFrame);
    EXPECT_EQ(hooks["probe"].update, gone ? 0 : 1);
}

// The returned reference can still be used, because the object is not freed before the next step.
SceneObject& DestroyedParent(Scene& s) {
    SceneObject& parent = s.CreateObject("parent");
    parent.Destroy();
    return parent;
}

const std::vector<GoneCase> kGoneCases = {
    {"TheObjectItself",
     [](Scene& s) -> Component& {
         SceneObject& o = s.CreateObject("probe");
         auto& c = o.AddComponent<Hooked>();
         o.Destroy();
         return c;
     },
     true},
    {"AChild",
     [](Scene& s) -> Component& {
         SceneObject& parent = s.CreateObject("parent");
         auto& c = parent.CreateChild("probe").AddComponent<Hooked>();
         parent.Destroy();
         return c;
     },
     true},
    {"AGrandchild",
     [](Scene& s) -> Component& {
         SceneObject& parent = s.CreateObject("parent");
         auto& c = parent.CreateChild("child").CreateChild("probe").AddComponent<Hooked>();
         parent.Destroy();
         return c;
     },
     true},
    {"AChildMadeAfterwards",
     [](Scene& s) -> Component& {
         // The parent is already going when the child is made, so the new child must take over
         // that state rather than start out alive.
         return DestroyedParent(s).CreateChild("probe").AddComponent<Hooked>();
     },
     true},
    {"AnObjectMovedUnderIt",
     [](Scene& s) -> Component& {
         SceneObject& o = s.CreateObject("probe");
         auto& c = o.AddComponent<Hooked>();
         // The probe is alive and complete before the move; going under a destroyed parent is what
         // makes it count as gone.
         o.SetParent(&DestroyedParent(s));
         return c;
     },
     true},
    {"ASiblingIsNot",
     [](Scene& s) -> Component& {
         SceneObject& parent = s.CreateObject("parent");
         // Destroys one child only, so neither the parent nor the probe made next to it may be
         // affected.
         parent.CreateChild("doomed").Destroy();
         return parent.CreateChild("probe").AddComponent<Hooked>();
     },
     false},
};

INSTANTIATE_TEST_SUITE_P(Cases, GoneTest, ::testing::ValuesIn(kGoneCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace

namespace {

// Counts the frames a routine of it has run.
class Ticker : public Component {
public:
    int ticks = 0;
    void Begin() { StartRoutine(Count()); }

private:
    Routine Count() {
        // Never returns by itself; it ends only when the engine stops it.
        for (;;) {
            // Waits before counting, so Begin alone gives no tick and the count equals the later
            // frames in which the routine was resumed.
            co_await NextFrame();
            ++ticks;
        }
    }
};

struct EditCase {
    std::string name;
    // Edits a small tree and describes what came of it.
    std::function<std::string(World&, Scene&)> run;
    std::string expected;
};

void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.name;
}

class TreeEditTest : public WorldTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(TreeEditTest, EditLandsAsDescribed) {
    // The counts are global and may still hold those of an earlier test.
    hooks.clear();
    EXPECT_EQ(GetParam().run(world, *scene), GetParam().expected);
}

// Joins the names without a separator, which stays readable because the case using it gives its
// children one-letter names.
std::string Names(const SceneObject& parent) {
    std::string out;
    for (const auto& c : parent.Children()) {
        out += c->Name();
    }
    return out;
}

const std::vector<EditCase> kEditCases = {
    {"ActivatingUnderAnInactiveParentWakesNothing",
     [](World& world, Scene& scene) {
         SceneObject& parent = scene.CreateObject("parent");
         parent.SetActive(false);
         SceneObject& child = parent.CreateChild("child");
         child.SetActive(false);
         child.AddComponent<Hooked>();
         // Sets only the child's own switch. The parent is still off, so neither Awake nor
         // OnEnable may run, hence "00".
         child.SetActive(true);
         world.Step(kStep);
         return std::to_string(hooks["child"].awake) + std::to_string(hooks["child"].enable);
     },
     "00"},
    {"SetAsLastSiblingEndsLast",
     [](World&, Scene& scene) {
         SceneObject& parent = scene.CreateObject("parent");
         SceneObject& a = parent.CreateChild("a");
         parent.CreateChild("b");
         parent.CreateChild("c");
         // Takes "a" from the front of "abc" to the end and leaves the other two in order.
         a.SetAsLastSibling();
         return Names(parent);
     },
     "bca"},
    {"ReparentingThatKeepsTheWorldKeepsPositionAndScale",
     [](World&, Scene& scene) {
         SceneObject& a = scene.CreateObject("a");
         a.localPosition = {10, 0, 0};
         a.localScale = {2, 4, 1};
         SceneObject& b = scene.CreateObject("b");
         b.localPosition = {14, 8, 0};
         b.localScale = {3, 2, 1};
         b.SetParent(&a, true);
         // Under the parent the local position becomes (2, 2) and the local scale (1.5, 0.5),
         // which multiply back to 14,8 and 3,2. These values are exact in binary, so the cut to
         // int loses nothing.
         const Vec3 p = b.WorldPosition(), s = b.WorldScale();
         return std::to_string(int(p.x)) + "," + std::to_string(int(p.y)) + " x" +
                std::to_string(int(s.x)) + "," + std::to_string(int(s.y));
     },
     "14,8 x3,2"},
    {"DeactivatingStopsRoutinesAtOnce",
     [](World& world, Scene& scene) {
         SceneObject& card = scene.CreateObject("card");
         Ticker& ticker = card.AddComponent<Ticker>();
         ticker.Begin();
         // The routine's one counted tick happens here.
         world.Step(kStep);
         // Back to the pool and dealt again in the same frame: the old routine is over.
         card.SetActive(false);
         card.SetActive(true);
         world.Step(kStep);
         // Had the routine come back with its object, these two steps would have brought the count
         // to 3.
         world.Step(kStep);
         return std::to_string(ticker.ticks);
     },
     "1"},
};

// As in the other tables, the case name is used in the test name and must be unique within this
// one.
INSTANTIATE_TEST_SUITE_P(Cases, TreeEditTest, ::testing::ValuesIn(kEditCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
