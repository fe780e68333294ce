/*
 * Handles the presses in the information, exit and start-over windows. Links pressed in the
 * information text pass from InfoTextPress to the window and on to Links::Open, which decides
 * whether the address may open. The two confirming buttons each guard against a second press,
 * since quitting and restarting do not happen at once.
 */
#include "game/menus/MenuPopups.h"

#include <string>

#include "engine/services/Device.h"
#include "engine/services/Prefs.h"
#include "engine/services/Services.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"
#include "game/Game.h"
#include "game/level/SoundHelper.h"
#include "game/localization/LanguageHelper.h"
#include "game/localization/TextPattern.h"
#include "game/menus/Links.h"

namespace game {

void InfoWindow::Show() {
    const LanguageHelper* texts = LanguageHelper::Instance();
    // Without a label or a catalogue the window still opens, with whatever text it already holds.
    if (engine::Text* text = textContainer.Get(); text && texts) {
        text->SetText(FormatPattern(texts->labels.info, engine::Services::Device().VersionText()));
    }
    Open();
}

void InfoWindow::Hide() {
    SoundHelper::PlayButtonSound();
    Close();
}

void InfoWindow::OnTextPressed(engine::Vec2 canvasPoint) {
    const engine::Text* text = textContainer.Get();
    if (!text) {
        return;
    }
    const std::string link = text->FindLinkAt(canvasPoint);
    if (!link.empty()) {
        Links::Open(link);
    }
}

void InfoTextPress::OnPointerClick(const engine::PointerEvent& e) {
    if (InfoWindow* w = window.Get()) {
        w->OnTextPressed(e.position);
    }
}

void ExitWindow::OnBtnBack() {
    SoundHelper::PlayButtonSound();
    Close();
}

void ExitWindow::OnBtnConfirm() {
    // The routine's id is never reset, so after the first press this button does nothing more.
    if (quitting_ != 0) {
        return;
    }
    SoundHelper::PlayButtonSound();
    // The lambda object is destroyed at the end of this statement while its routine is still
    // waiting, so it captures nothing; a captured value would be read after it had gone.
    quitting_ = StartRoutine([]() -> engine::Routine {
        co_await engine::WaitRealtime(kClickSeconds);
        engine::Services::Device().Quit();
    }());
}

void StartOverWindow::OnBtnBack() {
    SoundHelper::PlayButtonSound();
    Close();
}

void StartOverWindow::OnBtnConfirm() {
    if (engine::Services::Device().QuitRequested()) {
        return;  // a second press while the game begins again: the store is set aside once
    }
    SoundHelper::PlayButtonSound();
    if (engine::Services::Prefs().StartOver()) {
        RequestRestart();
    } else {
        Close();  // the store could not be set aside: the progress stays as it is
    }
}

}  // namespace game
