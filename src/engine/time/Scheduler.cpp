/*
 * Runs coroutines on behalf of components, with one entry per started routine. Start runs a
 * routine up to its first wait, and Tick later goes through the entries. Both use Step, which
 * works on the innermost child of a chain, while Prepare stamps a new wait with the frame and time
 * it began so that WaitOver can measure it. Stopping a routine clears its handle, or only flags it
 * while it is on the running_ list. Tick alone removes entries, so indexes hold while routines run
 * code that starts or stops others.
 */
#include "engine/time/Scheduler.h"

#include <algorithm>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Lifetime.h"

namespace engine {

namespace {
// The innermost routine is the one whose wait decides when the chain goes on: if A awaits B and B
// awaits C, this returns C. A routine without a child is returned itself. h must not be null, as
// its promise is read at once.
Routine::Handle Innermost(Routine::Handle h) {
    while (h.promise().wait == WaitKind::Child && h.promise().child) {
        h = h.promise().child;
    }
    return h;
}
}  // namespace

double Scheduler::RealSecondsUntilDue() const {
    double soonest = std::numeric_limits<double>::infinity();
    for (const Entry& e : entries_) {
        if (e.stopRequested) {
            continue;
        }
        if (OwnerHalted(e.owner) || e.handle.done()) {
            return 0;  // a frame drops it
        }
        const Routine::promise_type& p = Innermost(e.handle).promise();
        double left = 0;
        if (!p.sinceSet) {
            left = 0;
        } else if (p.wait == WaitKind::GameSeconds) {
            // Game seconds become real ones through the scale: a 2 s wait begun 0.5 s ago at scale
            // 0.5 leaves (2 - 0.5) / 0.5 = 3 real seconds. At scale 0 game time stands still, so
            // the wait sets no limit.
            const double scale = clock_.TimeScale();
            left = scale > 0 ? (p.seconds - (clock_.Time() - p.since)) / scale
                             : std::numeric_limits<double>::infinity();
        } else if (p.wait == WaitKind::RealSeconds) {
            left = p.seconds - (clock_.RealTime() - p.since);
        }
        // Waits that are not timed keep left at 0 and end the search here, since nothing can be
        // due sooner.
        if (!(left > 0)) {
            return 0;
        }
        soonest = std::min(soonest, left);
    }
    return soonest;
}

Scheduler::~Scheduler() {
    for (auto& e : entries_) {
        DestroyChain(e.handle);
    }
}

void Scheduler::DestroyChain(Routine::Handle root) {
    if (!root) {
        return;
    }
    // Children are owned by the routine that awaits them.
    Routine::Handle child = root.promise().child;
    // The child handle is read first because the promise goes away with the frame.
    root.destroy();
    DestroyChain(child);
}

// Called after a resume to stamp the wait just entered. The sinceSet flag keeps a wait that is
// already under way from starting over.
void Scheduler::Prepare(Routine::Handle root) {
    if (root.done()) {
        return;
    }
    auto& p = Innermost(root).promise();
    if (!p.sinceSet) {
        p.sinceSet = true;
        p.suspendedFrame = clock_.FrameCount();
        if (p.wait == WaitKind::GameSeconds) {
            p.since = clock_.Time();
        } else if (p.wait == WaitKind::RealSeconds) {
            p.since = clock_.RealTime();
        }
    }
}

bool Scheduler::WaitOver(Routine::promise_type& p) {
    // Every wait lasts at least until the next frame, so a routine never spins within one.
    if (p.suspendedFrame >= clock_.FrameCount()) {
        return false;
    }
    switch (p.wait) {
        case WaitKind::None:
        case WaitKind::NextFrame:
            return true;
        // Measured in the precision the wait was asked in, so a wait of 0.1f ends on the frame
        // that reaches 0.1 s rather than one frame later.
        case WaitKind::GameSeconds:
            // As a double, 0.1f is about 0.1000000015, so a difference of 0.1 would fall short of
            // it. Rounded to float, the two are equal and the wait ends.
            return static_cast<float>(clock_.Time() - p.since) >= p.seconds;
        case WaitKind::RealSeconds:
            return static_cast<float>(clock_.RealTime() - p.since) >= p.seconds;
        case WaitKind::Until:
            return !p.predicate || p.predicate();
        case WaitKind::Child:
            return false;
    }
    return false;
}

bool Scheduler::OwnerHalted(const Ref<Component>& owner) {
    const Component* c = owner.Get();
    return !c || !c->Owner().ActiveInHierarchy() || DestroyingInHierarchy(c->Owner());
}

bool Scheduler::StopRequested(RoutineId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [id](const Entry& e) { return e.id == id && e.stopRequested; });
}

// Loops so that a parent whose child has ended goes on in the same frame, through several levels
// if need be. It comes to rest at a wait stamped in the current frame, which WaitOver refuses.
bool Scheduler::Step(RoutineId id, Routine::Handle root, const Ref<Component>& owner) {
    for (;;) {
        Routine::Handle h = Innermost(root);
        if (h.done()) {
            if (h == root) {
                return true;
            }
            // A child that ended may have destroyed, deactivated or stopped its owner; the
            // awaiting routine then does not take another step.
            if (OwnerHalted(owner) || StopRequested(id)) {
                // True although root is not done: the caller then destroys the whole chain,
                // including the ended child, which is still linked to its parent.
                return true;
            }
            Routine::Handle parent = h.promise().parent;
            h.destroy();
            parent.promise().child = nullptr;
            parent.promise().wait = WaitKind::None;
            parent.resume();
            Prepare(root);
            continue;
        }
        if (!WaitOver(h.promise())) {
            return false;
        }
        // Lets Prepare stamp the next wait. With the old stamp kept, that wait would count from
        // the start of this one.
        h.promise().sinceSet = false;
        h.resume();
        Prepare(root);
    }
}

// Returns 0 when nothing was started, as ids begin at 1. Another id does not mean the routine is
// still waiting: it may have finished within this call, which IsRunning tells.
RoutineId Scheduler::Start(Component& owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) {
        return 0;
    }
    if (!owner.Owner().ActiveInHierarchy() || DestroyingInHierarchy(owner.Owner())) {
        // Release gave up ownership, so a refused routine has to be destroyed here.
        DestroyChain(h);
        return 0;
    }
    const RoutineId id = ++lastId_;
    const Ref<Component> ref(owner);
    entries_.push_back({id, ref, &owner, h});
    // Run up to the first wait now, as a routine started mid-frame is expected to.
    running_.push_back(id);
    h.resume();
    Prepare(h);
    // A child may already have ended in the first run. Step then lets its parent go on and reports
    // whether the whole chain has finished.
    const bool finished = Step(id, h, ref);
    running_.pop_back();
    // Looked up by id, because the routine may have started others and made entries_ reallocate.
    auto it =
        std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    if (it != entries_.end() && (finished || it->stopRequested)) {
        DestroyChain(it->handle);
        it->handle = nullptr;
    }
    return id;
}

void Scheduler::Stop(RoutineId id) {
    for (auto& e : entries_) {
        if (e.id == id && e.handle) {
            // The whole list is searched, since the routine to stop need not be the latest one: A
            // may start B, and B may stop A.
            if (std::find(running_.begin(), running_.end(), id) != running_.end()) {
                e.stopRequested = true;
            } else {
                DestroyChain(e.handle);
                e.handle = nullptr;
            }
        }
    }
}

void Scheduler::StopAll(const Component& owner) {
    for (auto& e : entries_) {
        if (e.ownerAddress == &owner && e.handle) {
            // Stop clears or flags entries but does not erase them, so this loop's iterators stay
            // valid.
            Stop(e.id);
        }
    }
}

void Scheduler::StopInactive() {
    for (auto& e : entries_) {
        const Component* c = e.owner.Get();
        if (e.handle && (!c || !c->Owner().ActiveInHierarchy())) {
            Stop(e.id);
        }
    }
}

bool Scheduler::IsRunning(RoutineId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [id](const Entry& e) { return e.id == id && e.handle && !e.stopRequested; });
}

void Scheduler::Tick() {
    // Routines started during this pass land beyond count. Start has already run them, so they are
    // first looked at in the next Tick.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count && i < entries_.size(); ++i) {
        if (!entries_[i].handle) {
            continue;
        }
        // Copied, because a reference into entries_ would dangle if the routine starts another and
        // the vector reallocates.
        const Ref<Component> owner = entries_[i].owner;
        if (OwnerHalted(owner)) {
            DestroyChain(entries_[i].handle);
            entries_[i].handle = nullptr;
            continue;
        }
        const RoutineId id = entries_[i].id;
        running_.push_back(id);
        const Routine::Handle root = entries_[i].handle;
        const bool finished = Step(id, root, owner);
        running_.pop_back();
        // The vector may have grown while the routine ran.
        Entry& e = entries_[i];
        if (finished || e.stopRequested) {
            DestroyChain(e.handle);
            e.handle = nullptr;
        }
    }
    std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
}

}  // namespace engine
