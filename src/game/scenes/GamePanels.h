// Builders of the floor's panels and bars: the win and lose panels with the fortune wheel, the
// pause window and the buttons of the top bar. Each is built closed into the game scene.
#pragma once

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace game {

class LevelManager;

// The win and lose panels, handed to `level`.
void BuildEndPanels(engine::Scene& scene, LevelManager& level);
// The pause window, the settings and diary windows it opens, the back key's pause, and the
// pause, diary and bag buttons on `hud` (a screen canvas).
void BuildPauseAndBars(engine::Scene& scene, engine::SceneObject& hud);

}  // namespace game
