// Game time and real time. Game time advances by real time times the time scale, so a time
// scale of 0 stops everything that counts game seconds while real-time waits go on. Both are
// kept in double precision: a float clock drifts by minutes over a long session and its frames
// grow uneven; the frame's delta stays a float.
#pragma once

#include <cstdint>

namespace engine {

class Clock {
public:
    double Time() const { return time_; }
    float DeltaTime() const { return deltaTime_; }
    double RealTime() const { return realTime_; }
    float RealDeltaTime() const { return realDeltaTime_; }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) {
        timeScale_ = scale < 0 ? 0 : scale;
        ++timeScaleChanges_;
    }
    // How many times the scale was set: lets whoever set it tell whether anyone else has since.
    uint64_t TimeScaleChanges() const { return timeScaleChanges_; }
    float FixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(float step) { fixedDeltaTime_ = step; }
    uint64_t FrameCount() const { return frameCount_; }

    // Starts a new frame that lasted `realSeconds`.
    void Advance(double realSeconds) {
        if (realSeconds < 0) {
            realSeconds = 0;
        }
        const double gameSeconds = realSeconds * timeScale_;
        realDeltaTime_ = static_cast<float>(realSeconds);
        realTime_ += realSeconds;
        deltaTime_ = static_cast<float>(gameSeconds);
        time_ += gameSeconds;
        ++frameCount_;
    }

private:
    double time_ = 0;
    float deltaTime_ = 0;
    double realTime_ = 0;
    float realDeltaTime_ = 0;
    float timeScale_ = 1;
    float fixedDeltaTime_ = 0.02f;
    uint64_t frameCount_ = 0;
    uint64_t timeScaleChanges_ = 0;
};

}  // namespace engine
