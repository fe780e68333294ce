// The root of a tree of UI elements. A screen-space canvas covers the whole screen and is drawn
// over the world, canvases by sorting order; a world-space canvas (a card's speech bubble) is
// sized by its RectTransform in canvas units, placed by its object in the world and drawn among
// the world pictures by its sorting layer and order.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiFrame.h"

namespace engine {

class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpace, WorldSpace };

    RenderMode renderMode = RenderMode::ScreenSpace;
    int sortingOrder = 0;
    int sortingLayer = 0;
    // A canvas nested in another is normally part of it; with this it is drawn and hit-tested
    // on its own at its own sorting order.
    bool overrideSorting = false;
    // Whether taps are tested against this canvas's elements at all.
    bool blocksRaycasts = true;

    // No enabled canvas above it.
    bool IsRoot() const;
    // Drawn on its own: a root, or a nested canvas with overrideSorting.
    bool IsSeparate() const { return IsRoot() || overrideSorting; }
    // The frame its children are laid out in, for a root canvas.
    UiFrame RootFrame() const;
};

}  // namespace engine
