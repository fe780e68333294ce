// The pause window and the floor's bars.
#include "game/level/PauseWindow.h"

#include "engine/core/World.h"
#include "game/inventory/InventoryHelper.h"
#include "game/level/EndPanels.h"
#include "game/level/LevelManager.h"
#include "game/level/SoundHelper.h"
#include "game/menus/SettingsWindow.h"
#include "game/progression/TasksAndIndexes.h"
#include "game/services/AdsHelper.h"

namespace game {

void PauseWindowController::Show() {
    // Leaving here before the lock means a repeated press neither locks the game screen again nor
    // opens the window a second time.
    if (IsOpen() || IsPending()) {
        return;
    }
    LockGameScreen(true);
    Open();
}

// The back key ends up here as well, through OnBack. The click sounds before the checks, so a
// press is heard even when the window is closed or pending and nothing else happens.
void PauseWindowController::Hide() {
    SoundHelper::PlayButtonSound();
    if (!IsOpen() || IsPending()) {
        return;
    }
    if (auto* inventory = InventoryHelper::Instance()) {
        inventory->SetUnlockDelay(0.2f);
    }
    Close();
    // The time scale is set to 1 outright, not to a remembered value, so a different speed from
    // before the pause does not come back.
    engine::World::Current().GetClock().SetTimeScale(1);
    if (auto* panels = GamePanels::Instance()) {
        panels->UnlockLater();
    }
}

// Home and replay share one route, LeaveFloor, and differ only in the task handed over. Neither
// closes the window here.
void PauseWindowController::OnBtnHome() {
    SoundHelper::PlayButtonSound();
    if (auto* level = LevelManager::Instance()) {
        level->LeaveFloor(TasksAndIndexes::TASK_MAIN_MENU);
    }
}

void PauseWindowController::OnBtnReplay() {
    SoundHelper::PlayButtonSound();
    if (auto* level = LevelManager::Instance()) {
        level->LeaveFloor(TasksAndIndexes::TASK_GAME_SCENE);
    }
}

void PauseWindowController::OnBtnSettings() {
    SoundHelper::PlayButtonSound();
    if (settingsPanel) {
        settingsPanel->Show();
    }
}

void GamePanels::Awake() {
    if (!instance) {
        instance = this;
    }
}

void GamePanels::Start() {
    if (engine::WindowStack* s = engine::WindowStack::Instance()) {
        // Kept as a reference so that OnDestroy can tell whether the stack still exists before it
        // unsubscribes with the token.
        stack = *s;
        backToken = s->onBackWithNoWindow.Subscribe([this] { OnBtnPause(); });
    }
}

void GamePanels::OnDestroy() {
    if (engine::WindowStack* s = stack.Get()) {
        s->onBackWithNoWindow.Unsubscribe(backToken);
    }
    if (instance == this) {
        instance = nullptr;
    }
}

void GamePanels::OnBtnPause() {
    // The back key with no window open lands here too, so the state check guards both ways in.
    auto* level = LevelManager::Instance();
    // Only a floor in play pauses; its end has panels of its own.
    if (!level || level->GetState() != LevelManager::State::Playing || !pauseContainer) {
        return;
    }
    SoundHelper::PlayButtonSound();
    pauseContainer->Show();
}

void GamePanels::OnBtnDiary() {
    auto* level = LevelManager::Instance();
    if (!level || level->GetState() != LevelManager::State::Playing || !diaryContainer ||
        diaryContainer->IsOpen() || diaryContainer->IsPending()) {
        return;
    }
    SoundHelper::PlayButtonSound();
    diaryContainer->Open();
}

void GamePanels::OnBtnInventory() {
    if (auto* inventory = InventoryHelper::Instance()) {
        inventory->OnBtnInventoryPressed();
    }
}

void GamePanels::UnlockLater() {
    // A second call within the delay replaces the first: calls at 0 s and 0.1 s give one release,
    // at 0.3 s.
    if (pendingUnlock != 0) {
        StopRoutine(pendingUnlock);
    }
    pendingUnlock = InvokeRealtime(
        [this] {
            // Cleared first, so a later UnlockLater does not try to stop a routine that has
            // already run.
            pendingUnlock = 0;
            const engine::WindowStack* s = stack.Get();
            auto* level = LevelManager::Instance();
            // These are tested when the delay ends, not when it starts, so a window opened in
            // between keeps the board locked.
            if ((s && (s->Paused() || s->HasPending())) || !level ||
                level->GetState() != LevelManager::State::Playing) {
                return;
            }
            LockGameScreen(false);
        },
        0.2f);
}

}  // namespace game
