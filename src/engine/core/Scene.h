// A loaded scene: its index, name and root objects. Scenes are built by code (see SceneManager).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"

namespace engine {

class Scene {
public:
    Scene(int index, std::string name) : index_(index), name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int Index() const { return index_; }
    const std::string& Name() const { return name_; }

    SceneObject& CreateObject(std::string name);
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots_; }

    // Searches the roots in list order and returns the first match, or null when no root has one.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& root : roots_) {
            if (T* t = root->GetComponentInChildren<T>(includeInactive)) {
                return t;
            }
        }
        return nullptr;
    }

private:
    friend class SceneObject;
    friend class SceneManager;
    friend class World;
    // Clears the parent and points the whole subtree at this scene; `at` is clamped to the list's
    // end.
    void AdoptRoot(std::unique_ptr<SceneObject> object, size_t at);
    // Hands ownership to the caller, or returns null if the object is not a root here.
    std::unique_ptr<SceneObject> ReleaseRoot(SceneObject& object);
    // Runs destroy hooks while the roots are still allocated, then frees them.
    void DestroyAll();

    int index_;
    std::string name_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace engine
