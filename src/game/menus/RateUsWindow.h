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
    void OnBtnRate();
    void OnBtnLater();
    void OnBtnNever();

private:
    DailyRewardSystem* system = nullptr;
};

}  // namespace game
