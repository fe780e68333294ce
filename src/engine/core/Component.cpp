/*
 * Runs a component's lifecycle hooks behind flags, so repeated calls from the owner or the World
 * do not repeat a hook. Enabling pairs OnEnable with OnDisable through enabledCalled_, and
 * destruction closes an open pair before OnDestroy. Routines and delayed calls are handed to the
 * current World, with this component as their owner.
 */
#include "engine/core/Component.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    // Before Awake, or under an inactive object, only the flag changes and no hook runs.
    if (awoken_ && owner_->ActiveInHierarchy()) {
        if (enabled) {
            RunEnable();
        } else {
            RunDisable();
        }
    }
}

bool Component::IsActiveAndEnabled() const {
    if (!enabled_ || destroyed_) {
        return false;
    }
    for (const SceneObject* o = owner_; o; o = o->parent_) {  // active and not destroying
        if (!o->activeSelf_ || o->destroying_) {
            return false;
        }
    }
    return true;
}

bool Component::IsDestroying() const {
    return destroyed_ || (owner_ && owner_->IsDestroying());
}

void Component::RunAwake() {
    if (awoken_) {
        return;
    }
    awoken_ = true;
    Awake();
}

void Component::RunEnable() {
    if (enabledCalled_ || destroyed_) {
        return;
    }
    // Set before the hook, so that an OnEnable which disables its own component still gets the
    // matching OnDisable.
    enabledCalled_ = true;
    // Start is queued here, not called; started_ keeps it to one run across later enables.
    if (World::HasCurrent() && !started_) {
        World::Current().QueueStart(*this);
    }
    OnEnable();
}

void Component::RunDisable() {
    if (!enabledCalled_) {
        return;
    }
    enabledCalled_ = false;
    OnDisable();
}

void Component::RunStart() {
    if (started_) {
        return;
    }
    started_ = true;
    Start();
}

void Component::RunDestroy() {
    if (destroyed_) {
        return;
    }
    if (enabledCalled_) {
        RunDisable();
    }
    destroyed_ = true;
    if (World::HasCurrent()) {
        World::Current().Routines().StopAll(*this);
    }
    if (awoken_) {
        OnDestroy();
    }
}

RoutineId Component::StartRoutine(Routine routine) {
    return World::Current().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    World::Current().Routines().Stop(id);
}

void Component::StopAllRoutines() {
    World::Current().Routines().StopAll(*this);
}

namespace {
// Parameters are taken by value because the coroutine outlives the call that made it; a reference
// would dangle after the first wait.
Routine DelayedCall(std::function<void()> action, float seconds, bool realTime) {
    if (realTime) {
        co_await WaitRealtime(seconds);
    } else {
        co_await Wait(seconds);
    }
    action();
}
}  // namespace

RoutineId Component::Invoke(std::function<void()> action, float seconds) {
    return StartRoutine(DelayedCall(std::move(action), seconds, false));
}

RoutineId Component::InvokeRealtime(std::function<void()> action, float seconds) {
    return StartRoutine(DelayedCall(std::move(action), seconds, true));
}

}  // namespace engine
