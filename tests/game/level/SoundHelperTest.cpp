#include "game/level/SoundHelper.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/services/TestServices.h"

namespace {

using game::SoundHelper;

class SoundHelperTest : public ::testing::Test {
protected:
    SoundHelperTest() {
        world.Scenes().Register(3, "Persistent", [](engine::Scene& s) {
            s.CreateObject("sound").AddComponent<SoundHelper>();
        });
        world.Scenes().LoadScene(3);
    }
    engine::RecordingAudio::Track Track(int id) { return services.audio.TrackState(id).value(); }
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

TEST_F(SoundHelperTest, SettingsOffSilenceButtonsAndMusic) {
    services.prefs.SetInt("Settings sound", 0);
    services.prefs.SetInt("Settings music", 0);
    SoundHelper::PlayButtonSound();
    SoundHelper::PlayMenuMusic();
    SoundHelper::PlayGameMusic();
    EXPECT_TRUE(services.audio.PlayedSounds().empty());
    EXPECT_FALSE(Track(SoundHelper::menuMusicID).playing);
    EXPECT_FALSE(Track(SoundHelper::gameMusicID).playing);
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
    EXPECT_EQ(Track(SoundHelper::menuMusicID).positionMs, 0);
}

}  // namespace
