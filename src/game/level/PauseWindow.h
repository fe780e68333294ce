// The pause window of the floor (resume, home, replay, settings) and the floor's keeper of the
// bars and panels: the back key with no window open pauses, and a board locked by a panel is
// released a moment after the panel goes.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/WindowStack.h"

namespace game {

class SettingsWindow;

class PauseWindowController : public engine::Window {
public:
    engine::Ref<SettingsWindow> settingsPanel;

    void Show();
    void Hide();
    void OnBtnHome();
    void OnBtnReplay();
    void OnBtnSettings();

protected:
    void OnBack() override { Hide(); }
};

class GamePanels : public engine::Component {
public:
    static GamePanels* Instance() { return instance; }

    engine::Ref<PauseWindowController> pauseContainer;
    engine::Ref<engine::Window> diaryContainer;

    void OnBtnPause();
    void OnBtnDiary();
    void OnBtnInventory();
    // Releases the board and the spells 0.2 real seconds from now, unless a window that stops
    // the game is up again by then or the floor is over.
    void UnlockLater();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::WindowStack> stack;
    engine::EventToken backToken = 0;
    engine::RoutineId pendingUnlock = 0;
    static inline GamePanels* instance = nullptr;
};

}  // namespace game
