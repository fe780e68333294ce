// Builds the shared windows of the run into the persistent scene and hands them to the bag:
// the bag itself, the loot and description windows, the code lock and the story window.
#pragma once

namespace engine {
class Scene;
}

namespace game {

class InventoryHelper;

void BuildInventoryWindows(engine::Scene& scene, InventoryHelper& inventory);

// One builder per window.
void BuildInventoryWindow(engine::Scene& scene, InventoryHelper& inventory);
void BuildGetItemWindow(engine::Scene& scene, InventoryHelper& inventory);
void BuildDescriptionWindow(engine::Scene& scene, InventoryHelper& inventory);
void BuildCodeLockWindow(engine::Scene& scene, InventoryHelper& inventory);
void BuildStoryWindow(engine::Scene& scene, InventoryHelper& inventory);

}  // namespace game
