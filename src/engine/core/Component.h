// Behaviour attached to a scene object. Lifecycle hooks mirror the moments of a scene object's
// life: Awake when created (after the scene or prefab that made it has set its fields), Start
// before its first frame, Update every frame while active and enabled, OnDestroy when it goes.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/time/Routine.h"

namespace engine {

class SceneObject;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    SceneObject& Owner() const { return *owner_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, its object active in the hierarchy and not being destroyed.
    bool IsActiveAndEnabled() const;
    // Its object, or one above it, is being destroyed.
    bool IsDestroying() const override;

    // Routines run on this component and stop with it, or when its object is deactivated.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    // Calls `action` after `seconds` of game time (paused while time scale is 0).
    RoutineId Invoke(std::function<void()> action, float seconds);
    RoutineId InvokeRealtime(std::function<void()> action, float seconds);

    bool Awoken() const { return awoken_; }
    bool Started() const { return started_; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

public:
    // Called by an Animator on its object when a clip passes one of its events.
    virtual void OnAnimationEvent(std::string_view /*name*/) {}

private:
    friend class SceneObject;
    friend class World;
    void RunAwake();
    void RunStart();
    void RunUpdate() { Update(); }
    void RunEnable();
    void RunDisable();
    void RunDestroy();

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;
    bool destroyed_ = false;
};

}  // namespace engine
