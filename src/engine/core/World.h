// The running game world: clock, scenes, routines and tweens, and the frame that advances them.
// One world is current at a time; components reach it through World::Current().
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tweens.h"

namespace engine {

class Component;
class SceneObject;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool HasCurrent();

    Clock& GetClock() { return clock_; }
    Scheduler& Routines() { return scheduler_; }
    Tweens& GetTweens() { return tweens_; }
    SceneManager& Scenes() { return scenes_; }

    // One frame: scene loads, Start of new components, Update, routines, tweens, then the
    // destruction of what was destroyed during the frame.
    void Step(double realSeconds);
    // Steps round(seconds / frame) frames of even length (at least one for a positive span),
    // ending exactly `seconds` of real time later.
    void Advance(double seconds, double frame = 1.0 / 60);
    // Steps until `done` holds or `maxFrames` have run; returns whether it held.
    bool StepUntil(const std::function<bool()>& done, int maxFrames, double frame = 1.0 / 60);

    // Real seconds from now until the world has something to do with no input: 0 while anything
    // moves (a tween, a pending scene load or start, a routine due, a component that asked), a
    // routine's remaining wait, or infinity when nothing waits at all. A window whose picture
    // stands still sleeps that long on its event queue.
    double RealSecondsUntilDue() const;
    // A component that watches the clock in its Update (a countdown, a moving scroll) asks to be
    // stepped again within `realSeconds`; asked afresh every frame it needs it.
    void StepWithin(double realSeconds);

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        return scenes_.FindObjectOfType<T>(includeInactive);
    }

    // Components created while a batch is open wake together when the outermost batch closes,
    // after the code that made them has set their fields (a scene build, a prefab).
    class AwakeBatch {
    public:
        AwakeBatch();
        ~AwakeBatch();
        AwakeBatch(const AwakeBatch&) = delete;
        AwakeBatch& operator=(const AwakeBatch&) = delete;
    };

    // Internal bookkeeping used by SceneObject and Component.
    void QueueAwake(Component& component);
    void QueueStart(Component& component);
    void QueueDestroy(SceneObject& object);
    bool InAwakeBatch() const { return awakeBatchDepth_ > 0; }

private:
    void RunStarts();
    void RunUpdates();
    void FlushDestroys();
    void FlushAwakes();

    Clock clock_;
    Scheduler scheduler_;
    Tweens tweens_;
    SceneManager scenes_;
    int awakeBatchDepth_ = 0;
    double stepWithin_ = 0;  // the components' soonest request this frame
    std::vector<Ref<Component>> pendingAwake_;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<SceneObject>> pendingDestroy_;
    std::vector<Component*> updateBuffer_;
    World* previous_ = nullptr;
};

}  // namespace engine
