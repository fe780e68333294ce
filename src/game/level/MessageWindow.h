// The game scene's plain window: a panel with a title, a text of what happened and one or two
// buttons. While it is open game time stops and the board is locked; requests made while it is
// open wait their turn, so a loot window and the lose panel never stand on each other.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WindowStack.h"

namespace game {

class MessageWindow : public engine::Component {
public:
    static constexpr size_t kButtons = 3;

    struct Choice {
        std::string caption;
        // Runs after the window has closed and the board has been released; for a choice that
        // keeps the window open, at once.
        std::function<void()> action;
        bool closes = true;
        bool interactable = true;
    };
    struct Request {
        std::string title;
        std::string body;
        // One to three: the first two side by side, the third above them.
        std::vector<Choice> buttons;
        // The lose panel and the win panel keep the board locked after they close.
        bool keepLocked = false;
    };

    static MessageWindow* Instance() { return instance; }

    void Show(Request request);
    bool IsOpen() const { return open; }
    const std::string& Title() const;
    const std::string& Body() const;
    // Presses button `index` as a tap would.
    void Press(size_t index);
    // Changes the open window's text or a button's caption and state.
    void SetBody(std::string body);
    void SetChoice(size_t index, std::string caption, bool interactable);

    // Set by the scene.
    engine::Ref<engine::SceneObject> panel;
    engine::Ref<engine::RectTransform> panelRect;  // grows for long texts
    engine::Ref<engine::RectTransform> bodyRect;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> bodyText;
    engine::Ref<engine::Button> buttons[kButtons];
    engine::Ref<engine::Text> captions[kButtons];

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Open(Request request);
    static void Lock(bool isLock);

    bool open = false;
    Request current;
    // The back key closes a window that offers a single way on (loot, a story page); a choice
    // such as the trap's, or the end of a floor, waits for its buttons.
    engine::Subscription<> backKey;
    std::deque<Request> waiting;
    // Stands for this window on the run's window stack while it is open, so the back key and
    // the other windows know a window is up (it neither pauses nor closes on the back key: this
    // window keeps the game still and answers the key itself).
    engine::Ref<engine::Window> stackEntry;
    static inline MessageWindow* instance = nullptr;
};

}  // namespace game
