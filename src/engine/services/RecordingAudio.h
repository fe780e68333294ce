// Audio for tests: plays nothing, but keeps every call in order and the state a real player would
// have (which track is loaded, looping, volume, position, whether it plays), so a test can check
// "the menu track restarts from 0" or "with sound off no click is played".
#pragma once

#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/Audio.h"
#include "engine/services/SoundStreams.h"

namespace engine {

class RecordingAudio final : public Audio {
public:
    struct Track {
        std::string path;
        bool looping = false;
        float volume = 1.0f;
        int positionMs = 0;
        bool playing = false;
    };
    struct PlayedSound {
        std::string path;
        float volume;
        int stream;
    };

    // Audio.
    void CreateSoundPool(int streams) override;
    int LoadSound(const std::string& path) override;
    void PlaySound(int sound, float volume) override;
    int LoadMusic(const std::string& path) override;
    void SetLooping(int track, bool looping) override;
    void SetVolume(int track, float volume) override;
    void SeekTo(int track, int milliseconds) override;
    void Play(int track) override;
    void Pause(int track) override;
    void Stop(int track) override;
    bool IsPlaying(int track) const override;
    // Tending is kept apart from the calls: the real time of every Update, and the wait that
    // SecondsUntilDue answers (a test sets it).
    void Update(double realSeconds) override { tendedAt.push_back(realSeconds); }
    double SecondsUntilDue(double) const override { return dueIn; }
    std::vector<double> tendedAt;
    double dueIn = std::numeric_limits<double>::infinity();

    // What happened, one line per call ("Play 2", "SeekTo 2 0", "PlaySound 1 1").
    const std::vector<std::string>& Calls() const { return calls; }
    const std::vector<PlayedSound>& PlayedSounds() const { return played; }
    // The state of a loaded track; nothing for an unknown handle.
    std::optional<Track> TrackState(int track) const;
    // The handle of the track loaded from that path, or 0.
    int TrackByPath(const std::string& path) const;
    // The track now playing, or 0.
    int PlayingTrack() const;
    // Sounds still sounding in the pool; a test ends one with FinishSound(stream).
    int BusyStreams() const { return streams ? streams->Busy() : 0; }
    void FinishSound(int stream);
    void ClearCalls() {
        calls.clear();
        played.clear();
    }

private:
    Track* Find(int track);

    std::vector<std::string> calls;
    std::vector<PlayedSound> played;
    std::vector<std::string> sounds;
    std::map<int, Track> tracks;
    std::optional<SoundStreams> streams;
};

}  // namespace engine
