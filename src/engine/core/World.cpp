#include "engine/core/World.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {
World* current = nullptr;
}

World::World() : scheduler_(clock_), tweens_(clock_), previous_(current) {
    current = this;
}

World::~World() {
    scenes_.UnloadAll();
    current = previous_;
}

World& World::Current() {
    if (!current) {
        throw std::logic_error("no world is running");
    }
    return *current;
}

bool World::HasCurrent() {
    return current != nullptr;
}

World::AwakeBatch::AwakeBatch() {
    ++World::Current().awakeBatchDepth_;
}

World::AwakeBatch::~AwakeBatch() {
    World& w = World::Current();
    if (--w.awakeBatchDepth_ == 0) {
        w.FlushAwakes();
    }
}

void World::QueueAwake(Component& component) {
    pendingAwake_.emplace_back(component);
}
void World::QueueStart(Component& component) {
    pendingStart_.emplace_back(component);
}
void World::QueueDestroy(SceneObject& object) {
    pendingDestroy_.emplace_back(object);
}

void World::FlushAwakes() {
    // Awake may create further components; they join the end of the list.
    for (size_t i = 0; i < pendingAwake_.size(); ++i) {
        Component* c = pendingAwake_[i].Get();
        if (c && !c->awoken_ && c->Owner().ActiveInHierarchy()) {
            c->RunAwake();
            if (c->enabled_) {
                c->RunEnable();
            }
        }
    }
    pendingAwake_.clear();
}

void World::RunStarts() {
    // Components that become ready during a Start also start in this frame.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i].Get();
        if (c && !c->started_ && c->IsActiveAndEnabled()) {
            c->RunStart();
        }
    }
    pendingStart_.clear();
}

namespace {
void Collect(SceneObject& o, std::vector<Component*>& out) {
    if (!o.ActiveSelf()) {
        return;
    }
    for (const auto& c : o.Components()) {
        if (c->Enabled()) {
            out.push_back(c.get());
        }
    }
    for (const auto& child : o.Children()) {
        Collect(*child, out);
    }
}
}  // namespace

void World::RunUpdates() {
    updateBuffer_.clear();
    for (Scene* scene : scenes_.DrawnScenes()) {
        for (const auto& root : scene->Roots()) {
            Collect(*root, updateBuffer_);
        }
    }
    // Objects are only destroyed at the end of the frame, so the pointers stay valid; what was
    // deactivated or disabled meanwhile is skipped.
    for (Component* c : updateBuffer_) {
        if (c->started_ && c->IsActiveAndEnabled()) {
            c->RunUpdate();
        }
    }
}

void World::FlushDestroys() {
    while (!pendingDestroy_.empty()) {
        auto batch = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (auto& ref : batch) {
            if (SceneObject* o = ref.Get()) {
                o->RunAllDestroyHooks();
            }
        }
        for (auto& ref : batch) {
            if (SceneObject* o = ref.Get()) {
                o->Detach();  // the returned owner goes out of scope here
            }
        }
    }
}

double World::RealSecondsUntilDue() const {
    if (scenes_.Busy() || !pendingStart_.empty() || !pendingAwake_.empty() ||
        !pendingDestroy_.empty()) {
        return 0;
    }
    return std::max(0.0, std::min({stepWithin_, scheduler_.RealSecondsUntilDue(),
                                   tweens_.RealSecondsUntilDue()}));
}

void World::StepWithin(double realSeconds) {
    stepWithin_ = std::min(stepWithin_, realSeconds);
}

void World::Step(double realSeconds) {
    stepWithin_ = std::numeric_limits<double>::infinity();
    clock_.Advance(realSeconds);
    scenes_.Tick();
    RunStarts();
    RunUpdates();
    scheduler_.Tick();
    tweens_.Tick();
    RunStarts();  // components created this frame start before they are drawn
    FlushDestroys();
}

namespace {
// The step that takes the clock from `now` exactly to `target`, where doubles allow it.
double StepTo(double now, double target) {
    double step = target - now;
    for (int i = 0; i < 4 && now + step != target; ++i) {
        step = std::nextafter(step, now + step < target ? HUGE_VAL : -HUGE_VAL);
    }
    return step;
}
}  // namespace

void World::Advance(double seconds, double frame) {
    if (!(seconds > 0) || !(frame > 0)) {
        return;
    }
    const auto frames = std::max<int64_t>(1, std::llround(seconds / frame));
    const double start = clock_.RealTime();
    for (int64_t i = 1; i <= frames; ++i) {
        // Each frame ends at its share of the span, so no rounding piles up.
        const double target =
            i == frames ? start + seconds
                        : start + seconds * static_cast<double>(i) / static_cast<double>(frames);
        Step(StepTo(clock_.RealTime(), target));
    }
}

bool World::StepUntil(const std::function<bool()>& done, int maxFrames, double frame) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) {
            return true;
        }
        Step(frame);
    }
    return done();
}

}  // namespace engine
