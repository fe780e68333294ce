/*
 * Runs the menu around two pieces of state: the one animated window in use and whether the menu is
 * being left. OpenAnimated claims curAnim, PlayReverseAnim starts the closing, and the window's
 * onClosed event reaches OnAnimatedClosed, which frees the slot for the next window. The shop, bag
 * and information windows do not take that slot. Balances and the chosen hero are read from Prefs
 * at each refresh, so the menu holds no copy of them.
 */
#include "game/menus/MainMenuController.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/services/Prefs.h"
#include "engine/services/Services.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WindowStack.h"
#include "game/inventory/InventoryHelper.h"
#include "game/inventory/InventoryWindow.h"
#include "game/level/SoundHelper.h"
#include "game/menus/DailyRewardSystem.h"
#include "game/menus/LevelSelectWindow.h"
#include "game/menus/MenuPopups.h"
#include "game/menus/SceneFlow.h"
#include "game/menus/SettingsWindow.h"
#include "game/progression/CharacterManager.h"
#include "game/progression/MoneyManager.h"
#include "game/progression/PrefsNames.h"
#include "game/progression/SavedNumbers.h"
#include "game/progression/TasksAndIndexes.h"

namespace game {

void MainMenuController::Awake() {
    instance = this;
}

// The back key handler captures a plain this, so it has to be removed before the menu goes. If the
// stack went first, its Ref is empty and there is nothing to remove.
void MainMenuController::OnDestroy() {
    if (engine::WindowStack* windows = stack.Get()) {
        windows->onBackWithNoWindow.Unsubscribe(backKey);
    }
    // Another menu may have registered itself since; its entry is left alone.
    if (instance == this) {
        instance = nullptr;
    }
}

void MainMenuController::Start() {
    UpdateMoneyAndRunesUI();
    UpdateHeroBtn();
    if (engine::WindowStack* windows = engine::WindowStack::Instance()) {
        stack = engine::Ref<engine::WindowStack>(*windows);
        backKey = windows->onBackWithNoWindow.Subscribe([this] { OnBackWithNoWindow(); });
    }
    // A window closed any other way than its own Hide (the back key) still frees the menu.
    const engine::Ref<MainMenuController> self(*this);
    for (const engine::Ref<engine::Window>& window : animatedWindows) {
        if (engine::Window* w = window.Get()) {
            // The handler is held by w's own event, so the plain pointer is used only while w is
            // raising it. The menu may go before the window does, hence the Ref for self.
            w->onClosed.Subscribe([self, w] {
                if (self) {
                    self->OnAnimatedClosed(*w);
                }
            });
        }
    }
    if (InventoryHelper* bag = InventoryHelper::Instance()) {
        if (engine::Window* window = bag->inventory.Get()) {
            window->onClosed.Subscribe(*this, [this] { UpdateMoneyAndRunesUI(); });
        }
    }
    if (DailyRewardSystem* daily = dailyReward.Get()) {
        daily->CheckDailyReward(this);
    }
}

void MainMenuController::UpdateMoneyAndRunesUI() {
    engine::Prefs& prefs = engine::Services::Prefs();
    const auto show = [&prefs](engine::Text* text, std::string_view key) {
        if (text == nullptr) {
            return;
        }
        std::string value = std::to_string(SavedNumbers::ReadCount(prefs, std::string(key)));
        // Update comes through here every frame, so a label is set only when its number has
        // changed.
        if (text->GetText() != value) {
            text->SetText(std::move(value));
        }
    };
    show(moneyText.Get(), PrefsNames::COINS_AMOUNT);
    show(runesText.Get(), PrefsNames::RUNES_AMOUNT);
}

void MainMenuController::UpdateHeroBtn() {
    CharacterManager* characters = CharacterManager::Instance();
    engine::SceneObject* button = btnHero.Get();
    if (!characters || !button) {
        return;
    }
    const std::string chosen = engine::Services::Prefs().GetString(
        std::string(PrefsNames::CURRENT_CHARACTER), std::string(PrefsNames::DEFAULT_CHARACTER));
    const CharacterModel* hero = characters->GetCharacterByName(chosen);
    // A saved name that matches no character leaves the button's images as they were.
    if (!hero) {
        return;
    }
    for (const auto& child : button->Children()) {
        if (auto* image = child->GetComponent<engine::Image>()) {
            image->sprite = hero->CharacterSprite();
        }
    }
}

void MainMenuController::Play() {
    if (leaving) {
        return;  // a second press while the loading screen comes up
    }
    // Nothing in this class clears the flag again: once set, the animated windows, the bag and the
    // exit question are refused too.
    leaving = true;
    SceneFlow::GoThroughLoading(TasksAndIndexes::TASK_GAME_SCENE,
                                TasksAndIndexes::MENU_SCENE_INDEX);
}

void MainMenuController::OpenAnimated(int index) {
    // curAnim stays set until the last window has fully closed, so a press during the folding is
    // dropped, not queued. Indexes 0 to 5 pass the range check.
    if (curAnim || leaving || index < 0 || index >= kAnimatedCount) {
        return;
    }
    engine::Window* window = animatedWindows[static_cast<size_t>(index)].Get();
    if (!window) {
        return;  // not built in this version of the menu
    }
    // Claimed before Show and Open, so AnimatedWindowBusy already answers true while they run.
    curAnim = engine::Ref<engine::Window>(*window);
    reverseAnim = false;
    SoundHelper::PlayButtonSound();
    // These two windows are handed the menu before they open. SettingsWindow::Show, given a menu,
    // only prepares its contents and leaves the opening to the call below.
    if (auto* levels = dynamic_cast<LevelSelectWindow*>(window)) {
        levels->Show(this);
    } else if (auto* settings = dynamic_cast<SettingsWindow*>(window)) {
        settings->Show(this);
    }
    window->Open();
}

// Only starts the folding; curAnim is released later by OnAnimatedClosed. reverseAnim makes
// further calls do nothing in between.
void MainMenuController::PlayReverseAnim() {
    engine::Window* window = curAnim.Get();
    if (!window || reverseAnim) {
        return;
    }
    reverseAnim = true;
    // Refreshed now as well as after closing, so a hero just chosen is on the button while the
    // window is still folding.
    UpdateHeroBtn();
    UpdateMoneyAndRunesUI();
    // The window folds away, taking no more presses, as every window of the menu does.
    window->Close();
}

void MainMenuController::OnAnimatedClosed(engine::Window& window) {
    // A report from a window that is not the current one must not free the slot, or a second
    // animated window could open over the first.
    if (curAnim.Get() != &window) {
        return;
    }
    curAnim = {};
    reverseAnim = false;
    UpdateHeroBtn();
    UpdateMoneyAndRunesUI();
}

void MainMenuController::OnShop() {
    SoundHelper::PlayButtonSound();
    if (engine::Window* window = shopWindow.Get()) {
        window->Open();
    }
}

void MainMenuController::OnBag() {
    InventoryHelper* bag = InventoryHelper::Instance();
    // The bag's button handler is not called while the bag already shows, nor once the menu is
    // being left.
    if (leaving || bag == nullptr || bag->inventoryShowed) {
        return;
    }
    SoundHelper::PlayButtonSound();
    bag->OnBtnInventoryPressed();
}

void MainMenuController::OnBtnInfo() {
    SoundHelper::PlayButtonSound();
    // An InfoWindow fills in its text before opening, so it goes through its own Show; a window of
    // another type is simply opened.
    if (auto* info = dynamic_cast<InfoWindow*>(infoWindow.Get())) {
        info->Show();
    } else if (engine::Window* window = infoWindow.Get()) {
        window->Open();
    }
}

void MainMenuController::OnBackWithNoWindow() {
    // During the folding of an animated window curAnim is still set, so a back press then does not
    // bring up the exit question.
    if (leaving || curAnim) {
        return;
    }
    if (engine::Window* window = exitWindow.Get()) {
        window->Open();
    }
}

}  // namespace game
