// Switches a whole subtree of UI: whether its buttons can be pressed and whether it takes taps
// at all. Its opacity is the object's localAlpha, inherited by everything under it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace engine {

class CanvasGroup : public Component {
public:
    bool interactable = true;
    bool blocksRaycasts = true;

    float Alpha() const { return Owner().localAlpha; }
    void SetAlpha(float alpha) { Owner().localAlpha = alpha; }

    // False when an enabled group on `object` or above it turns interaction off.
    static bool AllowsInteraction(const SceneObject& object);
};

}  // namespace engine
