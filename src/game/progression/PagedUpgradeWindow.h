// What the hero and weapon windows share: one model on the page at a time with previous and next
// buttons, a button choosing it for the dungeon, the balance strip, and closing with the button
// sound. Each window keeps its own list and selection; this class only steps and enables.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/WindowStack.h"
#include "game/progression/BalanceTexts.h"

namespace game {

class PagedUpgradeWindow : public engine::Window {
public:
    engine::Ref<engine::Button> btnNext;
    engine::Ref<engine::Button> btnChoose;
    engine::Ref<engine::Button> btnPrev;
    BalanceTexts balances;

    void Hide();

protected:
    // Plays the button sound and moves `index` by `step` when that stays inside a list of
    // `count`; false (and no change) for a stray call past either end.
    static bool StepPage(int& index, int step, int count);
    // Previous and next follow the page's place in the list; choose only where `choosable`.
    void RefreshPagingButtons(int index, int count, bool choosable);
    // The page's panel: the upgrades of an owned model or the purchase of one not owned, the
    // other hidden.
    template <class Window, class Model, class Stats, class Lock>
    static void ShowOwnedOrLocked(Window& window, Model& model, bool owned, Stats* stats,
                                  Lock* lock) {
        if (stats != nullptr) {
            stats->Owner().SetActive(owned);
            if (owned) {
                stats->Show(window, model);
            }
        }
        if (lock != nullptr) {
            lock->Owner().SetActive(!owned);
            if (!owned) {
                lock->Show(window, model);
            }
        }
    }
};

}  // namespace game
