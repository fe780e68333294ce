// Plays animation clips on its object: by name, queued one after another, at a speed per clip
// (negative plays backward from where the clip stands), with a settable time. Runs in game time,
// or in real time for what must play while the game stands still (a lose panel, a title card).
//
// Events fire as play passes them: an event exactly where a frame ends fires in that frame, and
// the point a clip starts from counts on its first frame. A looping clip fires every event of
// every lap it runs through, however long the frame, and keeps the overshoot past its end. No
// event fires once the object, or anything above it, is being destroyed.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

namespace engine {

class Animator : public Component {
public:
    enum class UpdateMode { Normal, UnscaledTime };

    struct State {
        std::shared_ptr<const AnimationClip> clip;  // events sorted by time
        float time = 0;
        float speed = 1;
        float Length() const { return clip->length; }
        float NormalizedTime() const { return clip->length > 0 ? time / clip->length : 1; }
    };

    // Clips
    void AddClip(std::shared_ptr<const AnimationClip> clip);
    bool HasClip(const std::string& name) const { return states_.count(name) > 0; }
    // The clip's playing state: speed and time can be set before or while it plays.
    State* GetState(const std::string& name);

    // Playing
    // Starts the clip from its current time (0 forwards, or wherever time was set), dropping
    // the queue. Returns false for an unknown clip.
    bool Play(const std::string& name);
    // Plays the clip when the current one (and those queued before it) has finished.
    bool PlayQueued(const std::string& name);
    void Stop();
    bool IsPlaying() const { return current_ != nullptr; }
    bool IsPlaying(const std::string& name) const;
    // Moves the playing clip by `seconds` times its speed (what Update does each frame).
    void Advance(float seconds);

    // Which clock drives Update: game time (paused by time scale 0) or real time.
    UpdateMode GetUpdateMode() const { return updateMode_; }
    void SetUpdateMode(UpdateMode mode) { updateMode_ = mode; }

protected:
    void Update() override;

private:
    void Begin(State& state);
    void AdvanceOnce(State& state, float to);
    void AdvanceLoop(State& state, float distance);
    // Fires the events between `from` and `to` of one pass through the clip, in the direction
    // of play; `withFrom` counts an event standing at `from` itself. Returns false when a
    // handler played, stopped or destroyed something, which ends this advance.
    bool FireEvents(const AnimationClip& clip, float from, float to, bool withFrom);
    void Finish();

    std::map<std::string, State> states_;
    State* current_ = nullptr;
    // Counts the point the clip stands at on the next advance (a fresh play or a lap that
    // ended exactly on the clip's boundary).
    bool fromPending_ = false;
    // Changes with every Play, Stop and queued start, so an advance can tell that a handler
    // started something, even the same clip again.
    uint64_t playSerial_ = 0;
    UpdateMode updateMode_ = UpdateMode::Normal;
    std::deque<std::string> queue_;
};

}  // namespace engine
