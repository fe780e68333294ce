// The settings: sounds and music on or off (acting at once and kept in the store) and the
// game's outside pages. Opened from the main menu with the menu's animation, or in the game
// scene as a plain window; which music it switches depends on where it is.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/WindowStack.h"

namespace engine {
class Image;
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

    static bool SoundOn();
    static bool MusicOn();

protected:
    void OnBack() override { Hide(); }

private:
    void RefreshSound();
    void RefreshMusic();
    void OpenLink(std::string_view address);

    MainMenuController* menuController = nullptr;
};

}  // namespace game
