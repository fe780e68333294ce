// The rating prompt: rate the game (100 coins), ask later, or never again.
#pragma once

#include "engine/ui/WindowStack.h"

namespace game {

class DailyRewardSystem;

class RateUsWindow : public engine::Window {
public:
    // Coins given for rating.
    static constexpr int kRateReward = 100;

    void ShowRateUs(DailyRewardSystem* rewardSystem);
    // A run of the game asks at most once, whatever its menu visits and however the saved flag
    // fares; a new run (the loading screen's first start) may ask again.
    static bool AskedThisRun() { return askedThisRun; }
    static void NewRun() { askedThisRun = false; }
    void OnBtnRate();
    void OnBtnLater();
    void OnBtnNever();

private:
    DailyRewardSystem* system = nullptr;
    static inline bool askedThisRun = false;
};

}  // namespace game
