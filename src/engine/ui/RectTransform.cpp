/*
 * Resolves placement by recursion: Frame climbs the parents until a root canvas or the screen
 * supplies a starting frame, and ResolveIn derives each child's frame on the way back down. A
 * frame pairs an unscaled y-down rectangle with a transform to canvas pixels, and scale and
 * rotation live only in the transform. Nothing is cached here, so a query sees the current field
 * values but costs a climb.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <numbers>

#include "engine/core/SceneObject.h"
#include "engine/render/Placement.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
UiFrame ScreenFrame() {
    return {{0, 0, Screen::Width(), Screen::Height()}, Affine2{}};
}

// A nested or disabled canvas gives null, so its object is laid out like an ordinary element.
const Canvas* RootCanvasOn(const SceneObject& object) {
    const Canvas* c = object.GetComponent<Canvas>();
    return c && c->Enabled() && c->IsRoot() ? c : nullptr;
}

// A turn about the x or y axis shows as flattening: 60 degrees halves the extent. The absolute
// value keeps turns past 90 degrees from mirroring the element.
float Squash(float degrees) {
    return std::fabs(std::cos(degrees * std::numbers::pi_v<float> / 180));
}
}  // namespace

RectTransform& RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
    return *this;
}

RectTransform& RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    return *this;
}

RectTransform& RectTransform::SetAnchor(Vec2 both) {
    return SetAnchors(both, both);
}

RectTransform& RectTransform::SetPivot(Vec2 p) {
    pivot = p;
    return *this;
}

RectTransform& RectTransform::SetPosition(Vec2 anchored) {
    anchoredPosition = anchored;
    return *this;
}

RectTransform& RectTransform::SetSize(Vec2 size) {
    sizeDelta = size;
    return *this;
}

UiFrame RectTransform::ResolveIn(const UiFrame& parent) const {
    const Rect& p = parent.local;
    const SceneObject& o = Owner();
    // Equal anchors make sizeDelta the full size; anchors 0 to 1 in a parent 400 wide with
    // sizeDelta -20 give 380.
    const float w = (anchorMax.x - anchorMin.x) * p.w + sizeDelta.x;
    const float h = (anchorMax.y - anchorMin.y) * p.h + sizeDelta.y;
    // The pivot's place, measured in the parent's y-down space.
    const Vec2 pv = {p.x + (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x) * p.w +
                         anchoredPosition.x + o.localPosition.x,
                     p.y + p.h - (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y) * p.h -
                         anchoredPosition.y - o.localPosition.y};
    UiFrame f;
    // In a 400 by 300 parent at the origin, anchors {0, 1}, a centred pivot, anchoredPosition {60,
    // -45} and size {100, 50} put the pivot at {60, 45} and the corner at {10, 20}, if
    // localPosition is zero.
    f.local = {pv.x - pivot.x * w, pv.y - (1 - pivot.y) * h, w, h};
    const Vec2 k = {o.localScale.x * visualScale * Squash(o.localRotation.y),
                    o.localScale.y * visualScale * Squash(o.localRotation.x)};
    // A positive z turn is anticlockwise on screen, which is negative in y-down space.
    f.toCanvas = parent.toCanvas * Affine2::Translate(pv) * Affine2::Rotate(-o.localRotation.z) *
                 Affine2::Scale(k) * Affine2::Translate({-pv.x, -pv.y});
    return f;
}

// On a root canvas the canvas decides the frame, and this component's anchors and size are
// ignored.
UiFrame RectTransform::Frame() const {
    if (const Canvas* c = RootCanvasOn(Owner())) {
        return c->RootFrame();
    }
    const SceneObject* parent = Owner().Parent();
    return ResolveIn(parent ? FrameOf(*parent) : ScreenFrame());
}

UiFrame RectTransform::FrameOf(const SceneObject& object) {
    if (const RectTransform* rt = object.GetComponent<RectTransform>()) {
        return rt->Frame();
    }
    if (const Canvas* c = RootCanvasOn(object)) {
        return c->RootFrame();
    }
    // An object with neither component passes on its parent's frame, so its own position and scale
    // do not affect the elements below it.
    return object.Parent() ? FrameOf(*object.Parent()) : ScreenFrame();
}

Rect RectTransform::WorldRect() const {
    const UiFrame f = Frame();
    return Bounds(f.toCanvas, f.local);
}

Vec2 RectTransform::Size() const {
    const UiFrame f = Frame();
    return {f.local.w, f.local.h};
}

bool RectTransform::ContainsCanvasPoint(Vec2 canvasPoint) const {
    const UiFrame f = Frame();
    // A zero scale flattens the element and leaves no inverse, so it contains no point.
    if (!f.toCanvas.Invertible()) {
        return false;
    }
    // The point is taken back into the unrotated rectangle, which makes the test exact for turned
    // elements, where WorldRect gives only bounds.
    return f.local.Contains(f.toCanvas.Inverse().Apply(canvasPoint));
}

}  // namespace engine
