// The settings: sounds and music on or off (acting at once and kept in the store) and the
// game's outside pages. Opened from the main menu with the menu's animation, or in the game
// scene as a plain window; which music it switches depends on where it is.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/WindowStack.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class SceneObject;
}  // namespace engine

namespace game {

class MainMenuController;

class SettingsWindow : public engine::Window {
public:
    engine::Ref<engine::Image> soundImg;
    std::string soundOn;
    std::string soundOff;
    // Drawn over the music button while music is off.
    engine::Ref<engine::SceneObject> musicCross;

    // Shown only from the main menu: the language and the start over, which begin the game
    // afresh (a board in play cannot change under the player).
    engine::Ref<engine::SceneObject> menuRows;
    engine::Ref<engine::RectTransform> panel;
    float menuPanelHeight = 0;
    float gamePanelHeight = 0;
    // The language buttons, by two-letter code; the one in use cannot be pressed.
    engine::Ref<engine::Button> btnEnglish;
    engine::Ref<engine::Button> btnRussian;
    // Asks before the progress is started over.
    engine::Ref<engine::Window> startOverWindow;

    // Opened from the main menu, or (no menu) in the game scene.
    void Show(MainMenuController* menu);
    void Show() { Show(nullptr); }
    void Hide();

    void OnBtnSound();
    void OnBtnMusic();
    void OnBtnRateUs();
    void OnBtnPolicy();
    void OnBtnInst();
    void OnBtnVK();
    void OnBtnYT();
    void OnBtnDiscord();
    // Speaks `language` ("en", "ru") from now on: kept in the store, and the game starts again
    // from its loading screen in that language (a --lang option still rules its own run).
    void OnBtnLanguage(const std::string& language);
    void OnBtnStartOver();

    static bool SoundOn();
    static bool MusicOn();

protected:
    void OnBack() override { Hide(); }

private:
    void RefreshSound();
    void RefreshMusic();
    void RefreshLanguage();
    void OpenLink(std::string_view address);

    MainMenuController* menuController = nullptr;
};

}  // namespace game
