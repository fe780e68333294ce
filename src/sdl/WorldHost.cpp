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

bool WorldHost::Loading() const {
    return world.Scenes().Busy();
}

double WorldHost::SecondsUntilDue() const {
    return world.RealSecondsUntilDue();
}

bool WorldHost::QuitRequested() const {
    return engine::Services::Installed().device && engine::Services::Device().QuitRequested();
}

void WorldHost::KeyDown(Key key) {
    engine::KeyboardFocus& focus = input.Focus();
    switch (key) {
        case Key::Up:
            focus.Move(engine::KeyboardFocus::Direction::Up);
            break;
        case Key::Down:
            focus.Move(engine::KeyboardFocus::Direction::Down);
            break;
        case Key::Left:
            focus.Move(engine::KeyboardFocus::Direction::Left);
            break;
        case Key::Right:
            focus.Move(engine::KeyboardFocus::Direction::Right);
            break;
        case Key::Press:
            focus.Press();
            break;
    }
}

}  // namespace sdl
