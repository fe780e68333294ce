// The look shared by the windows of the run: a dimmed screen that takes every tap, a parchment
// panel, captioned buttons whose captions come from the catalogue, and titles.
#pragma once

#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game::ui {

// The bag's parchment, which its item windows cover exactly.
inline constexpr engine::Vec2 kBagPanelSize{980, 1500};

struct WindowFrame {
    engine::SceneObject& root;     // carries the canvas and the window component
    engine::RectTransform& panel;  // the parchment
};

// A closed window: its canvas, the dim layer and a panel of `size` at `offset` from the middle.
WindowFrame MakeWindowFrame(engine::Scene& scene, std::string name, engine::Vec2 size,
                            engine::Vec2 offset = {0, 0});

// A button in the skin; its caption is the catalogue's btns text under `captionKey`. The
// caption label is returned through `caption` when asked.
engine::Button& SkinButton(engine::SceneObject& parent, std::string name, engine::Vec2 anchor,
                           engine::Vec2 offset, engine::Vec2 size, std::string captionKey,
                           engine::Text** caption = nullptr);

// The close button every window has, in the panel's top-right corner (see WindowClose).
engine::Button& CloseButton(engine::SceneObject& panel, std::string name = "BtnClose");

// A label whose text is the catalogue's labels text under `key`.
engine::Text& CatalogueLabel(engine::RectTransform& element, std::string key, float size,
                             engine::Color color);

}  // namespace game::ui
