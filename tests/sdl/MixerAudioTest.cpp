// The SDL_mixer audio against the mixer itself, loaded as the game loads it, on SDL's dummy sound
// driver (no device needed).
#include <gtest/gtest.h>

#include <SDL.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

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
    // Channel -1 asks about all channels at once: of three clicks started in a pool of two, two
    // still sound.
    EXPECT_EQ(mix->Playing(-1), 2);
    // Unknown handles and failed loads play nothing.
    EXPECT_EQ(audio->LoadSound("Sounds/Sounds/none.ogg"), 0);
    // A path that climbs out of the data folder gets 0, the same answer as a missing file.
    EXPECT_EQ(audio->LoadSound("../outside.ogg"), 0);
    // Silences the earlier clicks, so the zero below can only mean that handles 0 and 99 started
    // nothing.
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

    // The menu track is not stopped first: SDL_mixer has a single music stream, so starting one
    // track has to end the other.
    audio->Play(game);
    EXPECT_TRUE(audio->IsPlaying(game));
    EXPECT_FALSE(audio->IsPlaying(menu));
    audio->Stop(game);
    EXPECT_FALSE(audio->IsPlaying(game));
    EXPECT_EQ(audio->LoadMusic("Sounds/Music/None.ogg"), 0);
    // 0 is what a failed load returns, so asking about it must be harmless.
    EXPECT_FALSE(audio->IsPlaying(0));
}

TEST_F(MixerAudioTest, PlayStartsWhereTheTrackWasSought) {
    const int menu = audio->LoadMusic("Sounds/Music/MainMenu.ogg");
    ASSERT_GT(menu, 0);
    audio->SeekTo(menu, 1500);
    audio->Play(menu);
    // SeekTo takes milliseconds and the mixer answers in seconds, so 1500 becomes 1.5. The margin
    // of 0.25 covers the time that passes after Play.
    EXPECT_NEAR(mix->GetMusicPosition(nullptr), 1.5, 0.25);
    audio->SeekTo(menu, 0);
    // This second seek is made while the track plays and must move it at once, without another
    // Play.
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

// SDL's open devices, playing or paused.
int OpenDevices() {
    int open = 0;
    for (SDL_AudioDeviceID id = 1; id <= 32; ++id) {
        open += SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED ? 1 : 0;
    }
    return open;
}

// Released, the device is closed; the next sound or track opens it again with everything loaded
// back under the same handles, and a paused track goes on from where it was.
TEST_F(MixerAudioTest, AReleasedDeviceIsClosedAndTakenAgainByTheNextSoundOrTrack) {
    audio->CreateSoundPool(4);
    const int click = audio->LoadSound("Sounds/Sounds/button.ogg");
    const int menu = audio->LoadMusic("Sounds/Music/MainMenu.ogg");
    ASSERT_GT(click, 0);
    ASSERT_GT(menu, 0);
    audio->Play(menu);
    EXPECT_FALSE(audio->Quiet());
    EXPECT_FALSE(audio->Release()) << "music plays";
    // SDL's dummy driver plays in real time.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    audio->Pause(menu);
    const double pausedAt = mix->GetMusicPosition(nullptr);
    ASSERT_GT(pausedAt, 0.3);
    audio->PlaySound(click, 1);
    EXPECT_FALSE(audio->Quiet());
    EXPECT_FALSE(audio->Release()) << "a click sounds";
    mix->HaltChannel(-1);
    ASSERT_TRUE(audio->Quiet());
    ASSERT_EQ(OpenDevices(), 1);

    ASSERT_TRUE(audio->Release());
    EXPECT_FALSE(audio->Awake());
    EXPECT_EQ(OpenDevices(), 0);
    EXPECT_TRUE(audio->Release()) << "released twice";
    // Asked of a released device, without taking it.
    EXPECT_FALSE(audio->IsPlaying(menu));
    audio->Pause(menu);
    audio->SetVolume(menu, 0.5f);
    audio->CreateSoundPool(12);  // more than the mixer opens with
    EXPECT_EQ(audio->LoadSound("Sounds/Sounds/button.ogg"), click);
    const int game = audio->LoadMusic("Sounds/Music/Game.ogg");
    EXPECT_GT(game, menu);
    EXPECT_EQ(audio->LoadSound("Sounds/Sounds/none.ogg"), 0);
    EXPECT_EQ(OpenDevices(), 0);

    audio->PlaySound(click, 1);
    EXPECT_TRUE(audio->Awake());
    EXPECT_EQ(OpenDevices(), 1);
    EXPECT_EQ(mix->Playing(-1), 1) << "the click is heard once the device is back";
    for (int i = 0; i < 11; ++i) {
        audio->PlaySound(click, 1);
    }
    EXPECT_EQ(mix->Playing(-1), 12) << "the pool asked for while released";
    audio->Play(menu);
    EXPECT_TRUE(audio->IsPlaying(menu));
    EXPECT_NEAR(mix->GetMusicPosition(nullptr), pausedAt, 0.15) << "from where it was paused";
    audio->Play(game);
    EXPECT_TRUE(audio->IsPlaying(game)) << "a track loaded while released";
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "button.ogg"));
}

// In the background music holds and short sounds stop, so the device can go; back, the music goes
// on from where it was, on a device taken again.
TEST_F(MixerAudioTest, TheBackgroundHoldsTheMusicAndLetsTheDeviceGo) {
    audio->CreateSoundPool(4);
    const int click = audio->LoadSound("Sounds/Sounds/button.ogg");
    const int menu = audio->LoadMusic("Sounds/Music/MainMenu.ogg");
    audio->SeekTo(menu, 3000);
    audio->Play(menu);
    audio->PlaySound(click, 1);
    audio->Suspend(true);
    EXPECT_FALSE(audio->IsPlaying(menu));
    EXPECT_TRUE(audio->Quiet());
    ASSERT_TRUE(audio->Release());
    EXPECT_EQ(OpenDevices(), 0);
    audio->Suspend(false);
    EXPECT_TRUE(audio->Awake());
    EXPECT_TRUE(audio->IsPlaying(menu));
    EXPECT_NEAR(mix->GetMusicPosition(nullptr), 3.0, 0.25);

    // Paused by the game before the background: still paused after it.
    audio->Pause(menu);
    audio->Suspend(true);
    audio->Suspend(false);
    EXPECT_FALSE(audio->IsPlaying(menu));
}

// A device that cannot be had again (unplugged, taken by another program) leaves the game in
// silence, said once in the log.
TEST(MixerAudioWakeTest, ADeviceThatCannotBeTakenAgainIsSilenceSaidOnce) {
    engine::CaptureLog log;
    engine::Services::InstallLog(&log);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("torchdeep-disk-audio-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    // SDL's disk driver writes the sound to a file it opens with the device.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (folder / "sound.raw").c_str(), 1);
    {
        const auto opened = sdl::MixerAudio::Open(TORCHDEEP_DATA_DIR, log);
        auto* const audio = dynamic_cast<sdl::MixerAudio*>(opened.get());
        ASSERT_NE(audio, nullptr) << "no disk driver";
        audio->CreateSoundPool(2);
        const int click = audio->LoadSound("Sounds/Sounds/button.ogg");
        const int menu = audio->LoadMusic("Sounds/Music/MainMenu.ogg");
        ASSERT_TRUE(audio->Release());
        setenv("SDL_DISKAUDIOFILE", (folder / "gone" / "sound.raw").c_str(), 1);
        audio->PlaySound(click, 1);
        audio->Play(menu);
        audio->PlaySound(click, 1);
        EXPECT_FALSE(audio->Awake());
        EXPECT_FALSE(audio->IsPlaying(menu));
        EXPECT_EQ(OpenDevices(), 0);
        std::size_t said = 0;
        for (const auto& entry : log.Entries()) {
            said += entry.message.find("Cannot open the sound device again") != std::string::npos;
        }
        EXPECT_EQ(said, 1u);
    }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    unsetenv("SDL_DISKAUDIOFILE");
    std::filesystem::remove_all(folder);
    engine::Services::InstallLog(nullptr);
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
