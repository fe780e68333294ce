/*
 * Shows a line and hides it after a delay; a new line cancels the running countdown, so an old one
 * cannot close it early.
 */
#include "game/level/SpeechBubble.h"

#include "engine/core/SceneObject.h"

namespace game {

void SpeechBubble::Say(const std::string& line) {
    if (text) {
        text->SetText(line);
    }
    Owner().SetActive(true);
    Show();
}

void SpeechBubble::Show() {
    if (hiding) {
        StopRoutine(hiding);
    }
    hiding = StartRoutine(HideLater());
}

void SpeechBubble::OnPress() {
    if (hiding) {
        StopRoutine(hiding);
        hiding = 0;
    }
    Owner().SetActive(false);
}

engine::Routine SpeechBubble::HideLater() {
    co_await engine::Wait(kShownFor);
    // Cleared so a later Show does not stop a finished routine.
    hiding = 0;
    Owner().SetActive(false);
}

}  // namespace game
