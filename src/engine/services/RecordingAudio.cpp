/*
 * Stands in for an audio device by writing each command down as text and tracking the state it
 * would lead to. Sounds go through a pool of streams that CreateSoundPool must set up first, while
 * music tracks are looked up by handle. Commands with an unknown handle are still recorded but
 * change no state.
 */
#include "engine/services/RecordingAudio.h"

#include <sstream>

namespace engine {
namespace {

// Joins the parts with single spaces, left to right: "PlaySound", 1 and 0.5 give "PlaySound 1
// 0.5".
template <typename... Parts>
std::string Line(const Parts&... parts) {
    std::ostringstream text;
    bool first = true;
    ((text << (first ? "" : " ") << parts, first = false), ...);
    return text.str();
}

}  // namespace

void RecordingAudio::CreateSoundPool(int count) {
    calls.push_back(Line("CreateSoundPool", count));
    // A second call replaces the pool along with its streams.
    streams.emplace(count);
}

int RecordingAudio::LoadSound(const std::string& path) {
    calls.push_back(Line("LoadSound", path));
    sounds.push_back(path);
    // The size after the push makes handles start at 1, so the sound sits at index handle - 1.
    return static_cast<int>(sounds.size());
}

void RecordingAudio::PlaySound(int sound, float volume) {
    calls.push_back(Line("PlaySound", sound, volume));
    if (sound <= 0 || sound > static_cast<int>(sounds.size()) || !streams) {
        return;
    }
    // A sound counts as played when the pool gives it a stream; otherwise just the call is on
    // record.
    if (const auto start = streams->Begin()) {
        played.push_back({sounds[static_cast<std::size_t>(sound - 1)], volume, start->stream});
    }
}

void RecordingAudio::FinishSound(int stream) {
    if (streams) {
        streams->Finish(stream);
    }
}

int RecordingAudio::LoadMusic(const std::string& path) {
    calls.push_back(Line("LoadMusic", path));
    // Starts at 1, which leaves 0 free to mean no track. Handles stay unique as long as no track
    // is removed from the map.
    const int handle = static_cast<int>(tracks.size()) + 1;
    tracks[handle].path = path;
    return handle;
}

RecordingAudio::Track* RecordingAudio::Find(int track) {
    const auto found = tracks.find(track);
    return found != tracks.end() ? &found->second : nullptr;
}

void RecordingAudio::SetLooping(int track, bool looping) {
    calls.push_back(Line("SetLooping", track, looping ? "on" : "off"));
    if (Track* state = Find(track)) {
        state->looping = looping;
    }
}

void RecordingAudio::SetVolume(int track, float volume) {
    calls.push_back(Line("SetVolume", track, volume));
    if (Track* state = Find(track)) {
        state->volume = volume;
    }
}

void RecordingAudio::SeekTo(int track, int milliseconds) {
    calls.push_back(Line("SeekTo", track, milliseconds));
    if (Track* state = Find(track)) {
        state->positionMs = milliseconds;
    }
}

void RecordingAudio::Play(int track) {
    calls.push_back(Line("Play", track));
    Track* state = Find(track);
    if (state == nullptr) {
        return;
    }
    // One track plays at a time. An unknown handle has already returned, so it does not silence
    // the current track.
    for (auto& [handle, other] : tracks) {
        other.playing = false;
    }
    // The position is left alone, so a paused track goes on from where it was.
    state->playing = true;
}

void RecordingAudio::Pause(int track) {
    calls.push_back(Line("Pause", track));
    if (Track* state = Find(track)) {
        state->playing = false;
    }
}

void RecordingAudio::Stop(int track) {
    calls.push_back(Line("Stop", track));
    if (Track* state = Find(track)) {
        state->playing = false;
        // Unlike Pause, Stop rewinds, and the next Play begins at 0.
        state->positionMs = 0;
    }
}

bool RecordingAudio::IsPlaying(int track) const {
    const auto found = tracks.find(track);
    return found != tracks.end() && found->second.playing;
}

std::optional<RecordingAudio::Track> RecordingAudio::TrackState(int track) const {
    const auto found = tracks.find(track);
    if (found == tracks.end()) {
        return std::nullopt;
    }
    return found->second;
}

// A path loaded twice has two handles, and the first match is returned.
int RecordingAudio::TrackByPath(const std::string& path) const {
    for (const auto& [handle, track] : tracks) {
        if (track.path == path) {
            return handle;
        }
    }
    return 0;
}

// Play clears the flag on the other tracks, so the first one found playing is the one.
int RecordingAudio::PlayingTrack() const {
    for (const auto& [handle, track] : tracks) {
        if (track.playing) {
            return handle;
        }
    }
    return 0;
}

}  // namespace engine
