/*
 * Shows the rating prompt and carries out its three answers. ShowRateUs marks the run as asked and
 * keeps the reward system, through which the buttons show notices and refresh the menu's money.
 * Rating and refusing both store the never-ask mark, while asking later just closes the window.
 */
#include "game/menus/RateUsWindow.h"

#include <string>

#include "engine/services/Prefs.h"
#include "engine/services/Services.h"
#include "game/level/SoundHelper.h"
#include "game/localization/LanguageHelper.h"
#include "game/menus/DailyRewardSystem.h"
#include "game/menus/Links.h"
#include "game/progression/MoneyManager.h"
#include "game/progression/PrefsNames.h"
#include "game/services/AnalyticsEvents.h"

namespace game {

namespace {
void NeverAskAgain() {
    engine::Services::Prefs().SetInt(std::string(PrefsNames::RATE_NEVER_ASK), 1);
}
}  // namespace

void RateUsWindow::ShowRateUs(DailyRewardSystem* rewardSystem) {
    if (askedThisRun || IsOpen() || IsPending()) {
        return;
    }
    // Marked on showing, not on an answer, so closing the prompt by any route still counts as
    // asked.
    askedThisRun = true;
    system = rewardSystem;
    Open();
}

void RateUsWindow::OnBtnRate() {
    SoundHelper::PlayButtonSound();
    if (!IsOpen()) {
        return;  // the reward is given once, whatever the taps
    }
    AnalyticsEvents::RateWindowClicked();
    Links::Open(Links::URL_GOOGLE_PLAY);
    if (system && LanguageHelper::Instance()) {
        system->ShowNotice(LanguageHelper::Instance()->flMessages.rate_us);
    }
    NeverAskAgain();
    if (MoneyManager* money = MoneyManager::Instance()) {
        money->ChangeCoins(kRateReward);
    }
    // Comes after ChangeCoins, so the menu reads the balance with the reward already in it.
    if (system) {
        system->RefreshMenuMoney();
    }
    Close();
}

void RateUsWindow::OnBtnLater() {
    SoundHelper::PlayButtonSound();
    Close();
}

void RateUsWindow::OnBtnNever() {
    SoundHelper::PlayButtonSound();
    if (system && LanguageHelper::Instance()) {
        system->ShowNotice(LanguageHelper::Instance()->flMessages.rate_us_never);
    }
    NeverAskAgain();
    Close();
}

}  // namespace game
