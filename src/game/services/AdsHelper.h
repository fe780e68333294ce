// Keeps one interstitial and one rewarded advert loaded for the whole run, shows them when the
// game asks and tells the caller when the advert has done its part: an interstitial has opened,
// or a rewarded advert's reward has been earned. Lives in the persistent scene, so the count of
// next-floor presses survives the game scene's reloads.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/services/Ads.h"
#include "engine/services/HouseAds.h"
#include "engine/time/Routine.h"

namespace game {

class AdsHelper : public engine::Component {
public:
    // Which adverts the game makes for itself when no service is given: our own, or ones that
    // never load (to try the failure paths by hand). Chosen once, before the world starts.
    enum class Mode { House, Fail };
    static void SetMode(Mode mode);
    static Mode CurrentMode();
    // A service every helper started later uses when it is given none: a scenario test installs
    // a scripted one before the game's scenes are built, and puts back nullptr after.
    static void SetDefaultService(engine::Ads* service);

    // The first helper created.
    static AdsHelper* Instance() { return instance; }

    // Settings, set by the scene builder before the helper starts.
    bool testAd = true;
    // The service; when none is set, Start takes the default service or else makes the game's
    // own (house adverts shown through `housePresenter`, or failing ones, by the mode).
    engine::Ads* service = nullptr;
    engine::HouseAds::Presenter housePresenter;
    // How "nothing to show" reaches the player. The floor's floating messages plug in here; until
    // one does, the text goes to the log.
    std::function<void(const std::string& text)> showFloatingMessage;

    // Chosen at start from `testAd`.
    std::string interstitialId;
    std::string rewardedId;

    // The service's notifications, raised on the main thread.
    engine::Event<> OnInterAdOpeningEvent;
    engine::Event<> OnInterAdClosedEvent;
    engine::Event<> OnInterAdFailedToLoadEvent;
    engine::Event<> OnRewardedAdShowedEvent;  // the reward has been earned
    engine::Event<> OnRewardedAdClosedEvent;
    engine::Event<> OnRewardedAdFailedToLoadEvent;

    // The callers' callbacks for the advert now showing.
    std::function<void(bool)> OnInterstitialShowSuccess;
    std::function<void(bool)> OnRewardedShowSuccess;

    // Presses of the next-floor button since the last interstitial; counts for the whole run.
    int nextLevelPressed = 0;

    // Real seconds before a failed load is tried again.
    static constexpr float kReloadDelay = 3;
    // Every this many presses of the next-floor button, the next floor comes after an advert.
    static constexpr int kPressesPerInterstitial = 4;

    // Showing. `onShowSuccess(true)` comes when the interstitial opens / when the reward is
    // earned. With nothing loaded the player is told and nothing is called. While an advert is
    // on screen, a second request (a double tap) is ignored.
    void ShowInterstitial(std::function<void(bool)> onShowSuccess);
    // Falls back to an interstitial when no rewarded advert is loaded; its opening then grants
    // the reward.
    void ShowRewardedAd(std::function<void(bool)> onShowSuccess);

    // One press of the win panel's next-floor button. Every fourth press of the run shows an
    // interstitial and `loadNextFloor` runs when it opens; other presses run it at once. When the
    // fourth finds nothing loaded, the player is told and this press does nothing; the count is
    // already back at 0, so the next press goes on without an advert.
    void NextLevelPressed(std::function<void()> loadNextFloor);

    // An advert shown by this helper has not closed yet.
    bool AdvertOnScreen() const { return onScreen_[0] || onScreen_[1]; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void LoadInterstitial();
    void LoadRewardedAd();
    engine::Routine DelayedReload(float delay, int which);
    void ShowNotLoadedMessage();

    // Handlers of the six events.
    void InterstitialOpened();
    void InterstitialClosed();
    void InterstitialFailed();
    void RewardEarned();
    void RewardedClosed();
    void RewardedFailed();

    std::unique_ptr<engine::Ads> ownService_;
    bool onScreen_[2] = {false, false};
    engine::Subscription<> bindings_[6];

    static inline AdsHelper* instance = nullptr;
};

}  // namespace game
