/*
 * Decides whether a canvas heads its own tree and builds the frame its children are laid out in:
 * the screen rectangle as it is, or a sized rectangle carried through the object and camera
 * transforms.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/WorldTransform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Canvas::IsRoot() const {
    for (const SceneObject* o = Owner().Parent(); o; o = o->Parent()) {
        if (const Canvas* c = o->GetComponent<Canvas>(); c && c->Enabled()) {
            return false;
        }
    }
    return true;
}

UiFrame Canvas::RootFrame() const {
    if (renderMode == RenderMode::ScreenSpace) {
        return {{0, 0, Screen::Width(), Screen::Height()}, Affine2{}};
    }
    const RectTransform* rt = Owner().GetComponent<RectTransform>();
    const Vec2 size = rt ? rt->sizeDelta : Vec2{100, 100};
    const Vec2 pivot = rt ? rt->pivot : Vec2{0.5f, 0.5f};
    // Canvas space (y down from the top-left corner) to object space (y up about the pivot).
    const Affine2 toObject =
        Affine2::Translate({-pivot.x * size.x, (1 - pivot.y) * size.y}) * Affine2::Scale({1, -1});
    // For a size of 100 by 100 and a pivot of 0.5, toObject sends the corner (0, 0) to (-50, 50)
    // and (100, 100) to (50, -50).
    return {{0, 0, size.x, size.y}, Camera::MainWorldToCanvas() * WorldMatrix(Owner()) * toObject};
}

}  // namespace engine
