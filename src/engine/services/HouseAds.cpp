/*
 * Takes each kind of advert through a slot of its own. Load marks the slot as loading, Update ends
 * the wait with success or failure, and Show empties the slot and moves its callbacks into a new
 * Showing. From then on the Showing reports alone, so another Load of that kind cannot disturb it.
 * Time comes only from the caller: without Update no load finishes.
 */
#include "engine/services/HouseAds.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace engine {

void HouseAds::Showing::Opened() {
    if (opened_ || closed_) {
        return;
    }
    // Set before the handler runs, so a repeated call from inside it does nothing.
    opened_ = true;
    if (callbacks_.opened) {
        callbacks_.opened();
    }
}

void HouseAds::Showing::Earned() {
    if (kind_ != AdKind::Rewarded || earned_ || closed_) {
        return;
    }
    earned_ = true;
    if (callbacks_.earned) {
        callbacks_.earned();
    }
}

void HouseAds::Showing::Closed() {
    if (closed_) {
        return;
    }
    closed_ = true;
    // The handler usually loads the next advert; keep ours alive through the call.
    const std::function<void()> closed = std::move(callbacks_.closed);
    callbacks_ = {};
    if (closed) {
        closed();
    }
}

HouseAds::HouseAds(Presenter presenter, Settings settings)
    : presenter_(std::move(presenter)), settings_(settings) {}

void HouseAds::Load(AdKind kind, const std::string& /*unitId*/, AdCallbacks callbacks) {
    KindSlot& slot = slots_[static_cast<int>(kind)];
    slot.state = State::Loading;
    // Load is not told the time, so the delay counts from the next Update.
    slot.since.reset();
    slot.callbacks = std::move(callbacks);
}

bool HouseAds::IsLoaded(AdKind kind) const {
    return slots_[static_cast<int>(kind)].state == State::Loaded;
}

void HouseAds::Show(AdKind kind) {
    KindSlot& slot = slots_[static_cast<int>(kind)];
    if (slot.state != State::Loaded) {
        return;
    }
    // The slot is emptied before the presenter runs, so a Load made from within it is not wiped
    // afterwards.
    slot.state = State::None;
    auto showing = std::make_shared<Showing>(kind, std::move(slot.callbacks));
    slot.callbacks = {};
    if (presenter_) {
        presenter_(showing);
    } else {
        // Nowhere to show it: it goes at once, so nobody waits for it.
        showing->Closed();
    }
}

double HouseAds::SecondsUntilDue(double realSeconds) const {
    double soonest = std::numeric_limits<double>::infinity();
    for (const KindSlot& slot : slots_) {
        if (slot.state != State::Loading) {
            continue;
        }
        // Zero asks for an Update at once, since that call starts the delay.
        if (!slot.since) {
            return 0;
        }
        // Requested at 10 with a delay of 0.8, this gives 0.3 at 10.5 and 0 from 10.8 on.
        soonest =
            std::min(soonest, std::max(0.0, *slot.since + settings_.loadSeconds - realSeconds));
    }
    return soonest;
}

void HouseAds::Update(double realSeconds) {
    for (KindSlot& slot : slots_) {
        if (slot.state != State::Loading) {
            continue;
        }
        if (!slot.since) {
            slot.since = realSeconds;
        }
        if (realSeconds - *slot.since < settings_.loadSeconds) {
            continue;
        }
        if (!settings_.failEveryLoad) {
            slot.state = State::Loaded;
            continue;
        }
        slot.state = State::None;
        // Copied: the handler may load again and replace the callbacks.
        const std::function<void()> failed = slot.callbacks.failedToLoad;
        if (failed) {
            failed();
        }
    }
}

}  // namespace engine
