/*
 * Walks each kind of advert through a small state machine that the test drives. Load records the
 * request and leaves it due or waiting, FinishLoad makes a waiting one due, and Update turns due
 * loads into loaded or failed. Show then puts a loaded advert on screen with its own copy of the
 * callbacks, so a new load can replace the slot's callbacks without touching the showing advert.
 */
#include "engine/services/ScriptedAds.h"

#include <limits>
#include <utility>

namespace engine {

namespace {
void Call(const std::function<void()>& f) {
    if (f) {
        f();
    }
}
}  // namespace

void ScriptedAds::Load(AdKind kind, const std::string& unitId, AdCallbacks callbacks) {
    KindSlot& slot = Slot(kind);
    ++slot.loads;
    slot.unit = unitId;
    slot.callbacks = std::move(callbacks);
    switch (slot.answer) {
        case Answer::Succeed:
        case Answer::Fail:
            slot.state = State::Due;
            slot.dueLoaded = slot.answer == Answer::Succeed;
            break;
        case Answer::Wait:
            slot.state = State::Waiting;
            break;
    }
}

bool ScriptedAds::FinishLoad(AdKind kind, bool loaded) {
    KindSlot& slot = Slot(kind);
    if (slot.state != State::Waiting) {
        return false;
    }
    slot.state = State::Due;
    slot.dueLoaded = loaded;
    return true;
}

// A waiting load does not count as due, since only FinishLoad can move it on.
double ScriptedAds::SecondsUntilDue(double /*realSeconds*/) const {
    for (const KindSlot& slot : slots_) {
        if (slot.state == State::Due) {
            return 0;
        }
    }
    return std::numeric_limits<double>::infinity();
}

void ScriptedAds::Update(double /*realSeconds*/) {
    for (KindSlot& slot : slots_) {
        if (slot.state != State::Due) {
            continue;
        }
        slot.state = slot.dueLoaded ? State::Loaded : State::Failed;
        if (!slot.dueLoaded) {
            // Copied: the handler may load again and replace the callbacks.
            const auto failed = slot.callbacks.failedToLoad;
            Call(failed);
        }
    }
}

void ScriptedAds::Show(AdKind kind) {
    KindSlot& slot = Slot(kind);
    if (slot.state != State::Loaded) {
        return;
    }
    ++slot.shows;
    // Showing uses up the load, so another Show does nothing until a new one succeeds.
    slot.state = State::None;
    slot.onScreen = slot.callbacks;
}

bool ScriptedAds::Open(AdKind kind) {
    KindSlot& slot = Slot(kind);
    if (!slot.onScreen) {
        return false;
    }
    // Copied so that the handler may close the advert, which destroys the on-screen callbacks,
    // while it is still running.
    const auto opened = slot.onScreen->opened;
    Call(opened);
    return true;
}

bool ScriptedAds::Earn() {
    KindSlot& slot = Slot(AdKind::Rewarded);
    if (!slot.onScreen) {
        return false;
    }
    const auto earned = slot.onScreen->earned;
    Call(earned);
    return true;
}

bool ScriptedAds::Close(AdKind kind) {
    KindSlot& slot = Slot(kind);
    if (!slot.onScreen) {
        return false;
    }
    const AdCallbacks shown = std::move(*slot.onScreen);
    // Taken off screen before the handler runs, so the handler already sees nothing showing and
    // may load or show the next advert.
    slot.onScreen.reset();
    Call(shown.closed);
    return true;
}

}  // namespace engine
