/*
 * Passes the front end's calls on to the engine: window size to the global screen, time to the
 * world, and the world's state into a draw list.
 */
#include "sdl/WorldHost.h"

#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/services/Device.h"
#include "engine/services/Services.h"

namespace sdl {

WorldHost::WorldHost(engine::World& world_) : world(world_) {}

void WorldHost::ScreenChanged(int pixelsW, int pixelsH) {
    engine::Screen::Set(static_cast<float>(pixelsW), static_cast<float>(pixelsH));
}

void WorldHost::Step(float seconds) {
    world.Step(seconds);
}

void WorldHost::Build(engine::DrawList& list) {
    // Nothing from the caller's last frame stays in the list.
    list.Clear();
    engine::Renderer::Build(world, list);
}

bool WorldHost::Loading() const {
    return world.Scenes().Busy();
}

double WorldHost::SecondsUntilDue() const {
    return world.RealSecondsUntilDue();
}

bool WorldHost::QuitRequested() const {
    // Asks the device only if one is installed; without one there is no quit request.
    return engine::Services::Installed().device && engine::Services::Device().QuitRequested();
}

}  // namespace sdl
