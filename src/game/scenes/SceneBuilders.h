// One builder per scene: each creates the scene's objects, lays them out and sets the fields a
// designer would set on them.
#pragma once

namespace engine {
class Scene;
}

namespace game {

void BuildLoadingScene(engine::Scene& scene);
void BuildPersistentScene(engine::Scene& scene);
void BuildMenuScene(engine::Scene& scene);
void BuildGameScene(engine::Scene& scene);

}  // namespace game
