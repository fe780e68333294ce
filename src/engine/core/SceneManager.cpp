#include "engine/core/SceneManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/World.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void()> callback) {
    if (done_) {
        callback();
        return;
    }
    callbacks_.push_back(std::move(callback));
}

void AsyncOperation::Complete() {
    progress_ = 1;
    done_ = true;
    auto callbacks = std::move(callbacks_);
    for (auto& c : callbacks) {
        c();
    }
}

SceneManager::SceneManager() {
    scenes_[kPersistentIndex] = std::make_unique<Scene>(kPersistentIndex, "DontDestroyOnLoad");
}

SceneManager::~SceneManager() {
    UnloadAll();
}

void SceneManager::UnloadAll() {
    pending_.clear();
    // Highest index first, the kept-across-scenes objects last.
    for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it) {
        it->second->DestroyAll();
    }
    scenes_.clear();
}

void SceneManager::Register(int index, std::string name, Builder builder) {
    builders_[index] = {std::move(name), std::move(builder)};
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int index) {
    if (!IsRegistered(index)) {
        throw std::invalid_argument("no scene is registered under index " + std::to_string(index));
    }
    auto op = std::make_shared<AsyncOperation>();
    pending_.push_back({true, index, op});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int index) {
    auto op = std::make_shared<AsyncOperation>();
    pending_.push_back({false, index, op});
    return op;
}

Scene& SceneManager::Build(int index) {
    const auto& [name, builder] = builders_.at(index);
    auto scene = std::make_unique<Scene>(index, name);
    Scene& ref = *scene;
    scenes_[index] = std::move(scene);
    {
        World::AwakeBatch batch;
        builder(ref);
    }
    return ref;
}

Scene& SceneManager::LoadScene(int index) {
    if (!IsRegistered(index)) {
        throw std::invalid_argument("no scene is registered under index " + std::to_string(index));
    }
    return Build(index);
}

Scene* SceneManager::GetScene(int index) const {
    auto it = scenes_.find(index);
    return it == scenes_.end() ? nullptr : it->second.get();
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> out;
    for (const auto& [index, scene] : scenes_) {
        if (index != kPersistentIndex) {
            out.push_back(scene.get());
        }
    }
    return out;
}

void SceneManager::DontDestroyOnLoad(SceneObject& object) {
    if (object.Parent()) {
        return;  // only whole root objects can be kept
    }
    Scene& from = object.GetScene();
    Scene& to = *scenes_.at(kPersistentIndex);
    if (&from == &to) {
        return;
    }
    to.AdoptRoot(from.ReleaseRoot(object), to.Roots().size());
}

void SceneManager::Tick() {
    // Operations run one after another, in the order they were asked for.
    while (!pending_.empty()) {
        Pending p = pending_.front();
        if (p.load) {
            AsyncOperation& op = *p.op;
            ++op.framesRun_;
            if (op.framesRun_ < loadFrames_) {
                op.progress_ =
                    0.9f * static_cast<float>(op.framesRun_) / static_cast<float>(loadFrames_);
                return;
            }
            pending_.erase(pending_.begin());
            Build(p.index);
            op.Complete();
            return;  // one load per frame
        }
        pending_.erase(pending_.begin());
        auto it = scenes_.find(p.index);
        if (it != scenes_.end()) {
            std::unique_ptr<Scene> scene = std::move(it->second);
            scenes_.erase(it);
            scene->DestroyAll();
        }
        p.op->Complete();
    }
}

}  // namespace engine
