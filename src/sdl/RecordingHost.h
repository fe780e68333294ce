// The window's frames as a recording needs them: the game steps in even 1/60 s frames, as many
// as the real time asks for, so a replay at 1/60 s a frame plays the same game; screen changes
// are written down with the frame they came before (the inputs are, by the recorder itself).
#pragma once

#include "game/level/Recording.h"
#include "sdl/FrameHost.h"

namespace sdl {

class RecordingHost final : public FrameHost {
public:
    RecordingHost(FrameHost& inner, game::Recorder& recorder) : inner(inner), recorder(recorder) {}

    void ScreenChanged(int pixelsW, int pixelsH) override;
    void PointerDown(engine::Vec2 p) override { inner.PointerDown(p); }
    void PointerMove(engine::Vec2 p) override { inner.PointerMove(p); }
    void PointerUp(engine::Vec2 p) override { inner.PointerUp(p); }
    void Wheel(float dy) override { inner.Wheel(dy); }
    void BackKey() override { inner.BackKey(); }
    void Step(float seconds) override;
    void Build(engine::DrawList& list) override { inner.Build(list); }
    double SecondsUntilDue() const override { return inner.SecondsUntilDue(); }
    bool Loading() const override { return inner.Loading(); }
    bool QuitRequested() const override { return inner.QuitRequested(); }

    static constexpr double kFrame = 1.0 / 60;

private:
    FrameHost& inner;
    game::Recorder& recorder;
    double owed = 0;  // real time not stepped yet
};

}  // namespace sdl
