// The parts every menu window shares: a dimmed backdrop, the parchment panel with its title and
// close button, the balance strip, captioned buttons, stat rows and scrolled lists.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/progression/BalanceTexts.h"
#include "game/progression/StatItems.h"

namespace game::ui {

// Ink and accent colours of the windows.
inline constexpr engine::Color kDarkInk = engine::Color::FromHex(0x3A2614);
inline constexpr engine::Color kDim{0, 0, 0, 0.6f};

struct WindowFrame {
    engine::SceneObject* root = nullptr;     // the window's own canvas; closed (inactive)
    engine::RectTransform* panel = nullptr;  // the parchment sheet, 1000 x 1640
    engine::RectTransform* body = nullptr;   // the sheet's inner area below the strip
    engine::Button* close = nullptr;
    engine::Text* title = nullptr;
};

// The root with its canvas and a backdrop that takes every tap. The caller adds the window
// component to `root` and closes the root when the build is done.
WindowFrame WindowShell(engine::Scene& scene, std::string name, std::string title);

// Coin and rune counts along the sheet's top; with `scrolls` a second row under them holds the
// three scroll counts, and the strip is kScrollRowHeight taller.
inline constexpr float kScrollRowHeight = 80;
BalanceTexts BalanceStrip(engine::RectTransform& panel, bool scrolls);

// The picture of a bag item, by its name.
std::string ItemSprite(const std::string& itemName);

// A button of the skin with a caption; `sprite` picks the plain or the round button.
engine::Button& CaptionButton(engine::SceneObject& parent, std::string name, engine::Vec2 anchor,
                              engine::Vec2 offset, engine::Vec2 size, std::string caption,
                              float fontSize, std::string sprite = "Sprites/UI/button.svg");
// The caption label of a button built by CaptionButton.
engine::Text& CaptionOf(engine::Button& button);

// A wrapped label for running text.
engine::Text& Paragraph(engine::RectTransform& element, std::string text, float size,
                        engine::Color color = kDarkInk,
                        engine::TextAnchor alignment = engine::TextAnchor::UpperCenter);

// A bar of `layers` stacked fills (bottom first) in an element; returns the fills.
struct BarParts {
    engine::Image* fills[3] = {nullptr, nullptr, nullptr};
};
BarParts Bar(engine::RectTransform& element, int layers, const engine::Color* colors);

// A vertical scrolled list inside `area`; returns its content, which a VerticalLayoutGroup and a
// ContentSizeFitter keep as tall as its rows.
engine::RectTransform& ScrollList(engine::RectTransform& area, std::string name, float spacing);

// Lays out a stat row with one change bar on `item`'s object (an element of the row's size, 880
// by 118): icon, caption and value over the bar. The widths split the line between the caption
// and the value.
void TwoBarStatRow(TwoBarStatItem& item, float nameWidth, float valueWidth);

}  // namespace game::ui
