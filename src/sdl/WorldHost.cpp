#include "sdl/WorldHost.h"

#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/services/Device.h"
#include "engine/services/Services.h"

namespace sdl {

WorldHost::WorldHost(engine::World& world_, engine::SafeInsets safeArea_)
    : world(world_), safeArea(safeArea_) {}

void WorldHost::ScreenChanged(int pixelsW, int pixelsH) {
    engine::Screen::Set(static_cast<float>(pixelsW), static_cast<float>(pixelsH), safeArea);
}

void WorldHost::Step(float seconds) {
    world.Step(seconds);
}

void WorldHost::Build(engine::DrawList& list) {
    list.Clear();
    engine::Renderer::Build(world, list);
}

bool WorldHost::Busy() const {
    return world.Routines().Count() > 0 || world.GetTweens().Count() > 0;
}

bool WorldHost::QuitRequested() const {
    return engine::Services::Installed().device && engine::Services::Device().QuitRequested();
}

}  // namespace sdl
