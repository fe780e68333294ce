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
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class MessageWindow : public engine::Component {
public:
    struct Request {
        std::string title;
        std::string body;
        // Caption and action of each button (one or two); the action runs after the window
        // has closed and the board has been released.
        std::vector<std::pair<std::string, std::function<void()>>> buttons;
        // The lose panel and the win panel keep the board locked after they close.
        bool keepLocked = false;
    };

    static MessageWindow* Instance() { return instance; }

    void Show(Request request);
    bool IsOpen() const { return open; }
    const std::string& Title() const;
    const std::string& Body() const;
    // Presses button `index` as a tap would (for the back key: the last button).
    void Press(size_t index);

    // Set by the scene.
    engine::Ref<engine::SceneObject> panel;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> bodyText;
    engine::Ref<engine::Button> buttons[2];
    engine::Ref<engine::Text> captions[2];

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Open(Request request);
    static void Lock(bool isLock);

    bool open = false;
    Request current;
    std::deque<Request> waiting;
    static inline MessageWindow* instance = nullptr;
};

}  // namespace game
