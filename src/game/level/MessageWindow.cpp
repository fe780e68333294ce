/*
 * Shows one request at a time and queues the rest. Show opens a request at once or puts it in
 * `waiting`; Open fills the widgets and locks the game; Press closes the window, releases the
 * lock, runs the choice's action and then opens the next request. `current` stays filled after
 * closing, so `open` alone tells whether a window is up.
 */
#include "game/level/MessageWindow.h"

#include "engine/core/World.h"
#include "engine/ui/Input.h"
#include "game/board/TileController.h"
#include "game/level/PlayerController.h"
#include "game/level/SoundHelper.h"
#include "game/spells/SpellHelper.h"

namespace game {

void MessageWindow::Awake() {
    instance = this;
    backKey = engine::Subscription<>(engine::Input::OnBackKey, [this] {
        // A locked window, or one with several choices, ignores the back key.
        if (open && current.buttons.size() == 1 && !current.keepLocked) {
            Press(0);
        }
    });
    for (size_t i = 0; i < kButtons; ++i) {
        if (buttons[i]) {
            buttons[i]->onClick.Subscribe([this, i] { Press(i); });
        }
    }
    if (panel) {
        panel->SetActive(false);
    }
    engine::SceneObject& entry = Owner().CreateChild("StackEntry");
    auto& window = entry.AddComponent<engine::Window>();
    window.closeOnBack = false;
    window.appearSeconds = 0;
    entry.SetActive(false);
    stackEntry = window;
}

void MessageWindow::OnDestroy() {
    backKey.Reset();
    if (instance == this) {
        instance = nullptr;
    }
}

const std::string& MessageWindow::Title() const {
    return current.title;
}

const std::string& MessageWindow::Body() const {
    return current.body;
}

// Sets time, board and spells together, and does not count calls: one release undoes any number of
// locks.
void MessageWindow::Lock(bool isLock) {
    engine::World::Current().GetClock().SetTimeScale(isLock ? 0.0f : 1.0f);
    if (auto* board = TileController::Instance()) {
        board->LockTiles(isLock);
    }
    if (auto* spells = SpellHelper::Instance()) {
        spells->BlockAllSpells(isLock);
    }
}

void MessageWindow::Show(Request request) {
    if (open) {
        waiting.push_back(std::move(request));
        return;
    }
    Open(std::move(request));
}

void MessageWindow::Open(Request request) {
    current = std::move(request);
    open = true;
    if (titleText) {
        titleText->SetText(current.title);
    }
    if (bodyText) {
        bodyText->SetText(current.body);
    }
    // A story page needs a tall panel; a line or two of loot, a compact one.
    const bool tall = current.body.size() > 160;
    if (panelRect) {
        panelRect->SetSize({tall ? 980.0f : 940.0f, tall ? 1300.0f : 820.0f});
    }
    if (bodyRect) {
        bodyRect->SetPosition({0, tall ? 75.0f : 85.0f})
            .SetSize({tall ? 860.0f : 800.0f, tall ? 760.0f : 270.0f});
    }
    // A single choice stands in the middle.
    if (buttons[0]) {
        if (auto* rect = buttons[0]->Owner().GetComponent<engine::RectTransform>()) {
            rect->SetPosition({current.buttons.size() == 1 ? 0.0f : -215.0f, 60});
        }
    }
    for (size_t i = 0; i < kButtons; ++i) {
        const bool used = i < current.buttons.size();
        if (buttons[i]) {
            buttons[i]->Owner().SetActive(used);
        }
        if (used) {
            SetChoice(i, current.buttons[i].caption, current.buttons[i].interactable);
        }
    }
    if (panel) {
        panel->SetActive(true);
    }
    if (stackEntry) {
        stackEntry->Open();
    }
    Lock(true);
}

void MessageWindow::Press(size_t index) {
    if (!open || index >= current.buttons.size()) {
        return;  // a second tap on a closing window does nothing
    }
    // The sound also plays for a greyed choice, which then does nothing else.
    SoundHelper::PlayButtonSound();
    if (!current.buttons[index].interactable) {
        return;
    }
    // Copied because the action may call Show, which replaces `current` and would destroy the
    // function while it runs.
    std::function<void()> action = current.buttons[index].action;
    if (!current.buttons[index].closes) {
        if (action) {
            action();
        }
        return;
    }
    const bool keepLocked = current.keepLocked;
    // Cleared before the action runs, so a window the action asks for opens at once, ahead of
    // those waiting.
    open = false;
    if (panel) {
        panel->SetActive(false);
    }
    if (stackEntry) {
        stackEntry->Close();
    }
    if (!keepLocked) {
        Lock(false);
    } else {
        waiting.clear();  // the floor is being left: what waited belongs to it
    }
    if (action) {
        action();
    }
    // What the action did may have ended the floor: a dead hero keeps the board locked (unless
    // this was the floor's last window, which leaves it).
    if (auto* player = PlayerController::Instance();
        !keepLocked && player && player->isDead && !open) {
        Lock(true);
    }
    // If the action opened a window, the queue waits until that one is closed. Otherwise the
    // oldest request opens, which locks the game again.
    if (!open && !waiting.empty()) {
        Request next = std::move(waiting.front());
        waiting.pop_front();
        Open(std::move(next));
    }
}

void MessageWindow::SetBody(std::string body) {
    current.body = std::move(body);
    if (bodyText) {
        bodyText->SetText(current.body);
    }
}

// Updates both the request and the widgets, since Press decides by the request's own
// `interactable`. An index beyond the request's choices is ignored.
void MessageWindow::SetChoice(size_t index, std::string caption, bool interactable) {
    if (index >= current.buttons.size()) {
        return;
    }
    current.buttons[index].caption = std::move(caption);
    current.buttons[index].interactable = interactable;
    if (captions[index]) {
        captions[index]->SetText(current.buttons[index].caption);
    }
    if (buttons[index]) {
        buttons[index]->interactable = interactable;
    }
}

}  // namespace game
