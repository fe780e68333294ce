// Plays animation clips on its object: by name, queued one after another, at a speed per clip
// (negative plays backward from where the clip stands), with a settable time. Runs in game time.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

namespace engine {

class Animator : public Component {
public:
    struct State {
        std::shared_ptr<const AnimationClip> clip;
        float time = 0;
        float speed = 1;
        float Length() const { return clip->length; }
        float NormalizedTime() const { return clip->length > 0 ? time / clip->length : 1; }
    };

    void AddClip(std::shared_ptr<const AnimationClip> clip);
    bool HasClip(const std::string& name) const { return states_.count(name) > 0; }
    // The clip's playing state: speed and time can be set before or while it plays.
    State* GetState(const std::string& name);

    // Starts the clip from its current time (0 forwards, or wherever time was set), dropping
    // the queue. Returns false for an unknown clip.
    bool Play(const std::string& name);
    // Plays the clip when the current one (and those queued before it) has finished.
    bool PlayQueued(const std::string& name);
    void Stop();
    bool IsPlaying() const { return current_ != nullptr; }
    bool IsPlaying(const std::string& name) const;
    // Moves the playing clip by `seconds` of clip time (what Update does each frame).
    void Advance(float seconds);

protected:
    void Update() override;

private:
    void Begin(State& state);
    void FireEvents(const State& state, float from, float to, bool first);
    void Finish();

    std::map<std::string, State> states_;
    State* current_ = nullptr;
    bool firstFrame_ = false;
    std::deque<std::string> queue_;
};

}  // namespace engine
