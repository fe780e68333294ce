/*
 * Runs the advert cycle: Start picks a service and loads one advert of each kind, a show request
 * puts one on screen, and its closing or a failed load leads to the next load. The service's
 * notifications pass through the public events to the private handlers, so other code can listen
 * to the same events. A caller's callback waits in a member until the advert opens or the reward
 * is earned. The onScreen_ flags hold back further showings until the closing is reported.
 */
#include "game/services/AdsHelper.h"

#include <utility>

#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "engine/services/Services.h"
#include "game/localization/LanguageHelper.h"
#include "game/services/AdsValues.h"

namespace game {

namespace {
// Both settings are shared by every helper and take effect in Start, so a later change does not
// reach a helper that has already started. The service is not owned here and must outlive the
// helpers that use it.
AdsHelper::Mode mode = AdsHelper::Mode::House;
engine::Ads* defaultService = nullptr;

// These values are also the indexes into onScreen_.
constexpr int kInterstitial = 0;
constexpr int kRewarded = 1;

// Success is the only result ever passed on; a caller learns of failure by not being called.
void Call(const std::function<void(bool)>& callback) {
    if (callback) {
        callback(true);
    }
}
}  // namespace

void AdsHelper::SetMode(Mode chosen) {
    mode = chosen;
}

AdsHelper::Mode AdsHelper::CurrentMode() {
    return mode;
}

void AdsHelper::SetDefaultService(engine::Ads* service) {
    defaultService = service;
}

// A second helper does not replace the first.
void AdsHelper::Awake() {
    if (!instance) {
        instance = this;
    }
}

void AdsHelper::OnDestroy() {
    // Ends any reload still waiting, which would otherwise load through a destroyed helper.
    StopAllRoutines();
    if (instance == this) {
        instance = nullptr;
    }
}

// The order of choice is the service set on the helper, then the default one, then one made here.
// Only the last is owned: ownService_ keeps it alive while `service` points to it.
void AdsHelper::Start() {
    if (!service) {
        service = defaultService;
    }
    if (!service) {
        engine::HouseAds::Settings settings;
        settings.failEveryLoad = mode == Mode::Fail;
        ownService_ = std::make_unique<engine::HouseAds>(housePresenter, settings);
        service = ownService_.get();
    }
    interstitialId = testAd ? AdsValues::INTERSTITIAL_TEST_ID : AdsValues::INTERSTITIAL_ID;
    rewardedId = testAd ? AdsValues::REWARDED_TEST_ID : AdsValues::REWARDED_ID;

    // The handlers are bound before the first loads, so a failure reported during Load already
    // finds its handler and is retried.
    bindings_[0] = engine::Subscription<>(OnInterAdOpeningEvent, [this] { InterstitialOpened(); });
    bindings_[1] = engine::Subscription<>(OnInterAdClosedEvent, [this] { InterstitialClosed(); });
    bindings_[2] =
        engine::Subscription<>(OnInterAdFailedToLoadEvent, [this] { InterstitialFailed(); });
    bindings_[3] = engine::Subscription<>(OnRewardedAdShowedEvent, [this] { RewardEarned(); });
    bindings_[4] = engine::Subscription<>(OnRewardedAdClosedEvent, [this] { RewardedClosed(); });
    bindings_[5] =
        engine::Subscription<>(OnRewardedAdFailedToLoadEvent, [this] { RewardedFailed(); });

    LoadInterstitial();
    LoadRewardedAd();
}

void AdsHelper::Update() {
    if (service) {
        engine::World& world = engine::World::Current();
        const double now = world.GetClock().RealTime();
        service->Update(now);
        // Asks the world to step again by the time the service next has something due.
        world.StepWithin(service->SecondsUntilDue(now));
    }
}

void AdsHelper::LoadInterstitial() {
    // The notifications reach this helper only while it lives.
    engine::Ref<AdsHelper> self(this);
    engine::AdCallbacks callbacks;
    callbacks.failedToLoad = [self] {
        if (self)
            self->OnInterAdFailedToLoadEvent.Invoke();
    };
    callbacks.opened = [self] {
        if (self)
            self->OnInterAdOpeningEvent.Invoke();
    };
    callbacks.closed = [self] {
        if (self)
            self->OnInterAdClosedEvent.Invoke();
    };
    service->Load(engine::AdKind::Interstitial, interstitialId, std::move(callbacks));
}

// Unlike the interstitial, this sets `earned` and not `opened`: opening a rewarded advert grants
// nothing.
void AdsHelper::LoadRewardedAd() {
    engine::Ref<AdsHelper> self(this);
    engine::AdCallbacks callbacks;
    callbacks.failedToLoad = [self] {
        if (self)
            self->OnRewardedAdFailedToLoadEvent.Invoke();
    };
    callbacks.earned = [self] {
        if (self)
            self->OnRewardedAdShowedEvent.Invoke();
    };
    callbacks.closed = [self] {
        if (self)
            self->OnRewardedAdClosedEvent.Invoke();
    };
    service->Load(engine::AdKind::Rewarded, rewardedId, std::move(callbacks));
}

// Waits in real time, so a paused game does not hold up the retry. If the new load fails too, its
// handler starts another wait, so tries go on every 3 seconds until one succeeds.
engine::Routine AdsHelper::DelayedReload(float delay, int which) {
    co_await engine::WaitRealtime(delay);
    if (which == kInterstitial) {
        LoadInterstitial();
    } else {
        LoadRewardedAd();
    }
}

void AdsHelper::InterstitialOpened() {
    // Called once per showing: the caller's action (a floor load) must not run twice.
    Call(std::exchange(OnInterstitialShowSuccess, nullptr));
}

void AdsHelper::InterstitialClosed() {
    onScreen_[kInterstitial] = false;
    LoadInterstitial();
}

void AdsHelper::InterstitialFailed() {
    StartRoutine(DelayedReload(kReloadDelay, kInterstitial));
}

void AdsHelper::RewardEarned() {
    // The member is emptied before the callback runs, so a repeated notification grants no second
    // reward.
    Call(std::exchange(OnRewardedShowSuccess, nullptr));
}

void AdsHelper::RewardedClosed() {
    onScreen_[kRewarded] = false;
    LoadRewardedAd();
}

void AdsHelper::RewardedFailed() {
    StartRoutine(DelayedReload(kReloadDelay, kRewarded));
}

void AdsHelper::ShowNotLoadedMessage() {
    const LanguageHelper* texts = LanguageHelper::Instance();
    // Borrows the shop's purchase failure text; without a catalogue the message is empty.
    const std::string text = texts ? texts->flMessages.shop_purchase_fail : std::string();
    if (showFloatingMessage) {
        showFloatingMessage(text);
    } else {
        engine::Services::Log().Info("Floating message: " + text);
    }
}

void AdsHelper::ShowInterstitial(std::function<void(bool)> onShowSuccess) {
    if (!service || AdvertOnScreen()) {
        return;
    }
    if (!service->IsLoaded(engine::AdKind::Interstitial)) {
        ShowNotLoadedMessage();
        return;
    }
    // The callback and the flag are set before Show, so a service that reports the opening from
    // inside Show finds them ready.
    OnInterstitialShowSuccess = std::move(onShowSuccess);
    onScreen_[kInterstitial] = true;
    service->Show(engine::AdKind::Interstitial);
}

void AdsHelper::ShowRewardedAd(std::function<void(bool)> onShowSuccess) {
    if (!service || AdvertOnScreen()) {
        return;
    }
    if (!service->IsLoaded(engine::AdKind::Rewarded)) {
        // The callback moves along with the request. If no interstitial is loaded either, the
        // player gets one message, from that call.
        ShowInterstitial(std::move(onShowSuccess));
        return;
    }
    // Replaces any callback left by an advert that was closed before its reward was earned.
    OnRewardedShowSuccess = std::move(onShowSuccess);
    onScreen_[kRewarded] = true;
    service->Show(engine::AdKind::Rewarded);
}

void AdsHelper::NextLevelPressed(std::function<void()> loadNextFloor) {
    ++nextLevelPressed;
    if (nextLevelPressed < kPressesPerInterstitial) {
        if (loadNextFloor) {
            loadNextFloor();
        }
        return;
    }
    // Presses 1 to 3 load the floor directly; the fourth resets the count before the advert is
    // requested, whatever comes of the request.
    nextLevelPressed = 0;
    ShowInterstitial([load = std::move(loadNextFloor)](bool) {
        if (load) {
            load();
        }
    });
}

}  // namespace game
