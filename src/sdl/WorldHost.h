// Connects the front end to the running game world: window size to the engine's screen, input
// to the engine's input, frames to the world's step and the engine's draw-list builder.
#pragma once

#include "engine/core/World.h"
#include "engine/ui/Input.h"
#include "sdl/FrameHost.h"

namespace sdl {

class WorldHost final : public FrameHost {
public:
    explicit WorldHost(engine::World& world);

    void ScreenChanged(int pixelsW, int pixelsH) override;
    void PointerDown(engine::Vec2 canvasPoint) override { input.PointerDown(canvasPoint); }
    void PointerMove(engine::Vec2 canvasPoint) override { input.PointerMove(canvasPoint); }
    void PointerUp(engine::Vec2 canvasPoint) override { input.PointerUp(canvasPoint); }
    void Wheel(float dy) override { input.Wheel(dy); }
    void BackKey() override { input.BackKey(); }
    void Step(float seconds) override;
    void Build(engine::DrawList& list) override;
    double SecondsUntilDue() const override;
    bool Loading() const override;
    bool QuitRequested() const override;

private:
    engine::World& world;
    engine::Input input;
};

}  // namespace sdl
