// The SDL_mixer audio against the mixer itself, loaded as the game loads it, on SDL's dummy sound
// driver (no device needed).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "engine/services/Log.h"
#include "engine/services/Services.h"
#include "sdl/MixerAudio.h"
#include "sdl/MixerLibrary.h"

namespace sdltest {
namespace {

class MixerAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Services::InstallLog(&log);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string why;
        mix = sdl::MixerLibrary::Load(sdl::MixerLibrary::kName, why);
        ASSERT_NE(mix, nullptr) << why;
        opened = sdl::MixerAudio::Open(TORCHDEEP_DATA_DIR, log);
        audio = dynamic_cast<sdl::MixerAudio*>(opened.get());
        ASSERT_NE(audio, nullptr) << "the mixer did not open on the dummy driver";
    }
    void TearDown() override {
        opened.reset();
        engine::Services::InstallLog(nullptr);
    }

    engine::CaptureLog log;
    const sdl::MixerLibrary* mix = nullptr;
    std::unique_ptr<engine::Audio> opened;
    sdl::MixerAudio* audio = nullptr;
};

TEST_F(MixerAudioTest, AFullPoolStopsItsOldestSound) {
    audio->CreateSoundPool(2);
    const int click = audio->LoadSound("Sounds/Sounds/button.ogg");
    ASSERT_GT(click, 0);
    for (int i = 0; i < 3; ++i) {
        audio->PlaySound(click, 1);
    }
    EXPECT_EQ(mix->Playing(-1), 2);
    // Unknown handles and failed loads play nothing.
    EXPECT_EQ(audio->LoadSound("Sounds/Sounds/none.ogg"), 0);
    EXPECT_EQ(audio->LoadSound("../outside.ogg"), 0);
    mix->HaltChannel(-1);
    audio->PlaySound(0, 1);
    audio->PlaySound(99, 1);
    EXPECT_EQ(mix->Playing(-1), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Sounds/Sounds/none.ogg"));
}

// A game built again in the same run (a start over, a change of language) loads its sounds and
// tracks again: each file is held once, under the handle it first had.
TEST_F(MixerAudioTest, AFileLoadedAgainKeepsItsHandle) {
    const int click = audio->LoadSound("Sounds/Sounds/button.ogg");
    const int menu = audio->LoadMusic("Sounds/Music/MainMenu.ogg");
    ASSERT_GT(click, 0);
    ASSERT_GT(menu, 0);
    audio->Play(menu);
    EXPECT_EQ(audio->LoadSound("Sounds/Sounds/button.ogg"), click);
    EXPECT_EQ(audio->LoadMusic("Sounds/Music/MainMenu.ogg"), menu);
    EXPECT_TRUE(audio->IsPlaying(menu)) << "the track playing goes on";
    const int game = audio->LoadMusic("Sounds/Music/Game.ogg");
    EXPECT_NE(game, menu);
    EXPECT_EQ(audio->LoadMusic("Sounds/Music/Game.ogg"), game);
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
    EXPECT_NEAR(mix->GetMusicPosition(nullptr), 1.5, 0.25);
    audio->SeekTo(menu, 0);
    EXPECT_NEAR(mix->GetMusicPosition(nullptr), 0.0, 0.25);
}

TEST_F(MixerAudioTest, ClosingTheAudioClosesTheDeviceForTheNextOpen) {
    audio->CreateSoundPool(1);
    audio->PlaySound(audio->LoadSound("Sounds/Sounds/button.ogg"), 1);
    EXPECT_EQ(mix->Playing(-1), 1);
    opened.reset();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    opened = sdl::MixerAudio::Open(TORCHDEEP_DATA_DIR, log);
    EXPECT_NE(dynamic_cast<sdl::MixerAudio*>(opened.get()), nullptr);
}

// Whatever step fails, the game plays on in silence, says why, and still hands out handles.
TEST(AudioFallbackTest, NoMixerOrNoDeviceGivesSilenceThatStillHandsOutHandles) {
    struct Case {
        const char* driver;
        const char* library;
        const char* logged;
    };
    const Case cases[] = {
        {"dummy", "libtorchdeep-no-such-mixer.so.0", "Cannot load the sound library"},
        // A library that loads but is not the mixer.
        {"dummy", "libm.so.6", "lacks Mix_Init"},
        {"no-such-driver", sdl::MixerLibrary::kName, "No sound device; playing silently"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.library);
        engine::CaptureLog log;
        engine::Services::InstallLog(&log);
        setenv("SDL_AUDIODRIVER", c.driver, 1);
        const auto audio = sdl::MixerAudio::Open(TORCHDEEP_DATA_DIR, log, c.library);
        EXPECT_EQ(dynamic_cast<sdl::MixerAudio*>(audio.get()), nullptr);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, c.logged) ||
                    log.Contains(engine::LogLevel::Warning, c.logged));
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "a failed open leaves SDL's sound running";
        EXPECT_GT(audio->LoadMusic("Sounds/Music/MainMenu.ogg"), 0);
        engine::Services::InstallLog(nullptr);
    }
}

}  // namespace
}  // namespace sdltest
