// Pieces of the game scene built in files of their own.
#pragma once

namespace engine {
class Scene;
}

namespace game {

// The tie between the floor and the shared windows of the run, and the floating messages,
// which show over every window.
void BuildPlayWindowsLink(engine::Scene& scene);

}  // namespace game
