// Drives the routines of all components: resumes each one once per frame when its wait is over,
// and drops those whose component is gone or whose object was deactivated.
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
    bool IsRunning(RoutineId id) const;
    size_t Count() const { return entries_.size(); }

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
    bool Step(Routine::Handle root);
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
