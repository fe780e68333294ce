// The pause window and the floor's bars.
#include "game/level/PauseWindow.h"

#include "engine/core/World.h"
#include "game/inventory/InventoryHelper.h"
#include "game/level/EndPanels.h"
#include "game/level/GameTexts.h"
#include "game/level/LevelManager.h"
#include "game/level/MessageWindow.h"
#include "game/level/SoundHelper.h"
#include "game/menus/SettingsWindow.h"
#include "game/progression/TasksAndIndexes.h"
#include "game/services/AdsHelper.h"

namespace game {

// A second call while the window is up or on its way does nothing. The board is locked before the
// window opens; Hide asks GamePanels to release it again.
void PauseWindowController::Show() {
    if (IsOpen() || IsPending()) {
        return;
    }
    LockGameScreen(true);
    Open();
}

// Reached from the back key through OnBack as well as by a direct call. The sound plays even when
// the call is then ignored because the window is closed or still pending. Game time returns to 1
// at once, while the board waits for UnlockLater, so for a moment the game runs with the board
// still locked.
void PauseWindowController::Hide() {
    SoundHelper::PlayButtonSound();
    if (!IsOpen() || IsPending()) {
        return;
    }
    if (auto* inventory = InventoryHelper::Instance()) {
        inventory->SetUnlockDelay(0.2f);
    }
    Close();
    engine::World::Current().GetClock().SetTimeScale(1);
    if (auto* panels = GamePanels::Instance()) {
        panels->UnlockLater();
    }
}

void PauseWindowController::OnBtnHome() {
    SoundHelper::PlayButtonSound();
    auto* level = LevelManager::Instance();
    if (!level) {
        return;
    }
    // Leaving is asked about in the tutorial alone. On other floors, or with no message window at
    // hand, the floor is left at once.
    MessageWindow* ask = MessageWindow::Instance();
    if (!level->isTutorial || !ask) {
        level->LeaveFloor(TasksAndIndexes::TASK_MAIN_MENU);
        return;
    }
    if (ask->IsOpen()) {
        return;  // already asking
    }
    // Leaving the tutorial drops what it gave; it starts again at the next start. Asked first,
    // over the pause window, which stays up if the player stays.
    MessageWindow::Request request;
    request.title = texts::Label("pause");
    request.body = texts::Label("tutorial_leave");
    // The confirm action runs after the question has closed, so it looks the level up again
    // instead of holding the pointer from above. The second choice has an empty action: it closes
    // the question and does nothing more.
    request.buttons = {{texts::Button("btn_confirm"),
                        [] {
                            if (auto* l = LevelManager::Instance()) {
                                l->LeaveFloor(TasksAndIndexes::TASK_MAIN_MENU);
                            }
                        }},
                       {texts::Button("btn_back"), {}}};
    // The pause window is still up behind the question, so closing the question must not release
    // the board.
    request.keepLocked = true;
    ask->Show(std::move(request));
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
    // The stack is kept so that OnDestroy can take the handler off the same one. The handler holds
    // a pointer to this object and must not outlive it.
    if (engine::WindowStack* s = engine::WindowStack::Instance()) {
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
    // A new request replaces a waiting one, so the delay counts from the last call: calls at 0 and
    // 0.1 seconds give one release at 0.3. Zero means that nothing is waiting.
    if (pendingUnlock != 0) {
        StopRoutine(pendingUnlock);
    }
    pendingUnlock = InvokeRealtime(
        [this] {
            // Cleared first, so a later call does not try to stop a routine that has already run.
            // If the test below fails, nothing here tries again until the next UnlockLater call.
            pendingUnlock = 0;
            const engine::WindowStack* s = stack.Get();
            auto* level = LevelManager::Instance();
            if ((s && (s->Paused() || s->HasPending())) || !level ||
                level->GetState() != LevelManager::State::Playing) {
                return;
            }
            LockGameScreen(false);
        },
        0.2f);
}

}  // namespace game
