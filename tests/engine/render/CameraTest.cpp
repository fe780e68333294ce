/*
 * Checks which camera Camera::Main() returns while objects are reordered, disabled, kept and
 * destroyed, and while a second world comes and goes. The first test is one running sequence: each
 * step starts from the hierarchy the previous one left, so the steps cannot be swapped. Apart from
 * the destroy, changes are checked without stepping the world, so the answer has to follow them at
 * once.
 */
#include "../ui/UiFixture.h"
#include "engine/core/SceneManager.h"

using namespace engine;
using enginetest::UiTest;

namespace {

class CameraTest : public UiTest {
public:
    Camera& fixtureCamera = *cameraObject.GetComponent<Camera>();
};

// The main camera is the first active one in hierarchy order, whatever order the cameras were
// made in and however they are switched on and off between frames.
TEST_F(CameraTest, MainIsTheFirstActiveCameraInHierarchyOrder) {
    EXPECT_EQ(Camera::Main(), &fixtureCamera);

    SceneObject& group = scene->CreateObject("group");
    SceneObject& deep = group.CreateChild("a").CreateChild("b");
    Camera& nested = deep.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &fixtureCamera) << "a later root comes later";

    group.SetSiblingIndex(0);
    EXPECT_EQ(Camera::Main(), &nested) << "moved before the fixture's camera";

    Camera& sameObject = deep.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &nested) << "on one object the first component";
    nested.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &sameObject);

    group.SetActive(false);
    EXPECT_EQ(Camera::Main(), &fixtureCamera) << "under an inactive parent";

    SceneObject& kept = scene->CreateObject("kept");
    Camera& persistent = kept.AddComponent<Camera>();
    world.Scenes().DontDestroyOnLoad(kept);
    // Index 0 puts it first among the persistent roots, yet that does not lift it above the loaded
    // scenes.
    kept.SetSiblingIndex(0);
    EXPECT_EQ(Camera::Main(), &fixtureCamera) << "the persistent scene comes after the loaded";

    cameraObject.Destroy();
    world.Step(kFrame);  // freed now
    EXPECT_EQ(Camera::Main(), &persistent);
    kept.SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, ACameraOfAnotherWorldIsNotMain) {
    SceneObject* other = nullptr;
    {
        World second;  // current while it lives
        second.Scenes().Register(0, "Other", [](Scene&) {});
        other = &second.Scenes().LoadScene(0).CreateObject("camera");
        other->AddComponent<Camera>();
        EXPECT_EQ(Camera::Main(), other->GetComponent<Camera>());
    }
    // The second world and its camera are gone, so `other` dangles here and must not be used.
    EXPECT_EQ(Camera::Main(), &fixtureCamera);
}

}  // namespace
