#include <string>
#include <vector>

#include "WorldFixture.h"
#include "engine/core/SceneObject.h"

using namespace engine;
using enginetest::WorldTest;

namespace {

std::vector<std::string> journal;

class Recorder : public Component {
public:
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
    int value = 0;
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
        a.value = 7;  // a field "set in the editor"
        s.CreateObject("b").AddComponent<Recorder>("b");
    });
    auto op = world.Scenes().LoadSceneAsync(1);
    bool completedBeforeStart = false;
    op->OnCompleted([&] { completedBeforeStart = journal.size() == 2; });
    ASSERT_TRUE(world.StepUntil([&] { return op->IsDone(); }, 10, kFrame));
    auto* a = world.FindObjectOfType<Recorder>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->valueSeenInAwake, 7);
    EXPECT_TRUE(completedBeforeStart);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:Awake", "b:Awake", "a:Start", "b:Start"}));
    EXPECT_EQ(a->updates, 1);  // the load's frame already updated it once, after Start
}

TEST_F(LifecycleTest, InactiveObjectWakesWhenActivatedAndIsNotUpdated) {
    SceneObject& o = scene->CreateObject("o");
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
    b.SetParent(&a, true);
    EXPECT_FLOAT_EQ(b.localPosition.x, 2);
    EXPECT_FLOAT_EQ(b.localPosition.y, 3);
    EXPECT_FLOAT_EQ(b.WorldPosition().x, 14);
    EXPECT_EQ(scene->Roots().size(), 1u);
    EXPECT_EQ(a.FindPath("b"), &b);
    b.SetParent(nullptr);
    EXPECT_EQ(scene->Roots().size(), 2u);
}

TEST_F(LifecycleTest, FindObjectOfTypeSkipsInactiveUnlessAsked) {
    SceneObject& o = scene->CreateObject("o");
    o.AddComponent<Recorder>("r");
    o.SetActive(false);
    EXPECT_EQ(world.FindObjectOfType<Recorder>(), nullptr);
    EXPECT_NE(world.FindObjectOfType<Recorder>(true), nullptr);
}

}  // namespace
