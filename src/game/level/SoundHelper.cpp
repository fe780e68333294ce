/*
 * Loads two music tracks and a click, then starts and pauses them on request, reading the player's
 * settings at each start. InitNativeAudio fills in the shared ids, so a play call made before it
 * would use id 0. Starting one track leaves the other running; the caller stops it.
 */
#include "game/level/SoundHelper.h"

#include <string>

#include "engine/core/World.h"
#include "engine/services/Audio.h"
#include "engine/services/Prefs.h"
#include "engine/services/Services.h"
#include "game/progression/PrefsNames.h"

namespace game {

namespace {
// A setting that was never saved reads as 1, so it counts as on.
bool SettingOn(std::string_view key) {
    return engine::Services::Prefs().GetInt(std::string(key), 1) != 0;
}

// A track started or stopped changes when the sound device may be let go; the audio looks again
// on the next frame.
void SoundChanged() {
    if (engine::World::HasCurrent()) {
        engine::World::Current().StepWithin(0);
    }
}

void PlayTrack(int track) {
    engine::Audio& audio = engine::Services::Audio();
    if (!SettingOn(PrefsNames::SETTINGS_MUSIC) || audio.IsPlaying(track)) {
        return;
    }
    audio.SetLooping(track, true);
    audio.SetVolume(track, 1.0f);
    // Stopping only pauses, so this rewind makes the track begin again from its start.
    audio.SeekTo(track, 0);
    audio.Play(track);
    SoundChanged();
}

// Ignores the music setting, so a track can still be stopped after music is turned off.
void PauseTrack(int track) {
    engine::Audio& audio = engine::Services::Audio();
    if (audio.IsPlaying(track)) {
        audio.Pause(track);
        SoundChanged();
    }
}
}  // namespace

void SoundHelper::InitNativeAudio() {
    engine::Audio& audio = engine::Services::Audio();
    audio.CreateSoundPool(16);
    menuMusicID = audio.LoadMusic(kMenuMusicPath);
    gameMusicID = audio.LoadMusic(kGameMusicPath);
    buttonSoundID = audio.LoadSound(kButtonSoundPath);
}

void SoundHelper::Update() {
    engine::World& world = engine::World::Current();
    const double now = world.GetClock().RealTime();
    engine::Audio& audio = engine::Services::Audio();
    audio.Update(now);
    // Uses the same `now` as the update, so both work from one moment.
    world.StepWithin(audio.SecondsUntilDue(now));
}

void SoundHelper::PlayButtonSound() {
    if (SettingOn(PrefsNames::SETTINGS_SOUND)) {
        engine::Services::Audio().PlaySound(buttonSoundID, 1.0f);
    }
}

void SoundHelper::PlayMenuMusic() {
    PlayTrack(menuMusicID);
}
void SoundHelper::PlayGameMusic() {
    PlayTrack(gameMusicID);
}
void SoundHelper::StopMenuMusic() {
    PauseTrack(menuMusicID);
}
void SoundHelper::StopGameMusic() {
    PauseTrack(gameMusicID);
}

}  // namespace game
