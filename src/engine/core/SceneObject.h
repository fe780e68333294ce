// A node of a scene: name, activation, a transform relative to its parent, child objects it
// owns and components it owns. Destruction is deferred to the end of the frame.
#pragma once

#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Scene;

class SceneObject : public Object {
public:
    SceneObject(std::string name, Scene& scene);
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Scene& GetScene() const { return *scene_; }

    // Activation
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Hierarchy. A child is owned by its parent; a root by its scene.
    SceneObject* Parent() const { return parent_; }
    SceneObject& CreateChild(std::string name);
    // Moves this object under `parent` (nullptr: a root of its scene). With `keepWorld` the
    // world position and scale stay as they are. An object being destroyed stays where it is.
    void SetParent(SceneObject* parent, bool keepWorld = false);
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
    SceneObject* FindChild(std::string_view name) const;
    // "a/b/c": a path of child names.
    SceneObject* FindPath(std::string_view path);
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsLastSibling();

    // Transform. Rotation is Euler angles in degrees; the board is 2D, so only z matters
    // for drawing, but x and y are kept for flips.
    Vec3 localPosition{};
    Vec3 localRotation{};
    Vec3 localScale = Vec3::One();
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 world);
    Vec3 WorldScale() const;
    float WorldRotationZ() const;
    // Opacity multiplier inherited by children (what animations fade).
    float localAlpha = 1;
    float WorldAlpha() const;

    // Components
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    // Which components are of a type is worked out once per object and type and kept until a
    // component is added, so lookups in per-frame walks cost no cast per component.
    template <class T>
    T* GetComponent() const {
        T* found = nullptr;
        ForEachComponent<T>([&](T& t) {
            found = &t;
            return false;
        });
        return found;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) {
            return nullptr;
        }
        return FindInChildren<T>(includeInactive);
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) {
            return;
        }
        CollectInChildren(out, includeInactive);
    }
    // Calls `f(T&)` for each component of type T in order until it returns false.
    template <class T, class F>
    void ForEachComponent(F&& f) const {
        if (components_.size() > kCachedComponents) {
            for (const auto& c : components_) {
                if (T* t = dynamic_cast<T*>(c.get()); t && !f(*t)) {
                    return;
                }
            }
            return;
        }
        for (uint64_t mask = TypeMask<T>(); mask != 0; mask &= mask - 1) {
            if (!f(*Cast<T>(components_[static_cast<size_t>(std::countr_zero(mask))].get()))) {
                return;
            }
        }
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Destroys this object and everything under it at the end of the frame; from the call on
    // the whole subtree counts as gone (IsDestroying() holds for every descendant, and for
    // objects put under it later).
    void Destroy();
    bool IsDestroying() const override;
    // Destroy() was called on this very object (IsDestroying() also looks at its parents).
    bool DestroyCalled() const { return destroying_; }

private:
    friend class Component;
    friend class Scene;
    friend class World;
    void Attach(std::unique_ptr<Component> component);
    void OnHierarchyActivation(bool nowActive);
    // Stops the routines and tweens of everything now inactive.
    static void HaltInactive();
    void RunDestroyHooks();
    bool DestroyHooksPending() const;
    // OnDestroy of everything under it, including what those hooks create there.
    void RunAllDestroyHooks();
    std::unique_ptr<SceneObject> Detach();
    void SetParentRaw(SceneObject* parent, std::unique_ptr<SceneObject> self);
    // The children as they are now, for walks whose hooks may add, move or reorder them.
    std::vector<Ref<SceneObject>> ChildrenSnapshot() const;

    template <class T>
    T* FindInChildren(bool includeInactive) const {
        if (T* t = GetComponent<T>()) {
            return t;
        }
        for (const auto& child : children_) {
            if (!includeInactive && !child->activeSelf_) {
                continue;
            }
            if (T* t = child->FindInChildren<T>(includeInactive)) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        ForEachComponent<T>([&](T& t) {
            out.push_back(&t);
            return true;
        });
        for (const auto& child : children_) {
            if (includeInactive || child->activeSelf_) {
                child->CollectInChildren(out, includeInactive);
            }
        }
    }

    static constexpr size_t kCachedComponents = 64;  // bits of a type mask
    template <class T>
    static constexpr char kTypeKey = 0;  // its address names T
    template <class T>
    static T* Cast(Component* c) {
        if constexpr (std::is_base_of_v<Component, T>) {
            return static_cast<T*>(c);
        } else {
            return dynamic_cast<T*>(c);  // an interface beside Component (a pointer handler)
        }
    }
    // Bit i set: components_[i] is a T.
    template <class T>
    uint64_t TypeMask() const {
        const void* key = &kTypeKey<std::remove_cv_t<T>>;
        for (const TypeEntry& e : typeCache_) {
            if (e.key == key) {
                return e.mask;
            }
        }
        uint64_t mask = 0;
        for (size_t i = 0; i < components_.size(); ++i) {
            if (dynamic_cast<T*>(components_[i].get())) {
                mask |= uint64_t{1} << i;
            }
        }
        typeCache_.push_back({key, mask});
        return mask;
    }
    struct TypeEntry {
        const void* key;
        uint64_t mask;
    };

    std::string name_;
    Scene* scene_;
    SceneObject* parent_ = nullptr;
    bool activeSelf_ = true;
    bool destroying_ = false;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    mutable std::vector<TypeEntry> typeCache_;  // emptied when a component is added
};

}  // namespace engine
