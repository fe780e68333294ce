#include "engine/render/Camera.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Placement.h"
#include "engine/render/Screen.h"

namespace engine {

Camera* Camera::Main() {
    if (!World::HasCurrent()) {
        return nullptr;
    }
    std::vector<Camera*> cameras;
    for (Scene* scene : DrawnScenes(World::Current())) {
        for (const auto& root : scene->Roots()) {
            root->GetComponentsInChildren(cameras);
        }
    }
    for (Camera* camera : cameras) {
        if (camera->IsActiveAndEnabled()) {
            return camera;
        }
    }
    return nullptr;
}

float Camera::PixelsPerUnit() const {
    const float size = orthographicSize > 0 ? orthographicSize : 1e-3f;
    return Screen::Height() / (2 * size);
}

Affine2 Camera::Mapping(Vec2 centre, float orthographicSize) {
    const float size = orthographicSize > 0 ? orthographicSize : 1e-3f;
    const float ppu = Screen::Height() / (2 * size);
    return Affine2::Translate({Screen::Width() / 2, Screen::Height() / 2}) *
           Affine2::Scale({ppu, -ppu}) * Affine2::Translate({-centre.x, -centre.y});
}

Affine2 Camera::WorldToCanvas() const {
    const Vec3 p = Owner().WorldPosition();
    return Mapping({p.x, p.y}, orthographicSize);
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
