// The orthographic view of the world: `orthographicSize` world units from the centre of the
// view to its top edge, centred on the camera's object. World y points up, canvas y down.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Affine2.h"

namespace engine {

class Camera : public Component {
public:
    Camera();
    ~Camera() override;
    Camera(const Camera&) = delete;
    Camera& operator=(const Camera&) = delete;

    float orthographicSize = 5;
    // When above zero, the view grows taller than `orthographicSize` on a narrow screen so that
    // this many world units always fit across it.
    float fitWidth = 0;
    Color backgroundColor = Color::Black();

    // The first active camera of the loaded scenes in hierarchy order, or null. Every camera
    // that exists is known, so this looks at the few cameras, never at the whole scene: every
    // world-space canvas, label and tap asks for it.
    static Camera* Main();

    // The half-height of the view on the current screen, `fitWidth` taken into account.
    float ViewSize() const;
    // Canvas pixels per world unit.
    float PixelsPerUnit() const;
    // World (y up) to canvas pixels (y down).
    Affine2 WorldToCanvas() const;
    Vec2 WorldToCanvasPoint(Vec3 world) const;
    Vec3 CanvasToWorldPoint(Vec2 canvas) const;

    // The view used when no camera exists: size 5 at the origin.
    static Affine2 DefaultWorldToCanvas();
    // The main camera's mapping, or the default one.
    static Affine2 MainWorldToCanvas();

private:
    static Affine2 Mapping(Vec2 centre, float orthographicSize);
};

}  // namespace engine
