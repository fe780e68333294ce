// The pieces the menu's windows are built from: a window root over a dimmed screen, a parchment
// panel, captioned and round buttons, and the catalogue's texts.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WindowStack.h"
#include "game/localization/LanguageHelper.h"
#include "game/scenes/UiKit.h"

namespace game::ui {

// The catalogue of the running game (read before any menu is built).
const LanguageHelper& Texts();

// A closed window: its own canvas over the whole screen, a dim backdrop that takes every press,
// and the window component of type T on the root.
template <class T>
T& WindowRoot(engine::Scene& scene, std::string name) {
    engine::SceneObject& root = Canvas(scene, std::move(name), 100);
    Picture(Fill(root, "Dim"), "", engine::Color{0, 0, 0, 0.6f}).raycastTarget = true;
    T& window = root.AddComponent<T>();
    root.SetActive(false);
    return window;
}

// A parchment panel of `size`, centred on the screen.
engine::RectTransform& Panel(engine::SceneObject& window, engine::Vec2 size,
                             engine::Vec2 offset = {0, 0});
// The panel's title, as every window has it (see WindowTitle).
engine::Text& PanelTitle(engine::RectTransform& panel, std::string text);

// A gold button with a dark caption; `onClick` runs on a press.
engine::Button& TextButton(engine::SceneObject& parent, std::string name, engine::Vec2 anchor,
                           engine::Vec2 offset, engine::Vec2 size, std::string caption,
                           std::function<void()> onClick);
// A round button with a picture on it (an emoji or an icon).
engine::Button& RoundButton(engine::SceneObject& parent, std::string name, engine::Vec2 anchor,
                            engine::Vec2 offset, float size, std::string picture,
                            std::function<void()> onClick);
// A label in ink for parchment, wrapped and shrunk to fit its box.
engine::Text& InkLabel(engine::SceneObject& parent, std::string name, engine::Vec2 anchor,
                       engine::Vec2 offset, engine::Vec2 size, std::string text, float fontSize);

// A press that only stops the press from reaching what is under it (a padlock over an item).
void SwallowPresses(engine::SceneObject& object);

}  // namespace game::ui
