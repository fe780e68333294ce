/*
 * Routes pointer, wheel and back-key input to whatever lies on top at that point. Raycast picks
 * one UI object or one world target, and FindHandler climbs from a UI object to a component
 * willing to handle it. PointerDown stores what it found in press_, drag_ and worldPress_;
 * PointerMove and PointerUp then talk to those stored handlers, whatever is under the pointer by
 * then. A callback may destroy objects, so the stored references are read afresh before use.
 */
#include "engine/ui/Input.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Placement.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TapTarget.h"

namespace engine {

Event<> Input::OnBackKey;

namespace {

Input* current = nullptr;

// Walks a canvas in drawing order; the last graphic hit is the top-most.
void RaycastUi(const SceneObject& object, const UiFrame& frame, Vec2 p, const SceneObject*& hit) {
    // Skips the whole subtree, so a group further down that does block cannot bring its part back.
    if (const CanvasGroup* g = object.GetComponent<CanvasGroup>();
        g && g->Enabled() && !g->blocksRaycasts) {
        return;
    }
    object.ForEachComponent<Graphic>([&](const Graphic& graphic) {
        if (graphic.Enabled() && graphic.raycastTarget && graphic.HitTest(frame, p)) {
            // Later hits overwrite this one: children replace their parent and later siblings
            // replace earlier ones.
            hit = &object;
            return false;
        }
        return true;
    });
    // Tested after the object's own graphics, so the mask cuts off only the children.
    if (const RectMask* mask = object.GetComponent<RectMask>();
        mask && mask->Enabled() && !Bounds(frame.toCanvas, frame.local).Contains(p)) {
        return;  // what the mask hides cannot be tapped
    }
    for (const auto& child : object.Children()) {
        if (!child->ActiveSelf() || child->DestroyCalled()) {
            continue;  // what is being destroyed is gone: it takes no taps
        }
        // Raycast tests such a canvas in its own turn; walking it here too would give it the
        // parent canvas's place in the order.
        if (const Canvas* nested = child->GetComponent<Canvas>();
            nested && nested->Enabled() && nested->IsSeparate()) {
            continue;
        }
        const RectTransform* rt = child->GetComponent<RectTransform>();
        RaycastUi(*child, rt ? rt->ResolveIn(frame) : frame, p, hit);
    }
}

// RaycastUi starts at the canvas object, so groups above a nested canvas have to be looked up
// here. The canvas's own group is left to the walk.
bool GroupsAboveBlock(const SceneObject& canvasRoot) {
    for (const SceneObject* o = canvasRoot.Parent(); o; o = o->Parent()) {
        if (const CanvasGroup* g = o->GetComponent<CanvasGroup>();
            g && g->Enabled() && !g->blocksRaycasts) {
            return false;
        }
    }
    return true;
}

bool IsUnder(const SceneObject* object, const SceneObject& ancestor) {
    for (const SceneObject* o = object; o; o = o->Parent()) {
        if (o == &ancestor) {
            return true;
        }
    }
    return false;
}

}  // namespace

// The newest instance takes over and its destructor hands back to the previous one, so instances
// must be destroyed in reverse order of creation.
Input::Input() : previous_(current) {
    current = this;
}

Input::~Input() {
    if (current == this) {
        current = previous_;
    }
}

Input::Input(Fallback) {}

Input& Input::Current() {
    // Made on first use while another input may be live: it must not take that one's place.
    static Input fallback{Fallback{}};
    return current ? *current : fallback;
}

Input::Hit Input::Raycast(Vec2 p) const {
    Hit hit;
    if (!World::HasCurrent()) {
        return hit;
    }
    World& world = World::Current();
    const std::vector<const Canvas*> canvases = Renderer::CanvasesInDrawOrder(world);
    // The canvas drawn last is asked first, and the first one with a hit ends the search, so world
    // targets are reached only when no canvas was hit.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        const Canvas& canvas = **it;
        if (!canvas.blocksRaycasts || canvas.Owner().IsDestroying() ||
            !GroupsAboveBlock(canvas.Owner())) {
            continue;
        }
        const SceneObject* found = nullptr;
        RaycastUi(canvas.Owner(), RectTransform::FrameOf(canvas.Owner()), p, found);
        if (found) {
            hit.object = const_cast<SceneObject*>(found);
            return hit;
        }
    }
    std::vector<TapTarget*> targets;
    for (Scene* scene : DrawnScenes(world)) {
        for (const auto& root : scene->Roots()) {
            root->GetComponentsInChildren(targets);
        }
    }
    // Later in the hierarchy is drawn later, so it wins a tie.
    std::stable_sort(targets.begin(), targets.end(), [](const TapTarget* a, const TapTarget* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    const Affine2 view = Camera::MainWorldToCanvas();
    for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
        if ((*it)->Enabled() && (*it)->HitTest(view, p) && !(*it)->Owner().IsDestroying()) {
            hit.world = *it;
            return hit;
        }
    }
    return hit;
}

// Takes the nearest fitting handler at or above `from`: a tap on a label inside a button finds the
// button. Disabled handlers are passed over and the climb goes on.
PointerHandler* Input::FindHandler(SceneObject* from, Kind kind, Ref<Component>* ref) {
    for (SceneObject* o = from; o; o = o->Parent()) {
        PointerHandler* found = nullptr;
        o->ForEachComponent<PointerHandler>([&](PointerHandler& h) {
            const bool fits = kind == Kind::Press  ? h.HandlesPress()
                              : kind == Kind::Drag ? h.HandlesDrag()
                                                   : h.HandlesScroll();
            auto* c = fits ? dynamic_cast<Component*>(&h) : nullptr;
            if (c && c->IsActiveAndEnabled()) {
                found = &h;
                if (ref) {
                    *ref = c;
                }
                return false;
            }
            return true;
        });
        if (found) {
            return found;
        }
        if (const Canvas* canvas = o->GetComponent<Canvas>(); canvas && canvas->IsSeparate()) {
            break;  // handlers do not reach out of their canvas
        }
    }
    return nullptr;
}

namespace {
// The handler that took the press, unless it is being destroyed since.
PointerHandler* AsHandler(const Ref<Component>& ref) {
    Component* c = ref.Get();
    return c && !c->IsDestroying() ? dynamic_cast<PointerHandler*>(c) : nullptr;
}
}  // namespace

void Input::PointerDown(Vec2 p) {
    // A second press without a release first ends the old one at the last known position, so its
    // handler is not left pressed.
    if (down_) {
        PointerUp(last_);
    }
    if (World::HasCurrent()) {
        LayoutRebuilder::RebuildAll(World::Current());
    }
    down_ = true;
    dragging_ = false;
    pressAt_ = last_ = p;
    press_.Reset();
    drag_.Reset();
    worldPress_.Reset();
    const Hit hit = Raycast(p);
    Tell({Received::Type::Down, p, 0,
          hit.object  ? hit.object
          : hit.world ? &hit.world->Owner()
                      : nullptr});
    const PointerEvent e{p, p, {}};
    if (hit.object) {
        // Only remembered for now: the drag handler hears nothing until the pointer has moved past
        // the threshold.
        FindHandler(hit.object, Kind::Drag, &drag_);
        if (PointerHandler* h = FindHandler(hit.object, Kind::Press, &press_)) {
            h->OnPointerDown(e);
        }
    } else if (hit.world) {
        worldPress_ = hit.world;
        hit.world->OnPointerDown.Invoke();
    }
}

void Input::PointerMove(Vec2 p) {
    const Vec2 delta = p - last_;
    // Kept up to date without a press too, since Wheel scrolls whatever is under last_.
    last_ = p;
    if (!down_) {
        return;
    }
    Tell({Received::Type::Move, p});
    const PointerEvent e{p, pressAt_, delta};
    const Vec2 moved = p - pressAt_;
    // The distance is measured from the press point, not from the last move: (12, 16) is exactly
    // 20 and stays a press, (15, 15) is about 21.2 and starts a drag.
    if (!dragging_ && AsHandler(drag_) && std::hypot(moved.x, moved.y) > kDragThreshold) {
        dragging_ = true;
        AsHandler(drag_)->OnBeginDrag(e);
        // The drag takes the press over: no click at the end.
        if (PointerHandler* pressed = AsHandler(press_); pressed && press_.Get() != drag_.Get()) {
            pressed->OnPointerUp(e);
        }
        // A component that handles both keeps its press, so it can still be clicked when the drag
        // ends.
        if (press_.Get() != drag_.Get()) {
            press_.Reset();
        }
    }
    if (dragging_) {
        if (PointerHandler* d = AsHandler(drag_)) {
            d->OnDrag(e);
        }
        return;
    }
    if (PointerHandler* pressed = AsHandler(press_)) {
        const Hit hit = Raycast(p);
        Ref<Component> under;
        if (hit.object) {
            FindHandler(hit.object, Kind::Press, &under);
        }
        pressed->OnPressHover(under.Get() == press_.Get());
    }
}

void Input::PointerUp(Vec2 p) {
    if (!down_) {
        return;
    }
    // Delivers the last stretch first, so a release far from the press can still start a drag
    // instead of clicking.
    if (!(p == last_)) {
        PointerMove(p);
    }
    Tell({Received::Type::Up, p});
    // Cleared before the callbacks, so a PointerUp called from inside one returns at once.
    down_ = false;
    const PointerEvent e{p, pressAt_, {}};
    if (PointerHandler* pressed = AsHandler(press_)) {
        pressed->OnPointerUp(e);
        // Hit-tested after OnPointerUp, which may have changed what is on top; the click needs the
        // same component under the pointer as at the press.
        const Hit hit = Raycast(p);
        Ref<Component> under;
        if (hit.object) {
            FindHandler(hit.object, Kind::Press, &under);
        }
        if (under.Get() && under.Get() == press_.Get()) {
            if (PointerHandler* still = AsHandler(press_)) {
                still->OnPointerClick(e);
            }
        }
    }
    if (dragging_) {
        if (PointerHandler* d = AsHandler(drag_)) {
            d->OnEndDrag(e);
        }
    }
    if (TapTarget* target = worldPress_.Get(); target && !target->IsDestroying()) {
        target->OnPointerUp.Invoke();
        // Read again because an OnPointerUp listener may have destroyed the target. OnPointerUp
        // fires wherever the pointer is released, OnTap only over the same target.
        if (worldPress_.Get() && Raycast(p).world == worldPress_.Get()) {
            worldPress_->OnTap.Invoke();
        }
    }
    dragging_ = false;
    press_.Reset();
    drag_.Reset();
    worldPress_.Reset();
}

void Input::Tap(Vec2 p) {
    PointerDown(p);
    PointerUp(p);
}

void Input::Wheel(float dy) {
    Tell({Received::Type::Wheel, last_, dy});
    const Hit hit = Raycast(last_);
    if (hit.object) {
        if (PointerHandler* h = FindHandler(hit.object, Kind::Scroll, nullptr)) {
            h->OnScroll(dy);
        }
    }
}

void Input::BackKey() {
    Tell({Received::Type::Back});
    // Input arrives between frames, so the press belongs to the next one: with the counter at 41
    // this stores 42, and BackKeyDown holds while the counter reads 42.
    backFrame_ = World::HasCurrent() ? World::Current().GetClock().FrameCount() + 1 : 0;
    OnBackKey.Invoke();
}

bool Input::BackKeyDown() const {
    return World::HasCurrent() && World::Current().GetClock().FrameCount() == backFrame_;
}

std::optional<Vec2> Input::CentreOf(SceneObject& object) {
    if (!World::HasCurrent()) {
        return std::nullopt;
    }
    LayoutRebuilder::RebuildAll(World::Current());
    if (object.GetComponent<RectTransform>()) {
        const UiFrame f = RectTransform::FrameOf(object);
        return f.toCanvas.Apply(f.local.Center());
    }
    if (const TapTarget* target = object.GetComponent<TapTarget>()) {
        return target->CanvasCentre(Camera::MainWorldToCanvas());
    }
    return std::nullopt;
}

bool Input::TapObject(SceneObject& object) {
    if (!World::HasCurrent()) {
        return false;
    }
    const std::optional<Vec2> centre = CentreOf(object);
    if (!centre) {
        return false;
    }
    const Vec2 point = *centre;
    const Hit hit = Raycast(point);
    // Worked out before the tap, whose handlers may move or destroy things. The tap is sent even
    // when this is false, and then goes to whatever is on top at that point.
    const bool reached =
        IsUnder(hit.object, object) || (hit.world && IsUnder(&hit.world->Owner(), object));
    Tap(point);
    return reached;
}

bool Tap(SceneObject& object) {
    return Input::Current().TapObject(object);
}

}  // namespace engine
