#include "engine/core/SceneManager.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "engine/core/World.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void()> callback) {
    // A callback added after completion runs inside this call, so late listeners are not lost.
    if (done_) {
        callback();
        return;
    }
    callbacks_.push_back(std::move(callback));
}

void AsyncOperation::Complete() {
    progress_ = 1;
    done_ = true;
    // Moved out first, so the loop walks a list that callbacks cannot alter; done_ is already set,
    // so one added now runs immediately.
    auto callbacks = std::move(callbacks_);
    for (auto& c : callbacks) {
        c();
    }
}

SceneManager::SceneManager() {
    scenes_[kPersistentIndex] = std::make_unique<Scene>(kPersistentIndex, "DontDestroyOnLoad");
    Changed();
}

SceneManager::~SceneManager() {
    UnloadAll();
}

void SceneManager::UnloadAll() {
    pending_.clear();
    // Highest index first, the kept-across-scenes objects last. An OnDestroy may load a scene
    // or keep an object meanwhile; those go too.
    for (;;) {
        auto it = std::find_if(scenes_.rbegin(), scenes_.rend(),
                               [](const auto& entry) { return entry.first != kPersistentIndex; });
        if (it == scenes_.rend()) {
            break;
        }
        std::unique_ptr<Scene> scene = std::move(it->second);
        // A reverse iterator's base() points one element further on, so stepping once more makes
        // it name the found entry itself.
        scenes_.erase(std::next(it).base());
        Changed();
        scene->DestroyAll();
    }
    if (Scene* kept = GetScene(kPersistentIndex)) {
        kept->DestroyAll();
    }
    // Drops requests that destroy hooks queued during the unloading above.
    pending_.clear();
    scenes_.clear();
    Changed();
}

void SceneManager::Register(int index, std::string name, Builder builder) {
    builders_[index] = {std::move(name), std::move(builder)};
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int index) {
    if (!IsRegistered(index)) {
        throw std::invalid_argument("no scene is registered under index " + std::to_string(index));
    }
    // A load already asked for (a double tap on a button that loads a scene) is the same load.
    for (auto it = pending_.rbegin(); it != pending_.rend(); ++it) {
        // The newest request for this index decides. After a pending load and then an unload,
        // another load needs its own entry, or the scene would end up unloaded.
        if (it->index == index) {
            if (it->load) {
                return it->op;
            }
            break;
        }
    }
    auto op = std::make_shared<AsyncOperation>();
    pending_.push_back({true, index, op});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int index) {
    if (index == kPersistentIndex) {
        throw std::invalid_argument("the scene of objects kept across scene changes stays loaded");
    }
    auto op = std::make_shared<AsyncOperation>();
    pending_.push_back({false, index, op});
    return op;
}

Scene& SceneManager::Build(int index) {
    const auto& [name, builder] = builders_.at(index);
    auto scene = std::make_unique<Scene>(index, name);
    Scene& ref = *scene;
    // Stored before the builder runs, so code called from it can already find the scene by index.
    scenes_[index] = std::move(scene);
    Changed();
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
    if (Scene* loaded = GetScene(index)) {
        return *loaded;  // loaded once at a time: a second load keeps the scene as it is
    }
    return Build(index);
}

Scene* SceneManager::GetScene(int index) const {
    auto it = scenes_.find(index);
    return it == scenes_.end() ? nullptr : it->second.get();
}

// Lists scenes by ascending index with the kept objects last, whatever their index.
void SceneManager::Changed() {
    drawn_.clear();
    for (const auto& [index, scene] : scenes_) {
        if (index != kPersistentIndex) {
            drawn_.push_back(scene.get());
        }
    }
    if (Scene* kept = GetScene(kPersistentIndex)) {
        drawn_.push_back(kept);
    }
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
    // A child cannot leave its parent behind: the whole tree it belongs to is kept.
    SceneObject* root = &object;
    while (root->Parent()) {
        root = root->Parent();
    }
    Scene& from = root->GetScene();
    Scene* to = GetScene(kPersistentIndex);
    if (!to || &from == to || root->IsDestroying()) {
        return;  // already kept, everything is being unloaded, or the tree is already going
    }
    to->AdoptRoot(from.ReleaseRoot(*root), to->Roots().size());
}

void SceneManager::Tick() {
    // Operations run one after another, in the order they were asked for.
    while (!pending_.empty()) {
        // A copy, so the operation stays alive after its entry is erased from the queue.
        Pending p = pending_.front();
        if (p.load) {
            AsyncOperation& op = *p.op;
            ++op.framesRun_;
            // With loadFrames_ at 3, the first two ticks report 0.3 and 0.6, and the third builds
            // the scene and sets 1. The entry stays at the front meanwhile, holding back later
            // requests.
            if (op.framesRun_ < loadFrames_) {
                op.progress_ =
                    0.9f * static_cast<float>(op.framesRun_) / static_cast<float>(loadFrames_);
                return;
            }
            pending_.erase(pending_.begin());
            if (!IsLoaded(p.index)) {
                Build(p.index);
            }
            op.Complete();
            return;  // one load per frame
        }
        pending_.erase(pending_.begin());
        auto it = scenes_.find(p.index);
        if (it != scenes_.end()) {
            std::unique_ptr<Scene> scene = std::move(it->second);
            // Removed from the map before its hooks run, so they no longer find this scene by
            // index.
            scenes_.erase(it);
            Changed();
            scene->DestroyAll();
        }
        // Completes even if the scene was not loaded. The loop then goes on, so several unloads
        // can finish in one tick.
        p.op->Complete();
    }
}

}  // namespace engine
