// Scenes by index, built by registered builders. Loads are additive and asynchronous: a load
// reports progress over a few frames, then builds its scene, and its completion callbacks run
// on the main thread during the frame. Unloads destroy a scene's objects, running every
// OnDestroy. Both happen at the start of a frame, never under a running update.
//
// A scene is loaded once at a time. Asking again for a load that is still waiting returns that
// same operation; asking for a scene that is loaded builds nothing, and the operation completes
// in its turn with the scene as it is (a double tap on a button that loads a scene loads it
// once). To build a scene afresh, unload it first.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {

class AsyncOperation {
public:
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    // Runs `callback` when the operation completes (at once if it already has).
    void OnCompleted(std::function<void()> callback);

private:
    friend class SceneManager;
    void Complete();
    float progress_ = 0;
    bool done_ = false;
    int framesRun_ = 0;
    std::vector<std::function<void()>> callbacks_;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    SceneManager();
    ~SceneManager();

    // Index used for objects kept across scene changes.
    static constexpr int kPersistentIndex = -1;

    void Register(int index, std::string name, Builder builder);
    bool IsRegistered(int index) const { return builders_.count(index) > 0; }
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int index);
    // The kept-across-scenes scene cannot be unloaded (std::invalid_argument).
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(int index);
    // Builds a scene at once (tests and start-up); a loaded scene is returned as it is.
    Scene& LoadScene(int index);

    Scene* GetScene(int index) const;
    bool IsLoaded(int index) const { return GetScene(index) != nullptr; }
    std::vector<Scene*> LoadedScenes() const;
    // The loaded scenes in index order, then the kept scene: the order frames update and draw
    // them in. Kept up to date as scenes come and go, so a frame reads it without allocating.
    const std::vector<Scene*>& DrawnScenes() const { return drawn_; }
    // Moves the object's root, with everything under it, into the scene that is never
    // unloaded (a child cannot be kept without its parents).
    void DontDestroyOnLoad(SceneObject& object);

    // How many frames a load reports progress before the scene is built.
    void SetLoadFrames(int frames) { loadFrames_ = frames < 1 ? 1 : frames; }

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& [index, scene] : scenes_) {
            if (T* t = scene->template FindObjectOfType<T>(includeInactive)) {
                return t;
            }
        }
        return nullptr;
    }

    // Called once per frame by the world.
    void Tick();
    // A load or unload waits for its frame.
    bool Busy() const { return !pending_.empty(); }
    // Destroys every scene, highest index first and the kept objects last (the world's end).
    void UnloadAll();

private:
    struct Pending {
        bool load;
        int index;
        std::shared_ptr<AsyncOperation> op;
    };
    Scene& Build(int index);
    void Changed();

    std::map<int, std::pair<std::string, Builder>> builders_;
    std::map<int, std::unique_ptr<Scene>> scenes_;
    std::vector<Pending> pending_;
    std::vector<Scene*> drawn_;
    int loadFrames_ = 3;
};

}  // namespace engine
