// The main menu's windows opened from its buttons: heroes, weapons, spells, the shop and the
// diary. Each is built closed into the menu scene and opened on the window stack.
#pragma once

namespace engine {
class Scene;
class Window;
}  // namespace engine

namespace game {

struct MenuWindows {
    engine::Window* heroes = nullptr;
    engine::Window* weapons = nullptr;
    engine::Window* spells = nullptr;
    engine::Window* shop = nullptr;
    engine::Window* diary = nullptr;
};

// Builds the windows into `scene`; a window not built yet stays null and its button opens nothing.
MenuWindows BuildMenuWindows(engine::Scene& scene);

}  // namespace game
