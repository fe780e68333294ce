// The spell panel of the game screen: its row of buttons above the hero's panel, the component that
// builds them and carries out casts, and the floor's floating messages for the adverts.
#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

class SpellItem;

// Builds the panel on the game screen's HUD canvas.
engine::RectTransform& BuildSpellPanel(engine::Scene& scene, engine::SceneObject& hudCanvas);
// One spell button at `index` of the row under `panel` (the panel's button template).
SpellItem& MakeSpellButton(engine::SceneObject& panel, int index);

}  // namespace game
