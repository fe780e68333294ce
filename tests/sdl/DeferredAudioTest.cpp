// The audio that opens on a thread of its own: what the game asks while the device opens is done
// in order once it is open, with the real audio's handles, and nothing is lost when the game ends
// first.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/Log.h"
#include "engine/services/RecordingAudio.h"
#include "engine/services/Services.h"
#include "sdl/DeferredAudio.h"
#include "sdl/DeviceAudio.h"
#include "sdl/MixerAudio.h"

namespace sdltest {
namespace {

// An opening that waits until the test lets it finish, then hands over a recording audio that
// already holds a track of its own, so its handles are not the ones the game was given.
struct HeldOpening {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    engine::RecordingAudio* real = nullptr;

    sdl::DeferredAudio::Opener Opener() {
        return [this](engine::Log&) -> std::unique_ptr<engine::Audio> {
            released.wait();
            auto opened = std::make_unique<engine::RecordingAudio>();
            opened->LoadMusic("Sounds/Music/Other.ogg");
            real = opened.get();
            return opened;
        };
    }
};

bool OpensSoon(const sdl::DeferredAudio& audio) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!audio.Opened()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

TEST(DeferredAudioTest, WhatIsAskedWhileOpeningIsDoneInOrderWithTheRealHandles) {
    HeldOpening opening;
    sdl::DeferredAudio audio(opening.Opener());
    audio.CreateSoundPool(16);
    const int menu = audio.LoadMusic("Sounds/Music/MainMenu.ogg");
    const int game = audio.LoadMusic("Sounds/Music/Game.ogg");
    const int click = audio.LoadSound("Sounds/Sounds/button.ogg");
    EXPECT_GT(menu, 0);
    EXPECT_NE(menu, game);
    EXPECT_GT(click, 0);
    audio.SetLooping(game, true);
    audio.Play(game);
    audio.PlaySound(click, 1);  // would come late: not heard
    // Answered from what was asked while the device is not open yet.
    EXPECT_FALSE(audio.Opened());
    EXPECT_TRUE(audio.IsPlaying(game));
    EXPECT_FALSE(audio.IsPlaying(menu));
    audio.Pause(game);
    EXPECT_FALSE(audio.IsPlaying(game));
    audio.SeekTo(menu, 0);
    audio.Play(menu);
    EXPECT_TRUE(audio.IsPlaying(menu));

    opening.release.set_value();
    ASSERT_TRUE(OpensSoon(audio));
    // The real audio's own track is 1, so the game's tracks are 2 and 3 there.
    const std::vector<std::string> expected{"LoadMusic Sounds/Music/Other.ogg",
                                            "CreateSoundPool 16",
                                            "LoadMusic Sounds/Music/MainMenu.ogg",
                                            "LoadMusic Sounds/Music/Game.ogg",
                                            "LoadSound Sounds/Sounds/button.ogg",
                                            "SetLooping 3 on",
                                            "Play 3",
                                            "Pause 3",
                                            "SeekTo 2 0",
                                            "Play 2"};
    EXPECT_EQ(opening.real->Calls(), expected);
    EXPECT_TRUE(audio.IsPlaying(menu));
    EXPECT_FALSE(audio.IsPlaying(game));

    // Once open, everything goes straight through, handles still translated.
    audio.PlaySound(click, 0.5f);
    const int later = audio.LoadMusic("Sounds/Music/Later.ogg");
    audio.Play(later);
    EXPECT_EQ(opening.real->Calls().back(), "Play 4");
    ASSERT_EQ(opening.real->PlayedSounds().size(), 1u);
    EXPECT_EQ(opening.real->PlayedSounds()[0].path, "Sounds/Sounds/button.ogg");
    EXPECT_TRUE(audio.IsPlaying(later));
    EXPECT_FALSE(audio.IsPlaying(menu));
}

TEST(DeferredAudioTest, NothingIsOpenedBeforeAskedOrWhileHeldAndAnEndDuringTheOpeningWaitsForIt) {
    int opened = 0;
    {
        sdl::DeferredAudio unused([&opened](engine::Log&) -> std::unique_ptr<engine::Audio> {
            ++opened;
            return std::make_unique<engine::RecordingAudio>();
        });
        unused.Suspend(true);  // the window went to the background before any sound
        unused.LetGo();
        EXPECT_FALSE(unused.IsPlaying(1));
        EXPECT_FALSE(unused.OpeningStarted());
    }
    EXPECT_EQ(opened, 0);

    // Held while the first screens draw: asks are kept, the opening waits to be let go.
    {
        sdl::DeferredAudio held([&opened](engine::Log&) -> std::unique_ptr<engine::Audio> {
            ++opened;
            return std::make_unique<engine::RecordingAudio>();
        });
        held.Hold();
        const int track = held.LoadMusic("Sounds/Music/MainMenu.ogg");
        held.Play(track);
        held.PlaySound(held.LoadSound("Sounds/Sounds/button.ogg"), 1);
        EXPECT_TRUE(held.IsPlaying(track));
        EXPECT_FALSE(held.OpeningStarted());
        held.LetGo();
        EXPECT_TRUE(held.OpeningStarted());
        ASSERT_TRUE(OpensSoon(held));
        EXPECT_EQ(opened, 1);
        EXPECT_TRUE(held.IsPlaying(track));
    }

    // The game ends while the device is still opening: the end waits for the opening, which
    // still does what was asked, and nothing is left running.
    HeldOpening opening;
    std::thread releaser;
    {
        sdl::DeferredAudio audio(opening.Opener());
        const int track = audio.LoadMusic("Sounds/Music/MainMenu.ogg");
        audio.Play(track);
        audio.Stop(track);
        EXPECT_FALSE(audio.IsPlaying(track));
        releaser = std::thread([&opening] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            opening.release.set_value();
        });
    }
    releaser.join();
    EXPECT_NE(opening.real, nullptr);
}

// A device that records what is asked of it and is quiet unless a track plays or a test says a
// sound is still sounding; releasing it waits until the test lets it.
class FakeDevice final : public sdl::DeviceAudio {
public:
    engine::RecordingAudio recorded;
    bool awake = true;
    bool soundSounding = false;
    int releases = 0;
    std::shared_future<void> releaseMayEnd;

    void CreateSoundPool(int streams) override { recorded.CreateSoundPool(streams); }
    int LoadSound(const std::string& path) override { return recorded.LoadSound(path); }
    void PlaySound(int sound, float volume) override {
        awake = true;
        recorded.PlaySound(sound, volume);
    }
    int LoadMusic(const std::string& path) override { return recorded.LoadMusic(path); }
    void SetLooping(int track, bool looping) override { recorded.SetLooping(track, looping); }
    void SetVolume(int track, float volume) override { recorded.SetVolume(track, volume); }
    void SeekTo(int track, int ms) override { recorded.SeekTo(track, ms); }
    void Play(int track) override {
        awake = true;
        recorded.Play(track);
    }
    void Pause(int track) override { recorded.Pause(track); }
    void Stop(int track) override { recorded.Stop(track); }
    bool IsPlaying(int track) const override { return recorded.IsPlaying(track); }
    bool Awake() const override { return awake; }
    bool Quiet() const override { return recorded.PlayingTrack() == 0 && !soundSounding; }
    bool Release() override {
        if (!Quiet()) {
            return false;
        }
        if (releaseMayEnd.valid()) {
            releaseMayEnd.wait();
        }
        ++releases;
        awake = false;
        return true;
    }
    void Suspend(bool suspended) override {
        if (suspended && recorded.PlayingTrack() != 0) {
            recorded.Pause(recorded.PlayingTrack());
        }
        soundSounding = false;
    }
};

bool ReleasedSoon(const sdl::DeferredAudio& audio) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!audio.Opened() || audio.Awake()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// The device goes after three seconds with nothing sounding, counted from the last thing heard;
// a playing track keeps it, and the screen is asked to wake for the release, never for music.
TEST(DeferredAudioTest, AQuietDeviceIsReleasedAfterItsWaitAndTakenByTheNextSound) {
    FakeDevice* device = nullptr;
    sdl::DeferredAudio audio([&device](engine::Log&) -> std::unique_ptr<engine::Audio> {
        auto made = std::make_unique<FakeDevice>();
        device = made.get();
        return made;
    });
    audio.CreateSoundPool(4);
    const int menu = audio.LoadMusic("Sounds/Music/MainMenu.ogg");
    const int click = audio.LoadSound("Sounds/Sounds/button.ogg");
    ASSERT_TRUE(OpensSoon(audio));
    constexpr double kInfinity = std::numeric_limits<double>::infinity();

    audio.Play(menu);
    audio.Update(10);
    EXPECT_EQ(audio.SecondsUntilDue(10), kInfinity) << "music plays until the game stops it";
    audio.Update(100);
    EXPECT_TRUE(audio.Awake());
    audio.Pause(menu);  // last heard at 100
    audio.Update(101);
    EXPECT_DOUBLE_EQ(audio.SecondsUntilDue(101), 2);
    device->soundSounding = true;  // a click still sounding puts it off
    audio.Update(103);
    device->soundSounding = false;
    audio.Update(105.5);
    EXPECT_DOUBLE_EQ(audio.SecondsUntilDue(105.5), 0.5);
    EXPECT_TRUE(audio.Awake());
    audio.Update(106);
    ASSERT_TRUE(ReleasedSoon(audio));
    EXPECT_EQ(device->releases, 1);
    EXPECT_EQ(audio.SecondsUntilDue(106), kInfinity) << "nothing to wake for once released";
    audio.Update(200);
    EXPECT_EQ(device->releases, 1);

    // The next click takes the device again, and is heard.
    audio.PlaySound(click, 1);
    EXPECT_TRUE(audio.Awake());
    EXPECT_EQ(device->recorded.PlayedSounds().size(), 1u);
    audio.Update(201);
    EXPECT_DOUBLE_EQ(audio.SecondsUntilDue(202), 2);
}

// Releasing happens on the audio's own thread (a device may take a second to drain): what is
// asked meanwhile waits and is done in order, and a click that would come late is not played.
// The background gives the device back at once.
TEST(DeferredAudioTest, WhatIsAskedWhileTheDeviceIsGoingIsDoneAfterInOrder) {
    std::promise<void> letRelease;
    FakeDevice* device = nullptr;
    sdl::DeferredAudio audio([&](engine::Log&) -> std::unique_ptr<engine::Audio> {
        auto made = std::make_unique<FakeDevice>();
        made->releaseMayEnd = letRelease.get_future().share();
        device = made.get();
        return made;
    });
    const int menu = audio.LoadMusic("Sounds/Music/MainMenu.ogg");
    const int click = audio.LoadSound("Sounds/Sounds/button.ogg");
    ASSERT_TRUE(OpensSoon(audio));
    device->recorded.ClearCalls();
    audio.Update(0);
    audio.Update(3);
    EXPECT_FALSE(audio.Opened()) << "the release is under way";
    audio.PlaySound(click, 1);
    audio.SeekTo(menu, 0);
    audio.Play(menu);
    EXPECT_TRUE(audio.IsPlaying(menu));
    letRelease.set_value();
    ASSERT_TRUE(OpensSoon(audio));
    EXPECT_EQ(device->releases, 1);
    const std::vector<std::string> expected{"SeekTo 1 0", "Play 1"};
    EXPECT_EQ(device->recorded.Calls(), expected);
    EXPECT_TRUE(device->awake) << "the track took the device again";
    EXPECT_TRUE(audio.IsPlaying(menu));

    audio.Suspend(true);
    ASSERT_TRUE(ReleasedSoon(audio));
    EXPECT_EQ(device->releases, 2);
    EXPECT_FALSE(audio.IsPlaying(menu));
}

// The real mixer, opened on the opening thread on SDL's dummy driver: the tracks asked for while
// it opened play, and the thread leaves nothing of SDL's behind (the leak check sees to that).
TEST(DeferredAudioTest, TheMixerOpensOnItsThreadAndPlaysWhatWasAsked) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::CaptureLog log;
    {
        sdl::DeferredAudio audio([](engine::Log& opening) {
            return sdl::MixerAudio::Open(TORCHDEEP_DATA_DIR, opening);
        });
        engine::Services::InstallLog(&log);
        audio.CreateSoundPool(4);
        const int menu = audio.LoadMusic("Sounds/Music/MainMenu.ogg");
        audio.SetLooping(menu, true);
        audio.Play(menu);
        ASSERT_TRUE(OpensSoon(audio));
        EXPECT_TRUE(audio.IsPlaying(menu));
        EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
    }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    engine::Services::InstallLog(nullptr);
}

}  // namespace
}  // namespace sdltest
