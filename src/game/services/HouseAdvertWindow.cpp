/*
 * Plays one advert at a time as a window. Present stores the showing and opens the page, OnShow
 * starts the clock and reports the opening, and Update counts down until EndCountdown brings the
 * close button and reports any reward. Finish reports the closing, whether the page is hidden,
 * destroyed or given another advert. While counting_ and countdownOver_ are both false, the
 * countdown is not running and has not been completed.
 */
#include "game/services/HouseAdvertWindow.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/World.h"
#include "game/localization/LanguageHelper.h"
#include "game/localization/TextPattern.h"

namespace game {

namespace {
double Now() {
    return engine::World::Current().GetClock().RealTime();
}

void Set(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* t = label.Get()) {
        t->SetText(std::move(text));
    }
}

void Show(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* o = object.Get()) {
        o->SetActive(active);
    }
}
}  // namespace

void HouseAdvertWindow::Present(std::shared_ptr<engine::HouseAds::Showing> showing) {
    // Presenting the same showing again restarts its countdown without reporting it closed.
    if (showing_ && showing_ != showing) {
        Finish();
    }
    showing_ = std::move(showing);
    counting_ = false;
    countdownOver_ = false;
    FillTexts();
    Show(closeButton, false);
    // A page that is already open gets OnShow directly, so the new advert has its own start time
    // and opening report.
    if (IsOpen()) {
        OnShow();
    } else {
        Open();
    }
}

void HouseAdvertWindow::FillTexts() {
    const LanguageHelper* texts = LanguageHelper::Instance();
    const TR_Adverts empty;
    const TR_Adverts& adverts = texts ? texts->adverts : empty;
    Set(title, adverts.title);
    if (!adverts.tips.empty()) {
        // With 8 tips, index 7 is followed by 0. The remainder is taken again here because the
        // catalogue may have fewer tips than at the last showing.
        const int index = nextTip_ % static_cast<int>(adverts.tips.size());
        Set(tip, adverts.tips[index]);
        if (engine::Image* image = picture.Get()) {
            image->sprite = kPictures[index % kPictures.size()];
        }
        nextTip_ = (index + 1) % static_cast<int>(adverts.tips.size());
    }
    const bool rewarded = showing_ && showing_->Kind() == engine::AdKind::Rewarded;
    Set(reward, rewarded ? adverts.reward_pending : std::string());
    // No countdown value is -1, so the next ShowTime is sure to write the label.
    shownSeconds_ = -1;
}

void HouseAdvertWindow::OnShow() {
    if (!showing_) {
        // Opened by something other than an advert: there is nothing to count down for.
        Close();
        return;
    }
    shownAt_ = Now();
    counting_ = true;
    ShowTime();
    showing_->Opened();
}

float HouseAdvertWindow::Remaining() const {
    if (!counting_) {
        return countdownOver_ ? 0 : kCountdownSeconds;
    }
    const double left = kCountdownSeconds - (Now() - shownAt_);
    return left > 0 ? static_cast<float>(left) : 0;
}

void HouseAdvertWindow::Update() {
    if (!IsOpen() || !counting_) {
        return;
    }
    const float left = Remaining();
    if (left <= 0) {
        EndCountdown();
        return;
    }
    ShowTime();
    // The label changes when the next whole second is reached.
    const float toNextSecond = left - std::floor(left);
    // With 3.4 seconds left the label reads 4 and changes in 0.4 seconds, so that is the step
    // asked for. At exactly 4.0 the fraction is 0, and a full second is used instead.
    engine::World::Current().StepWithin(toNextSecond > 0 ? toNextSecond : 1.0f);
}

void HouseAdvertWindow::ShowTime() {
    // Rounding up shows 5 for 4.2 seconds left and keeps 1 on screen until the time is up.
    const int seconds = static_cast<int>(std::ceil(Remaining()));
    if (seconds == shownSeconds_) {
        return;
    }
    shownSeconds_ = seconds;
    const LanguageHelper* texts = LanguageHelper::Instance();
    Set(countdown, texts ? FormatPattern(texts->adverts.countdown, std::to_string(seconds))
                         : std::to_string(seconds));
}

void HouseAdvertWindow::EndCountdown() {
    // The flags change before Earned is called, so code reacting to the reward already sees the
    // countdown as over.
    counting_ = false;
    countdownOver_ = true;
    const LanguageHelper* texts = LanguageHelper::Instance();
    Set(countdown, texts ? texts->adverts.can_close : std::string());
    Show(closeButton, true);
    if (showing_ && showing_->Kind() == engine::AdKind::Rewarded) {
        Set(reward, texts ? texts->adverts.reward_earned : std::string());
        showing_->Earned();
    }
}

void HouseAdvertWindow::OnBack() {
    // The player may always leave; before the countdown ends, a rewarded advert gives nothing.
    Close();
}

void HouseAdvertWindow::OnHide() {
    counting_ = false;
    Finish();
}

void HouseAdvertWindow::Awake() {
    instance = this;
}

void HouseAdvertWindow::OnDestroy() {
    // Covers a page destroyed with its advert still up; after a normal hide there is nothing left
    // to report.
    Finish();
    if (instance == this) {
        instance = nullptr;
    }
}

void HouseAdvertWindow::Finish() {
    // showing_ is emptied before Closed runs, so each showing is reported closed once, even if the
    // reaction presents another advert.
    if (auto showing = std::exchange(showing_, nullptr)) {
        showing->Closed();
    }
}

}  // namespace game
