// The main menu's two small windows: the information window (the game's version and credits,
// whose links open in the browser) and the window that asks before leaving the game.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/WindowStack.h"

namespace engine {
class Text;
}

namespace game {

class InfoWindow : public engine::Window {
public:
    // May hold link tags; a press on a link opens it when it is one of the game's pages.
    engine::Ref<engine::Text> textContainer;

    void Show();
    void Hide();
    // A press at a canvas point of the text.
    void OnTextPressed(engine::Vec2 canvasPoint);
};

// On the info window's text: hands presses to the window.
class InfoTextPress : public engine::Component, public engine::PointerHandler {
public:
    engine::Ref<InfoWindow> window;

    bool HandlesPress() const override { return true; }
    void OnPointerClick(const engine::PointerEvent& e) override;
};

class ExitWindow : public engine::Window {
public:
    void OnBtnBack();
    // Ends the application once its click has played; every change is already in the store.
    void OnBtnConfirm();
    bool Quitting() const { return quitting_ != 0; }

    // Real seconds the click is given before the application ends: the click itself and the
    // sound device's latency.
    static constexpr float kClickSeconds = 0.2f;

private:
    engine::RoutineId quitting_ = 0;
};

// Asks before the progress is started over. The store is kept aside, not erased, so a slip
// loses nothing; the game then begins again as on a new installation.
class StartOverWindow : public engine::Window {
public:
    void OnBtnBack();
    void OnBtnConfirm();
};

}  // namespace game
