// A node of a scene: name, activation, a transform relative to its parent, child objects it
// owns and components it owns. Destruction is deferred to the end of the frame.
#pragma once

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
    // world position and scale stay as they are.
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
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) {
            return nullptr;
        }
        if (T* t = GetComponent<T>()) {
            return t;
        }
        for (const auto& child : children_) {
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) {
            return;
        }
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                out.push_back(t);
            }
        }
        for (const auto& child : children_) {
            child->GetComponentsInChildren(out, includeInactive);
        }
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Destroys this object and everything under it at the end of the frame.
    void Destroy();
    bool IsDestroying() const { return destroying_; }

private:
    friend class Scene;
    friend class World;
    void Attach(std::unique_ptr<Component> component);
    void OnHierarchyActivation(bool nowActive);
    void RunDestroyHooks();
    std::unique_ptr<SceneObject> Detach();
    void SetParentRaw(SceneObject* parent, std::unique_ptr<SceneObject> self);

    std::string name_;
    Scene* scene_;
    SceneObject* parent_ = nullptr;
    bool activeSelf_ = true;
    bool destroying_ = false;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
