/*
 * Keeps a tree of nodes in which each parent owns its children, and turns changes to that tree
 * into component hooks. Switching an object on or off and moving it under another parent both end
 * in OnHierarchyActivation, which runs only when the effective state, the object's own flag
 * combined with its ancestors', really flips. World position, scale, rotation and opacity are not
 * stored but worked out through the parent chain on each call. Destroy() just marks and queues an
 * object, and the destroy hooks run later through RunAllDestroyHooks. Hooks may change the tree
 * while it is being walked, so those walks use snapshots or re-read the size at each step.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

SceneObject::SceneObject(std::string name, Scene& scene) : name_(std::move(name)), scene_(&scene) {}

// The explicit order matters: left to the language, members go in reverse order of declaration,
// which would free components_ before children_.
SceneObject::~SceneObject() {
    // Children first, then components, so a component's destructor still sees its object.
    children_.clear();
    components_.clear();
}

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_) {
        if (!o->activeSelf_) {
            return false;
        }
    }
    return true;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    // Under an inactive ancestor only the flag changes, since the effective state stays off; the
    // hooks run later, when that ancestor is switched on and the walk reaches this object.
    const bool parentActive = !parent_ || parent_->ActiveInHierarchy();
    activeSelf_ = active;
    if (parentActive) {
        OnHierarchyActivation(active);
        if (!active) {
            HaltInactive();
        }
    }
}

void SceneObject::HaltInactive() {
    // An inactive object runs nothing: a pooled object dealt again in this very frame starts
    // clean, whether or not anything under it has an enabled component.
    if (World::HasCurrent()) {
        World::Current().Routines().StopInactive();
        World::Current().GetTweens().CancelInactive();
    }
}

void SceneObject::OnHierarchyActivation(bool nowActive) {
    // A hook that switches the object back (an OnEnable that hides its own object) has done the
    // rest of the walk already.
    const auto switchedBack = [&] { return ActiveInHierarchy() != nowActive; };
    if (nowActive) {
        // Walks by index and reads the size anew because a hook may add a component, which can
        // reallocate the vector. The reference `c` survives that, as the vector holds pointers.
        for (size_t i = 0; i < components_.size() && !switchedBack(); ++i) {
            Component& c = *components_[i];
            if (!c.awoken_) {
                if (World::HasCurrent() && World::Current().InAwakeBatch()) {
                    continue;  // the batch wakes it
                }
                c.RunAwake();
            }
            if (c.enabled_) {
                c.RunEnable();
            }
        }
    } else {
        for (size_t i = 0; i < components_.size() && !switchedBack(); ++i) {
            Component& c = *components_[i];
            // A component that was never woken has not been enabled either, so it gets no disable
            // hook.
            if (c.awoken_ && c.enabled_) {
                c.RunDisable();
            }
        }
    }
    // A hook may move or reorder the children (a window that brings itself to the front);
    // each child still there is visited once.
    for (const Ref<SceneObject>& ref : ChildrenSnapshot()) {
        SceneObject* child = ref.Get();
        // A child whose own flag is off was inactive before and stays so, hence its whole subtree
        // is skipped.
        if (child && child->parent_ == this && child->activeSelf_ && !switchedBack()) {
            child->OnHierarchyActivation(nowActive);
        }
    }
}

std::vector<Ref<SceneObject>> SceneObject::ChildrenSnapshot() const {
    std::vector<Ref<SceneObject>> out;
    out.reserve(children_.size());
    for (const auto& c : children_) {
        out.emplace_back(c.get());
    }
    return out;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = this;
    components_.push_back(std::move(component));
    // Cached masks have no bit for the new component, so a lookup by its type would miss it if
    // they were kept.
    typeCache_.clear();
    if (World::HasCurrent() && World::Current().InAwakeBatch()) {
        World::Current().QueueAwake(c);
        return;
    }
    // On an inactive object both hooks wait: OnHierarchyActivation wakes the component when the
    // object first becomes active.
    if (ActiveInHierarchy()) {
        c.RunAwake();
        c.RunEnable();
    }
}

SceneObject& SceneObject::CreateChild(std::string name) {
    auto child = std::make_unique<SceneObject>(std::move(name), *scene_);
    child->parent_ = this;
    SceneObject& ref = *child;
    children_.push_back(std::move(child));
    return ref;
}

// Hands ownership to the caller, who must keep the result alive: dropping it destroys this object
// and its subtree. The pointer is moved out before the erase for the same reason. scene_ is left
// as it was.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(),
                               [this](const auto& p) { return p.get() == this; });
        std::unique_ptr<SceneObject> self = std::move(*it);
        siblings.erase(it);
        parent_ = nullptr;
        return self;
    }
    return scene_->ReleaseRoot(*this);
}

void SceneObject::SetParentRaw(SceneObject* parent, std::unique_ptr<SceneObject> self) {
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(std::move(self));
    } else {
        scene_->AdoptRoot(std::move(self), scene_->roots_.size());
    }
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorld) {
    // An object on its way out stays with the tree that is going: moved elsewhere it would keep
    // its mark and its spent hooks, never run again and never be freed.
    if (parent == parent_ || IsDestroying()) {
        return;
    }
    for (SceneObject* p = parent; p; p = p->parent_) {
        if (p == this) {
            return;  // would make a cycle
        }
    }
    // World values and the active state depend on the parent chain, so they are read before
    // Detach() cuts it.
    const Vec3 worldPos = WorldPosition();
    const Vec3 worldScale = WorldScale();
    const bool wasActive = ActiveInHierarchy();
    std::unique_ptr<SceneObject> self = Detach();
    // Has to come after Detach(), which looks a root up in the scene it is leaving through scene_.
    if (parent && parent->scene_ != scene_) {
        // Moving between scenes: the whole subtree follows.
        std::vector<SceneObject*> stack{this};
        while (!stack.empty()) {
            SceneObject* o = stack.back();
            stack.pop_back();
            o->scene_ = parent->scene_;
            for (auto& c : o->children_) {
                stack.push_back(c.get());
            }
        }
    }
    SetParentRaw(parent, std::move(self));
    if (keepWorld) {
        SetWorldPosition(worldPos);
        const Vec3 parentScale = parent ? parent->WorldScale() : Vec3::One();
        // World scale 2 under a parent of world scale 4 gives a local scale of 0.5; an axis the
        // parent scales to zero gets 0 instead of a division by zero. Rotation is not compensated,
        // so localRotation now counts from the new parent.
        localScale = {parentScale.x != 0 ? worldScale.x / parentScale.x : 0,
                      parentScale.y != 0 ? worldScale.y / parentScale.y : 0,
                      parentScale.z != 0 ? worldScale.z / parentScale.z : 0};
    }
    const bool nowActive = ActiveInHierarchy();
    if (wasActive != nowActive) {
        OnHierarchyActivation(nowActive);
        if (!nowActive) {
            HaltInactive();
        }
    }
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->name_ == name) {
            return c.get();
        }
    }
    return nullptr;
}

// Takes one name per round: "a/b" finds child "a", then looks for "b" under it. A missing step
// ends the loop with null, and an empty path returns this object.
SceneObject* SceneObject::FindPath(std::string_view path) {
    SceneObject* o = this;
    while (o && !path.empty()) {
        const size_t slash = path.find('/');
        o = o->FindChild(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return o;
}

size_t SceneObject::SiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) {
            return i;
        }
    }
    return 0;
}

// The index is the final position, counted after removal: moving A to 2 in [A, B, C] first leaves
// [B, C], then gives [B, C, A]. Larger values are clamped to the last place, which keeps the
// insert within the shortened list.
void SceneObject::SetSiblingIndex(size_t index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    const size_t from = SiblingIndex();
    index = std::min(index, list.size() - 1);
    std::unique_ptr<SceneObject> self = std::move(list[from]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void SceneObject::SetAsLastSibling() {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    SetSiblingIndex(list.size() - 1);
}

namespace {
Vec3 RotateZ(Vec3 v, float degrees) {
    if (degrees == 0) {
        return v;
    }
    const float r = degrees * std::numbers::pi_v<float> / 180;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

// Scales, then rotates, then shifts. With a parent at (10, 0), scale 2 and rotation 90, local (3,
// 0) becomes (6, 0), then (0, 6), and ends at (10, 6).
Vec3 SceneObject::WorldPosition() const {
    if (!parent_) {
        return localPosition;
    }
    const Vec3 scaled = localPosition.Scaled(parent_->WorldScale());
    return parent_->WorldPosition() + RotateZ(scaled, parent_->WorldRotationZ());
}

// Undoes the steps of WorldPosition() in reverse order: world (10, 6) under that same parent gives
// (0, 6), then (6, 0), then local (3, 0). An axis with zero parent scale has no inverse and is set
// to 0.
void SceneObject::SetWorldPosition(Vec3 world) {
    if (!parent_) {
        localPosition = world;
        return;
    }
    const Vec3 rel = RotateZ(world - parent_->WorldPosition(), -parent_->WorldRotationZ());
    const Vec3 s = parent_->WorldScale();
    localPosition = {s.x != 0 ? rel.x / s.x : 0, s.y != 0 ? rel.y / s.y : 0,
                     s.z != 0 ? rel.z / s.z : 0};
}

Vec3 SceneObject::WorldScale() const {
    return parent_ ? parent_->WorldScale().Scaled(localScale) : localScale;
}

// Angles are summed without wrapping, so 350 under 20 reads 370.
float SceneObject::WorldRotationZ() const {
    return parent_ ? parent_->WorldRotationZ() + localRotation.z : localRotation.z;
}

float SceneObject::WorldAlpha() const {
    return parent_ ? parent_->WorldAlpha() * localAlpha : localAlpha;
}

void SceneObject::Destroy() {
    if (destroying_) {
        return;
    }
    // Set before queueing, so a repeated call returns early and does not queue the object twice.
    destroying_ = true;
    if (World::HasCurrent()) {
        World::Current().QueueDestroy(*this);
    }
}

// Descendants carry no mark of their own; walking up is what makes the mark of one ancestor cover
// everything below it, including objects put there later.
bool SceneObject::IsDestroying() const {
    for (const SceneObject* o = this; o; o = o->parent_) {
        if (o->destroying_) {
            return true;
        }
    }
    return false;
}

// Runs children before the object's own components, so a parent's OnDestroy comes after those of
// its subtree.
void SceneObject::RunDestroyHooks() {
    // OnDestroy may create, move or reorder children: walk the ones there now.
    for (const Ref<SceneObject>& ref : ChildrenSnapshot()) {
        if (SceneObject* child = ref.Get(); child && child->parent_ == this) {
            child->RunDestroyHooks();
        }
    }
    for (size_t i = 0; i < components_.size(); ++i) {
        components_[i]->RunDestroy();
    }
}

// An object without components has nothing pending itself; only its children can make it true.
bool SceneObject::DestroyHooksPending() const {
    for (const auto& c : components_) {
        if (!c->destroyed_) {
            return true;
        }
    }
    for (const auto& child : children_) {
        if (child->DestroyHooksPending()) {
            return true;
        }
    }
    return false;
}

void SceneObject::RunAllDestroyHooks() {
    // Until what a hook put under it meanwhile has had its hooks run as well.
    do {
        RunDestroyHooks();
    } while (DestroyHooksPending());
}

}  // namespace engine
