/*
 * Checks the sound helper through a recording audio service, so nothing has to be played to see
 * what was asked for. The fixture loads a scene that creates the helper. The tests then use its
 * static calls and read back the recorded sounds and the state of each track. The last tests also
 * step the world, since the time until audio next needs attention sets how long a still screen may
 * sleep.
 */
#include "game/level/SoundHelper.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/services/TestServices.h"

namespace {

using game::SoundHelper;

class SoundHelperTest : public ::testing::Test {
protected:
    // Loading the scene runs the builder, which creates the helper, so each test begins with it in
    // place.
    SoundHelperTest() {
        world.Scenes().Register(3, "Persistent", [](engine::Scene& s) {
            s.CreateObject("sound").AddComponent<SoundHelper>();
        });
        world.Scenes().LoadScene(3);
    }
    engine::RecordingAudio::Track Track(int id) { return services.audio.TrackState(id).value(); }
    // Declared before the world, so the services exist first and are destroyed after it.
    engine::TestServices services;
    engine::World world;
};

TEST_F(SoundHelperTest, LoadsTheThreeFilesWhenCreated) {
    EXPECT_EQ(Track(SoundHelper::menuMusicID).path, "Sounds/Music/MainMenu.ogg");
    EXPECT_EQ(Track(SoundHelper::gameMusicID).path, "Sounds/Music/Game.ogg");
    SoundHelper::PlayButtonSound();
    ASSERT_EQ(services.audio.PlayedSounds().size(), 1u);
    EXPECT_EQ(services.audio.PlayedSounds()[0].path, "Sounds/Sounds/button.ogg");
}

// Each setting silences only its own kind: the button sound follows "Settings sound", the tracks
// follow "Settings music".
TEST_F(SoundHelperTest, EachSettingSilencesOnlyItsOwnKind) {
    struct Case {
        int sound;
        int music;
    };
    for (const Case c : {Case{1, 1}, Case{0, 1}, Case{1, 0}, Case{0, 0}}) {
        SCOPED_TRACE("sound " + std::to_string(c.sound) + ", music " + std::to_string(c.music));
        services.prefs.SetInt("Settings sound", c.sound);
        services.prefs.SetInt("Settings music", c.music);
        // The recorded list keeps growing through the rounds, so only what this round adds is
        // counted.
        const std::size_t before = services.audio.PlayedSounds().size();
        SoundHelper::PlayButtonSound();
        SoundHelper::PlayMenuMusic();
        EXPECT_EQ(services.audio.PlayedSounds().size() - before, c.sound ? 1u : 0u);
        EXPECT_EQ(Track(SoundHelper::menuMusicID).playing, c.music == 1);
        // Without this stop, the track started in round {0, 1} could still be playing when {1, 0}
        // expects silence.
        SoundHelper::StopMenuMusic();
    }
}

// The audio is tended every step at the clock's real time, a still screen wakes for what it has
// to do, and a track started or stopped after this step's tending asks for the next step.
TEST_F(SoundHelperTest, TheAudioIsTendedEveryStepAndItsWaitIsTheWorlds) {
    constexpr double kNever = std::numeric_limits<double>::infinity();
    world.Step(0.5);
    world.Step(0.25);
    // Stops the test before back() could be called on an empty list.
    ASSERT_GE(services.audio.tendedAt.size(), 2u);
    EXPECT_DOUBLE_EQ(services.audio.tendedAt.back(), world.GetClock().RealTime());
    EXPECT_EQ(world.RealSecondsUntilDue(), kNever);
    services.audio.dueIn = 2.5;
    world.Step(0.1);
    EXPECT_DOUBLE_EQ(world.RealSecondsUntilDue(), 2.5);

    services.audio.dueIn = kNever;
    world.Step(0.1);
    // Started after the step's tending, so the wait falls to 0. The next step tends it and the
    // wait is endless again.
    SoundHelper::PlayMenuMusic();
    EXPECT_EQ(world.RealSecondsUntilDue(), 0);
    world.Step(0.1);
    EXPECT_EQ(world.RealSecondsUntilDue(), kNever);
    SoundHelper::StopMenuMusic();
    EXPECT_EQ(world.RealSecondsUntilDue(), 0);
}

TEST_F(SoundHelperTest, GoingBackToTheMenuPausesTheGameTrackAndRestartsTheMenuTrack) {
    SoundHelper::PlayMenuMusic();
    services.audio.SeekTo(SoundHelper::menuMusicID, 5000);  // it has played for a while
    SoundHelper::PlayMenuMusic();                           // already playing: not restarted
    EXPECT_EQ(Track(SoundHelper::menuMusicID).positionMs, 5000);

    SoundHelper::StopMenuMusic();
    SoundHelper::PlayGameMusic();
    EXPECT_TRUE(Track(SoundHelper::gameMusicID).playing);
    EXPECT_TRUE(Track(SoundHelper::gameMusicID).looping);

    SoundHelper::StopGameMusic();
    SoundHelper::PlayMenuMusic();
    EXPECT_FALSE(Track(SoundHelper::gameMusicID).playing);
    EXPECT_TRUE(Track(SoundHelper::menuMusicID).playing);
    // A start after a stop begins at 0, not at the 5000 ms reached earlier.
    EXPECT_EQ(Track(SoundHelper::menuMusicID).positionMs, 0);
}

}  // namespace
