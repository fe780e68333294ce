// The sound pool's stream policy and the recording player's state, which game tests rely on to
// check music and clicks.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/services/RecordingAudio.h"
#include "engine/services/SoundStreams.h"

namespace engine {
namespace {

TEST(SoundStreams, FullPoolStopsTheOldestSound) {
    SoundStreams streams(3);
    std::vector<int> used;
    for (int i = 0; i < 3; ++i) {
        const auto start = streams.Begin();
        ASSERT_TRUE(start);
        EXPECT_FALSE(start->stopsOlder);
        used.push_back(start->stream);
    }
    EXPECT_EQ(used, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(streams.Busy(), 3);

    // Stream 0 holds the oldest sound, then 1.
    const auto fourth = streams.Begin();
    ASSERT_TRUE(fourth);
    EXPECT_EQ(fourth->stream, 0);
    EXPECT_TRUE(fourth->stopsOlder);
    const auto fifth = streams.Begin();
    EXPECT_EQ(fifth->stream, 1);

    // A stream whose sound ended is taken before any busy one, without stopping anything.
    streams.Finish(2);
    const auto sixth = streams.Begin();
    EXPECT_EQ(sixth->stream, 2);
    EXPECT_FALSE(sixth->stopsOlder);
    EXPECT_EQ(streams.Busy(), 3);
}

TEST(SoundStreams, PoolWithoutStreamsPlaysNothing) {
    SoundStreams streams(0);
    EXPECT_FALSE(streams.Begin());
    streams.Finish(5);  // out of range is ignored
    EXPECT_EQ(streams.Busy(), 0);
}

TEST(RecordingAudio, SoundsGoThroughThePool) {
    RecordingAudio audio;
    audio.CreateSoundPool(16);
    const int click = audio.LoadSound("Sounds/Sounds/button.ogg");
    for (int i = 0; i < 17; ++i) {
        audio.PlaySound(click, 1.0f);
    }
    audio.PlaySound(0, 1.0f);  // a sound that failed to load
    ASSERT_EQ(audio.PlayedSounds().size(), 17u);
    EXPECT_EQ(audio.PlayedSounds().back().stream, 0);
    EXPECT_EQ(audio.PlayedSounds().back().path, "Sounds/Sounds/button.ogg");
    EXPECT_EQ(audio.BusyStreams(), 16);
}

TEST(RecordingAudio, OneTrackAtATimeWithPauseAndStop) {
    RecordingAudio audio;
    const int menu = audio.LoadMusic("Sounds/Music/MainMenu.ogg");
    const int game = audio.LoadMusic("Sounds/Music/Game.ogg");
    ASSERT_NE(menu, game);
    EXPECT_EQ(audio.TrackByPath("Sounds/Music/Game.ogg"), game);

    audio.SetLooping(menu, true);
    audio.SetVolume(menu, 0.5f);
    audio.SeekTo(menu, 1200);
    audio.Play(menu);
    EXPECT_TRUE(audio.IsPlaying(menu));

    audio.Play(game);
    EXPECT_FALSE(audio.IsPlaying(menu));
    EXPECT_EQ(audio.PlayingTrack(), game);
    const auto paused = audio.TrackState(menu);
    ASSERT_TRUE(paused);
    EXPECT_TRUE(paused->looping);
    EXPECT_EQ(paused->volume, 0.5f);
    EXPECT_EQ(paused->positionMs, 1200);  // pausing keeps the place

    audio.Stop(game);
    EXPECT_FALSE(audio.IsPlaying(game));
    EXPECT_EQ(audio.TrackState(game)->positionMs, 0);
    EXPECT_EQ(audio.PlayingTrack(), 0);

    audio.Play(99);
    EXPECT_FALSE(audio.IsPlaying(99));
    EXPECT_FALSE(audio.TrackState(99));
    EXPECT_EQ(audio.Calls().front(), "LoadMusic Sounds/Music/MainMenu.ogg");
    EXPECT_EQ(audio.Calls().back(), "Play 99");
}

}  // namespace
}  // namespace engine
