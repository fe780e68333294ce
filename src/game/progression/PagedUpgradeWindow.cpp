/*
 * Moves a page index within a list and matches the buttons to it. StepPage doesn't touch the
 * buttons, so RefreshPagingButtons has to be called after a successful step.
 */
#include "game/progression/PagedUpgradeWindow.h"

#include "game/level/SoundHelper.h"

namespace game {

namespace {
void SetInteractable(const engine::Ref<engine::Button>& button, bool on) {
    if (engine::Button* b = button.Get()) {
        b->interactable = on;
    }
}
}  // namespace

void PagedUpgradeWindow::Hide() {
    SoundHelper::PlayButtonSound();
    Close();
}

bool PagedUpgradeWindow::StepPage(int& index, int step, int count) {
    SoundHelper::PlayButtonSound();
    const int next = index + step;
    if (next < 0 || next >= count) {
        return false;  // the buttons keep the index inside; a stray call changes nothing
    }
    index = next;
    return true;
}

void PagedUpgradeWindow::RefreshPagingButtons(int index, int count, bool choosable) {
    SetInteractable(btnPrev, index > 0);
    // With three pages, index 1 enables both buttons and index 2 only the previous one.
    SetInteractable(btnNext, index < count - 1);
    SetInteractable(btnChoose, choosable);
}

}  // namespace game
