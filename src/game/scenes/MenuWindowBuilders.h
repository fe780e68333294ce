// The builders of the menu's windows, one file each; BuildMenuWindows calls them. Each builds
// its window closed into the scene and returns the window.
#pragma once

namespace engine {
class Scene;
class Window;
}  // namespace engine

namespace game {

engine::Window& BuildHeroWindow(engine::Scene& scene);
engine::Window& BuildWeaponWindow(engine::Scene& scene);
engine::Window& BuildSpellWindow(engine::Scene& scene);
engine::Window& BuildShopWindow(engine::Scene& scene);
engine::Window& BuildDiaryWindow(engine::Scene& scene);
// During play the diary stops the game while it is up.
engine::Window& BuildDiaryWindow(engine::Scene& scene, bool duringPlay);

}  // namespace game
