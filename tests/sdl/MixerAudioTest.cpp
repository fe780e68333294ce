// The SDL_mixer audio against the mixer itself, on SDL's dummy sound driver (no device needed).
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>

#include "engine/services/Log.h"
#include "engine/services/Services.h"
#include "sdl/MixerAudio.h"

namespace sdltest {
namespace {

class MixerAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Services::InstallLog(&log);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        Mix_Init(MIX_INIT_OGG);
        ASSERT_EQ(Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024), 0)
            << Mix_GetError();
        audio = std::make_unique<sdl::MixerAudio>(TORCHDEEP_DATA_DIR);
    }
    void TearDown() override {
        audio.reset();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        engine::Services::InstallLog(nullptr);
    }

    engine::CaptureLog log;
    std::unique_ptr<sdl::MixerAudio> audio;
};

TEST_F(MixerAudioTest, AFullPoolStopsItsOldestSound) {
    audio->CreateSoundPool(2);
    const int click = audio->LoadSound("Sounds/Sounds/button.ogg");
    ASSERT_GT(click, 0);
    for (int i = 0; i < 3; ++i) {
        audio->PlaySound(click, 1);
    }
    EXPECT_EQ(Mix_Playing(-1), 2);
    // Unknown handles and failed loads play nothing.
    EXPECT_EQ(audio->LoadSound("Sounds/Sounds/none.ogg"), 0);
    EXPECT_EQ(audio->LoadSound("../outside.ogg"), 0);
    Mix_HaltChannel(-1);
    audio->PlaySound(0, 1);
    audio->PlaySound(99, 1);
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Sounds/Sounds/none.ogg"));
}

TEST_F(MixerAudioTest, OneTrackSoundsAtATimeAndPausedIsNotPlaying) {
    const int menu = audio->LoadMusic("Sounds/Music/MainMenu.ogg");
    const int game = audio->LoadMusic("Sounds/Music/Game.ogg");
    ASSERT_GT(menu, 0);
    ASSERT_GT(game, 0);
    audio->SetLooping(menu, true);
    audio->SeekTo(menu, 0);
    audio->Play(menu);
    EXPECT_TRUE(audio->IsPlaying(menu));
    EXPECT_FALSE(audio->IsPlaying(game));

    audio->Pause(menu);
    EXPECT_FALSE(audio->IsPlaying(menu));
    audio->Play(menu);
    EXPECT_TRUE(audio->IsPlaying(menu));

    audio->Play(game);
    EXPECT_TRUE(audio->IsPlaying(game));
    EXPECT_FALSE(audio->IsPlaying(menu));
    audio->Stop(game);
    EXPECT_FALSE(audio->IsPlaying(game));
    EXPECT_EQ(audio->LoadMusic("Sounds/Music/None.ogg"), 0);
    EXPECT_FALSE(audio->IsPlaying(0));
}

TEST_F(MixerAudioTest, PlayStartsWhereTheTrackWasSought) {
    const int menu = audio->LoadMusic("Sounds/Music/MainMenu.ogg");
    ASSERT_GT(menu, 0);
    audio->SeekTo(menu, 1500);
    audio->Play(menu);
    EXPECT_NEAR(Mix_GetMusicPosition(nullptr), 1.5, 0.25);
    audio->SeekTo(menu, 0);
    EXPECT_NEAR(Mix_GetMusicPosition(nullptr), 0.0, 0.25);
}

TEST(AudioFallbackTest, NoDeviceGivesSilenceThatStillHandsOutHandles) {
    engine::CaptureLog log;
    engine::Services::InstallLog(&log);
    const auto audio = sdl::MixerAudio::Make(false, TORCHDEEP_DATA_DIR);
    EXPECT_EQ(dynamic_cast<sdl::MixerAudio*>(audio.get()), nullptr);
    EXPECT_GT(audio->LoadMusic("Sounds/Music/MainMenu.ogg"), 0);
    engine::Services::InstallLog(nullptr);
}

}  // namespace
}  // namespace sdltest
