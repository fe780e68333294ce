// Drives the routines of all components: resumes each one once per frame when its wait is over,
// and drops those whose component is gone, whose object (or anything above it) is being
// destroyed, or whose object was deactivated (at once, through the component's disable hook).
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/time/Clock.h"
#include "engine/time/Routine.h"

namespace engine {

class Component;

class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Takes the routine and runs it at once up to its first wait.
    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component& owner);
    // Stops the routines of every component whose object is now inactive (something was
    // deactivated: its routines stop before anything can take it out again).
    void StopInactive();
    bool IsRunning(RoutineId id) const;
    size_t Count() const { return entries_.size(); }
    // Real seconds from now until some routine may go on: 0 when one waits on what only the next
    // frame can tell (a frame, a condition, a tween), infinity when none waits or every wait is in
    // game time while the time scale is 0. A still window sleeps that long.
    double RealSecondsUntilDue() const;

    void Tick();

private:
    struct Entry {
        RoutineId id;
        Ref<Component> owner;
        const Component* ownerAddress;
        Routine::Handle handle;
        bool stopRequested = false;
    };
    // Resumes the innermost routine of the chain if its wait is over; returns true when the
    // whole chain has finished.
    bool Step(RoutineId id, Routine::Handle root, const Ref<Component>& owner);
    // The owner can no longer run routines: gone, inactive, or pending destroy.
    static bool OwnerHalted(const Ref<Component>& owner);
    bool StopRequested(RoutineId id) const;
    bool WaitOver(Routine::promise_type& p);
    static void DestroyChain(Routine::Handle root);
    void Prepare(Routine::Handle h);

    const Clock& clock_;
    std::vector<Entry> entries_;
    RoutineId lastId_ = 0;
    // Routines being resumed right now (a routine may start another), which must not be
    // destroyed mid-run: stopping one of them is deferred until it yields.
    std::vector<RoutineId> running_;
};

}  // namespace engine
