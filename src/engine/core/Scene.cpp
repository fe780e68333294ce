#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

Scene::~Scene() {
    roots_.clear();
}

SceneObject& Scene::CreateObject(std::string name) {
    roots_.push_back(std::make_unique<SceneObject>(std::move(name), *this));
    return *roots_.back();
}

void Scene::AdoptRoot(std::unique_ptr<SceneObject> object, size_t at) {
    object->parent_ = nullptr;
    std::vector<SceneObject*> stack{object.get()};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        o->scene_ = this;
        for (auto& c : o->children_) {
            stack.push_back(c.get());
        }
    }
    at = std::min(at, roots_.size());
    roots_.insert(roots_.begin() + static_cast<std::ptrdiff_t>(at), std::move(object));
}

std::unique_ptr<SceneObject> Scene::ReleaseRoot(SceneObject& object) {
    auto it = std::find_if(roots_.begin(), roots_.end(),
                           [&](const auto& p) { return p.get() == &object; });
    if (it == roots_.end()) {
        return nullptr;
    }
    std::unique_ptr<SceneObject> self = std::move(*it);
    roots_.erase(it);
    return self;
}

void Scene::DestroyAll() {
    // Every root is gone before the first OnDestroy runs. A hook may create a root here or
    // move objects in or out, so the walk goes over a snapshot and repeats until every root
    // still here has run its hooks.
    for (;;) {
        std::vector<Ref<SceneObject>> pass;
        for (const auto& root : roots_) {
            if (!root->destroying_ || root->DestroyHooksPending()) {
                pass.emplace_back(root.get());
            }
        }
        if (pass.empty()) {
            break;
        }
        for (const Ref<SceneObject>& ref : pass) {
            ref->destroying_ = true;
        }
        for (const Ref<SceneObject>& ref : pass) {
            if (SceneObject* o = ref.Get(); o && o->scene_ == this && !o->parent_) {
                o->RunAllDestroyHooks();
            }
        }
    }
    auto doomed = std::move(roots_);
    roots_.clear();
    doomed.clear();
}

}  // namespace engine
