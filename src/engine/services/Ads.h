// The advertising service: interstitial adverts shown between floors and rewarded adverts the
// player chooses to watch for a benefit. One advert of each kind is requested at a time; its
// notifications come back on the main thread, from Update, never from inside Load or Show.
#pragma once

#include <functional>
#include <string>

namespace engine {

enum class AdKind { Interstitial, Rewarded };

// What an advert reports back. Any of them may be empty.
struct AdCallbacks {
    std::function<void()> failedToLoad;
    std::function<void()> opened;
    // Rewarded adverts only: the player has watched long enough to earn the reward.
    std::function<void()> earned;
    std::function<void()> closed;
};

class Ads {
public:
    virtual ~Ads() = default;

    // Requests a new advert of `kind` from the advert unit `unitId`. It replaces the advert of
    // that kind held so far, whose notifications are dropped (one on screen still reports).
    virtual void Load(AdKind kind, const std::string& unitId, AdCallbacks callbacks) = 0;
    // An advert of `kind` has loaded and has not been shown yet.
    virtual bool IsLoaded(AdKind kind) const = 0;
    // Shows the loaded advert of `kind`; without one, nothing happens. An advert shows once.
    virtual void Show(AdKind kind) = 0;
    // Called once a frame with the real time in seconds; delivers the notifications that are due.
    virtual void Update(double realSeconds) = 0;
    // Real seconds after `realSeconds` at which Update next has something to deliver; infinity
    // when nothing is on its way. A still screen sleeps no longer than that.
    virtual double SecondsUntilDue(double realSeconds) const {
        (void)realSeconds;
        return 0;
    }
};

}  // namespace engine
