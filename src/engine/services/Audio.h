// What the game asks of the device's audio: a pool of streams for short sounds such as the button
// click, and a music player for the long looping tracks. The SDL front end plays them; tests use
// RecordingAudio, headless runs SilentAudio.
#pragma once

#include <limits>
#include <string>

namespace engine {

class Audio {
public:
    virtual ~Audio() = default;

    // Short sounds. At most `streams` sounds play at once; a new sound started while all streams
    // are busy stops the one that has played longest, so the latest tap is always heard. Paths
    // are data-folder paths ("Sounds/Sounds/button.ogg"). Handles are positive; 0 means the file
    // could not be loaded, and playing 0 does nothing.
    virtual void CreateSoundPool(int streams) = 0;
    virtual int LoadSound(const std::string& path) = 0;
    virtual void PlaySound(int sound, float volume) = 0;

    // Music. Tracks are loaded once and kept; handles as for sounds. Only one track sounds at a
    // time: playing a track pauses whichever other track was playing. Pause keeps the position,
    // Stop returns to the start; volume is 0..1.
    virtual int LoadMusic(const std::string& path) = 0;
    virtual void SetLooping(int track, bool looping) = 0;
    virtual void SetVolume(int track, float volume) = 0;
    virtual void SeekTo(int track, int milliseconds) = 0;
    virtual void Play(int track) = 0;
    virtual void Pause(int track) = 0;
    virtual void Stop(int track) = 0;
    virtual bool IsPlaying(int track) const = 0;

    // Called once a frame with the real time in seconds. A sound device mixes (and wakes the
    // system) even for silence, so audio that has had nothing to sound for a while may give its
    // device back here and take it again for the next sound or track.
    virtual void Update(double realSeconds) { (void)realSeconds; }
    // Real seconds after `realSeconds` at which Update next has something to do; infinity when
    // nothing is waiting. A still screen sleeps no longer than that.
    virtual double SecondsUntilDue(double realSeconds) const {
        (void)realSeconds;
        return std::numeric_limits<double>::infinity();
    }
};

}  // namespace engine
