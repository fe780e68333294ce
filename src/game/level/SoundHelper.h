// The two music tracks and the button click. Everything is static so any window can call it;
// the component loads the audio when it is created and tends it every frame.
#pragma once

#include "engine/core/Component.h"

namespace game {

class SoundHelper : public engine::Component {
public:
    static inline int buttonSoundID = 0;
    static inline int menuMusicID = 0;
    static inline int gameMusicID = 0;

    static constexpr const char* kMenuMusicPath = "Sounds/Music/MainMenu.ogg";
    static constexpr const char* kGameMusicPath = "Sounds/Music/Game.ogg";
    static constexpr const char* kButtonSoundPath = "Sounds/Sounds/button.ogg";

    static void PlayButtonSound();
    static void PlayMenuMusic();
    static void PlayGameMusic();
    static void StopMenuMusic();
    static void StopGameMusic();

    void InitNativeAudio();

protected:
    void Awake() override { InitNativeAudio(); }
    // Lets the audio give its device back when it has been quiet for a while.
    void Update() override;
};

}  // namespace game
