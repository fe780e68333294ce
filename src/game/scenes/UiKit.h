// Shorthands the scene builders use to lay out screens: a canvas, anchored elements, pictures,
// labels and buttons in the game's own skin.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game::ui {

// Colours of the skin.
inline constexpr engine::Color kGold = engine::Color::FromHex(0xF2C46D);
inline constexpr engine::Color kParchment = engine::Color::FromHex(0xF3E6C8);
inline constexpr engine::Color kInk = engine::Color::FromHex(0x2B1D12);
inline constexpr engine::Color kShadow{0, 0, 0, 0.75f};

engine::SceneObject& Canvas(engine::Scene& scene, std::string name, int sortingOrder);

// An element anchored at `anchor` (0,0 bottom-left .. 1,1 top-right of the parent), its pivot
// there too, moved by `offset` and of `size` canvas pixels.
engine::RectTransform& Element(engine::SceneObject& parent, std::string name, engine::Vec2 anchor,
                               engine::Vec2 offset, engine::Vec2 size);
// An element that fills its parent.
engine::RectTransform& Fill(engine::SceneObject& parent, std::string name);

engine::Image& Picture(engine::RectTransform& element, std::string sprite,
                       engine::Color tint = engine::Color::White());

engine::Text& Label(engine::RectTransform& element, std::string text, float size,
                    engine::Color color = kParchment,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);

// Every window's heading, the same on all of them: the title in gold along the top of the
// parchment, inside its frame, and the red close button in the frame's top-right corner, clear
// of the title.
inline constexpr float kWindowTitleTop = 40;
// How long a menu window takes to fold away when it closes (see engine::Window::foldSeconds).
inline constexpr float kFoldSeconds = 0.15f;
inline constexpr float kWindowTitleHeight = 100;
// Below this, counted from the parchment's top, a window's content starts.
inline constexpr float kWindowHeading = kWindowTitleTop + kWindowTitleHeight + 10;
engine::Text& WindowTitle(engine::RectTransform& panel, std::string text);
engine::Button& WindowClose(engine::RectTransform& panel, std::string name = "BtnClose");

}  // namespace game::ui
