/*
 * Moves a focus between pressable things by direction and presses the one that holds it.
 * Candidates builds its list from the scene on each call, after a layout pass, and keeps only what
 * a tap at its centre would reach. Move chooses from that list, and Focused and FocusRect check
 * the held object against it, so a covered object stops counting as focused without being
 * forgotten. lastAt_ remembers where the focus last landed, for a fresh start once the held object
 * is gone. Press goes through Input::TapObject.
 */
#include "engine/ui/KeyboardFocus.h"

#include <cmath>
#include <limits>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Placement.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TapTarget.h"

namespace engine {
namespace {

bool IsUnder(const SceneObject* object, const SceneObject& ancestor) {
    for (const SceneObject* o = object; o; o = o->Parent()) {
        if (o == &ancestor) {
            return true;
        }
    }
    return false;
}

// A press at the middle of `rect` would reach `object`: nothing covers it.
bool Reachable(const SceneObject& object, Rect rect) {
    // Only the centre counts: a thing with a covered middle is left out even if its edges show.
    const Input::Hit hit = Input::Current().Raycast(rect.Center());
    return IsUnder(hit.object, object) || (hit.world && &hit.world->Owner() == &object);
}

// One press handler on the object is enough, but a Button there must also be interactable.
bool TakesPresses(const SceneObject& o) {
    bool takes = false;
    o.ForEachComponent<PointerHandler>([&](const PointerHandler& h) {
        takes = h.HandlesPress();
        return !takes;
    });
    if (const Button* b = o.GetComponent<Button>()) {
        takes = takes && b->IsInteractable();
    }
    return takes;
}

void CollectUi(SceneObject& o, std::vector<KeyboardFocus::Candidate>& out) {
    if (!o.ActiveSelf() || o.IsDestroying()) {
        return;
    }
    if (o.GetComponent<RectTransform>() && TakesPresses(o)) {
        const UiFrame f = RectTransform::FrameOf(o);
        const Rect rect = Bounds(f.toCanvas, f.local);
        if (rect.w > 0 && rect.h > 0 && Reachable(o, rect)) {
            out.push_back({&o, rect});
        }
        // Reached even when the object itself was covered, so a button's children are not offered
        // in its place.
        return;  // what it holds is pressed through it
    }
    for (const auto& child : o.Children()) {
        CollectUi(*child, out);
    }
}

}  // namespace

std::vector<KeyboardFocus::Candidate> KeyboardFocus::Candidates() {
    std::vector<Candidate> out;
    if (!World::HasCurrent()) {
        return out;
    }
    World& world = World::Current();
    LayoutRebuilder::RebuildAll(world);
    for (const Canvas* canvas : Renderer::CanvasesInDrawOrder(world)) {
        if (canvas->blocksRaycasts && !canvas->Owner().IsDestroying()) {
            CollectUi(canvas->Owner(), out);
        }
    }
    std::vector<TapTarget*> targets;
    for (Scene* scene : DrawnScenes(world)) {
        for (const auto& root : scene->Roots()) {
            root->GetComponentsInChildren(targets);
        }
    }
    const Affine2 view = Camera::MainWorldToCanvas();
    for (TapTarget* t : targets) {
        if (!t->Enabled() || t->Owner().IsDestroying()) {
            continue;
        }
        const Vec3 w = t->Owner().WorldPosition();
        const Vec3 s = t->Owner().WorldScale();
        const Vec2 a = view.Apply(
            {w.x + t->offset.x - t->size.x * s.x / 2, w.y + t->offset.y - t->size.y * s.y / 2});
        const Vec2 b = view.Apply(
            {w.x + t->offset.x + t->size.x * s.x / 2, w.y + t->offset.y + t->size.y * s.y / 2});
        // The view can swap which corner is higher, hence min and abs. Size is scaled but offset
        // is not: at x 10 with offset 1, size 2 and scale 3, the box runs from 8 to 14 in the
        // world.
        const Rect rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                        std::abs(b.y - a.y)};
        if (rect.w > 1 && rect.h > 1 && Reachable(t->Owner(), rect)) {
            out.push_back({&t->Owner(), rect});
        }
    }
    return out;
}

SceneObject* KeyboardFocus::Focused() const {
    SceneObject* o = focused_.Get();
    if (!o) {
        return nullptr;
    }
    // focused_ is left alone when the object is not a candidate, so the focus shows again once
    // whatever covers it has gone.
    for (const Candidate& c : Candidates()) {
        if (c.object == o) {
            return o;
        }
    }
    return nullptr;
}

std::optional<Rect> KeyboardFocus::FocusRect() const {
    SceneObject* o = focused_.Get();
    if (!o) {
        return std::nullopt;
    }
    for (const Candidate& c : Candidates()) {
        if (c.object == o) {
            return c.rect;
        }
    }
    return std::nullopt;
}

void KeyboardFocus::Move(Direction direction) {
    const std::vector<Candidate> all = Candidates();
    if (all.empty()) {
        focused_.Reset();
        return;
    }
    const Candidate* current = nullptr;
    for (const Candidate& c : all) {
        if (c.object == focused_.Get()) {
            current = &c;
        }
    }
    const Candidate* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    // Also taken when the held object is covered or gone; the direction plays no part in this
    // case.
    if (!current) {
        // Nothing held yet: the one nearest where the focus was, or the middle of the screen.
        const Vec2 from = lastAt_.value_or(Vec2{Screen::Width() / 2, Screen::Height() / 2});
        for (const Candidate& c : all) {
            const Vec2 v = c.rect.Center() - from;
            const float d = v.x * v.x + v.y * v.y;
            if (d < bestScore) {
                best = &c;
                bestScore = d;
            }
        }
    } else {
        // Canvas y grows downwards.
        const Vec2 dir = direction == Direction::Up     ? Vec2{0, -1}
                         : direction == Direction::Down ? Vec2{0, 1}
                         : direction == Direction::Left ? Vec2{-1, 0}
                                                        : Vec2{1, 0};
        const Vec2 from = current->rect.Center();
        for (const Candidate& c : all) {
            if (&c == current) {
                continue;
            }
            const Vec2 v = c.rect.Center() - from;
            const float along = v.x * dir.x + v.y * dir.y;
            // Since dir has length 1, this is the sideways distance from the line through `from`.
            const float across = std::abs(v.x * dir.y - v.y * dir.x);
            // Drops what lies behind or level, with a pixel of slack.
            if (along <= 1) {
                continue;
            }
            // Straight on first: what lies off to the side counts as further away.
            const float score = along + 2 * across;
            // Going right, 100 along and 0 across scores 100 and beats 60 along and 30 across,
            // which scores 120. On a tie the earlier candidate stays.
            if (score < bestScore) {
                best = &c;
                bestScore = score;
            }
        }
        if (!best) {
            return;  // nothing that way: the focus stays
        }
    }
    focused_ = Ref<SceneObject>(*best->object);
    lastAt_ = best->rect.Center();
}

// True means something had the focus, not that the tap had an effect; TapObject's answer is
// dropped.
bool KeyboardFocus::Press() {
    SceneObject* o = Focused();
    if (!o) {
        return false;
    }
    Input::Current().TapObject(*o);
    return true;
}

}  // namespace engine
