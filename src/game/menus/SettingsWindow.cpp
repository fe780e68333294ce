/*
 * Shows and changes the settings, which live in Prefs and not in the window. The same window
 * serves the menu and the floor: the menu passed to Show, or null, decides the rows, the panel
 * height, the music track and the way Hide closes. A toggle writes the preference first and the
 * matching Refresh method reads it back, so picture and music follow what is stored.
 */
#include "game/menus/SettingsWindow.h"

#include "engine/core/SceneObject.h"
#include "engine/services/Device.h"
#include "engine/services/Prefs.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Game.h"
#include "game/level/FloatingMessageController.h"
#include "game/level/SoundHelper.h"
#include "game/localization/LanguageHelper.h"
#include "game/menus/Links.h"
#include "game/menus/MainMenuController.h"
#include "game/progression/FloatingNotice.h"
#include "game/progression/PrefsNames.h"

namespace game {

namespace {
// A key not yet stored reads as 1, so sound and music start switched on; a value other than 1
// counts as off.
bool Setting(std::string_view key) {
    return engine::Services::Prefs().GetInt(std::string(key), 1) == 1;
}
// The first toggle of a key not yet stored reads 1 and writes 0; the next writes 1 again.
void Toggle(std::string_view key) {
    engine::Services::Prefs().SetInt(std::string(key), Setting(key) ? 0 : 1);
}
}  // namespace

bool SettingsWindow::SoundOn() {
    return Setting(PrefsNames::SETTINGS_SOUND);
}
bool SettingsWindow::MusicOn() {
    return Setting(PrefsNames::SETTINGS_MUSIC);
}

void SettingsWindow::Show(MainMenuController* menu) {
    // Set before the refreshes, because RefreshMusic picks the menu or the game track by it.
    menuController = menu;
    RefreshSound();
    RefreshMusic();
    RefreshLanguage();
    if (engine::SceneObject* rows = menuRows.Get()) {
        rows->SetActive(menu != nullptr);
    }
    if (engine::RectTransform* p = panel.Get()) {
        p->sizeDelta.y = menu ? menuPanelHeight : gamePanelHeight;
    }
    if (!menu) {
        Open();  // the menu opens its own windows
    }
}

void SettingsWindow::Hide() {
    SoundHelper::PlayButtonSound();
    // The kept menu is used only while it is still the registered one; MainMenuController clears
    // its instance when destroyed, so a menu that has gone is not called. Closing through the menu
    // also lets it refresh its hero and balances.
    if (menuController && MainMenuController::Instance() == menuController) {
        menuController->PlayReverseAnim();
    } else {
        Close();
    }
}

void SettingsWindow::RefreshSound() {
    if (engine::Image* image = soundImg.Get()) {
        image->sprite = SoundOn() ? soundOn : soundOff;
    }
}

// Applies the setting as well as showing it: Show calls this too, so opening the window starts or
// stops the music to match the preference.
void SettingsWindow::RefreshMusic() {
    const bool on = MusicOn();
    if (on) {
        menuController ? SoundHelper::PlayMenuMusic() : SoundHelper::PlayGameMusic();
    } else {
        menuController ? SoundHelper::StopMenuMusic() : SoundHelper::StopGameMusic();
    }
    if (engine::SceneObject* cross = musicCross.Get()) {
        cross->SetActive(!on);
    }
}

// The click plays before the change: switching sounds off still clicks, switching them on is
// silent.
void SettingsWindow::OnBtnSound() {
    SoundHelper::PlayButtonSound();
    Toggle(PrefsNames::SETTINGS_SOUND);
    RefreshSound();
}

void SettingsWindow::OnBtnMusic() {
    SoundHelper::PlayButtonSound();
    Toggle(PrefsNames::SETTINGS_MUSIC);
    RefreshMusic();
}

// The button of the language in use cannot be pressed. This reads PREF_LNG, while OnBtnLanguage
// writes SETTINGS_LANGUAGE, so a choice does not by itself change the buttons.
void SettingsWindow::RefreshLanguage() {
    const std::string code = engine::Services::Prefs().GetString(std::string(PrefsNames::PREF_LNG));
    if (engine::Button* en = btnEnglish.Get()) {
        en->interactable = code != LanguageHelper::kEnglish;
    }
    if (engine::Button* ru = btnRussian.Get()) {
        ru->interactable = code != LanguageHelper::kRussian;
    }
}

void SettingsWindow::OnBtnLanguage(const std::string& language) {
    SoundHelper::PlayButtonSound();
    // Stored before the restart is requested, so the choice is already saved when the game begins
    // again.
    engine::Services::Prefs().SetString(std::string(PrefsNames::SETTINGS_LANGUAGE), language);
    if (engine::Services::Device().LanguageOverridden()) {
        return;  // this run keeps the language it was started with; the next one follows
    }
    RequestRestart();
}

// Nothing is reset here; that is left to the window that asks.
void SettingsWindow::OnBtnStartOver() {
    SoundHelper::PlayButtonSound();
    if (engine::Window* ask = startOverWindow.Get()) {
        ask->Open();
    }
}

void SettingsWindow::OpenLink(std::string_view address) {
    SoundHelper::PlayButtonSound();
    // Ends here when the page opened, or when there is no catalogue to take the failure text from.
    if (Links::Open(address) || !LanguageHelper::Instance()) {
        return;
    }
    const std::string& text = LanguageHelper::Instance()->flMessages.link_open_fail;
    // The shared notice is preferred and the floor's floating messages are the fallback; with
    // neither present the failure is not shown.
    if (FloatingNotice::Shared()) {
        FloatingNotice::ShowShared(text);
    } else if (auto* messages = FloatingMessageController::Instance()) {
        messages->ShowFloatingMessage(text);
    }
}

// Opens the store page without a reward; the coins for rating are given in
// RateUsWindow::OnBtnRate.
void SettingsWindow::OnBtnRateUs() {
    OpenLink(Links::URL_GOOGLE_PLAY);
}
void SettingsWindow::OnBtnPolicy() {
    OpenLink(Links::URL_POLICY);
}
void SettingsWindow::OnBtnInst() {
    OpenLink(Links::URL_INST);
}
void SettingsWindow::OnBtnVK() {
    OpenLink(Links::URL_VK);
}
void SettingsWindow::OnBtnYT() {
    OpenLink(Links::URL_YT);
}
void SettingsWindow::OnBtnDiscord() {
    OpenLink(Links::URL_DISCORD);
}

}  // namespace game
