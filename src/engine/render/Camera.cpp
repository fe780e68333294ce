#include "engine/render/Camera.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Placement.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {

// Every camera alive, in the order they were made; a game has one or two.
std::vector<Camera*>& AllCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

// Where an object stands in the drawn hierarchy: its scene (loaded scenes by index, then the
// persistent one), then the sibling index of each object on the way down from its root.
// Pre-order walk order is the lexicographic order of these paths.
bool EarlierInHierarchy(const Camera& a, const Camera& b) {
    const auto sceneRank = [](const Camera& c) {
        const int index = c.Owner().GetScene().Index();
        return index == SceneManager::kPersistentIndex ? std::numeric_limits<int>::max() : index;
    };
    if (sceneRank(a) != sceneRank(b)) {
        return sceneRank(a) < sceneRank(b);
    }
    const auto path = [](const Camera& c) {
        std::vector<size_t> steps;
        for (const SceneObject* o = &c.Owner(); o; o = o->Parent()) {
            steps.push_back(o->SiblingIndex());
        }
        std::reverse(steps.begin(), steps.end());
        return steps;
    };
    const std::vector<size_t> pa = path(a), pb = path(b);
    if (pa != pb) {
        return pa < pb;
    }
    // Two cameras on one object: the first component wins.
    for (const auto& c : a.Owner().Components()) {
        if (c.get() == &a || c.get() == &b) {
            return c.get() == &a;
        }
    }
    return false;
}

bool Drawn(World& world, const Camera& camera) {
    const Scene& scene = camera.Owner().GetScene();
    return world.Scenes().GetScene(scene.Index()) == &scene;
}

}  // namespace

Camera::Camera() {
    AllCameras().push_back(this);
}

Camera::~Camera() {
    std::vector<Camera*>& cameras = AllCameras();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

Camera* Camera::Main() {
    if (!World::HasCurrent()) {
        return nullptr;
    }
    World& world = World::Current();
    Camera* best = nullptr;
    for (Camera* camera : AllCameras()) {
        if (!camera->IsActiveAndEnabled() || !Drawn(world, *camera)) {
            continue;
        }
        if (!best || EarlierInHierarchy(*camera, *best)) {
            best = camera;
        }
    }
    return best;
}

float Camera::ViewSize() const {
    const float size = orthographicSize > 0 ? orthographicSize : 1e-3f;
    if (fitWidth <= 0) {
        return size;
    }
    return std::max(size, fitWidth / 2 * Screen::Height() / Screen::Width());
}

float Camera::PixelsPerUnit() const {
    return Screen::Height() / (2 * ViewSize());
}

Affine2 Camera::Mapping(Vec2 centre, float orthographicSize) {
    const float size = orthographicSize > 0 ? orthographicSize : 1e-3f;
    const float ppu = Screen::Height() / (2 * size);
    return Affine2::Translate({Screen::Width() / 2, Screen::Height() / 2}) *
           Affine2::Scale({ppu, -ppu}) * Affine2::Translate({-centre.x, -centre.y});
}

Affine2 Camera::WorldToCanvas() const {
    const Vec3 p = Owner().WorldPosition();
    return Mapping({p.x, p.y}, ViewSize());
}

Vec2 Camera::WorldToCanvasPoint(Vec3 world) const {
    return WorldToCanvas().Apply({world.x, world.y});
}

Vec3 Camera::CanvasToWorldPoint(Vec2 canvas) const {
    const Vec2 w = WorldToCanvas().Inverse().Apply(canvas);
    return {w.x, w.y, 0};
}

Affine2 Camera::DefaultWorldToCanvas() {
    return Mapping({0, 0}, 5);
}

Affine2 Camera::MainWorldToCanvas() {
    const Camera* camera = Main();
    return camera ? camera->WorldToCanvas() : DefaultWorldToCanvas();
}

}  // namespace engine
