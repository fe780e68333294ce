/*
 * Builds the pieces that windows are put together from: a canvas with a dim layer and a panel,
 * buttons with captions, and labels tied to a catalogue key. A window starts with MakeWindowFrame,
 * and the other functions then add to its panel or to elements inside it. Captions begin empty; a
 * localization component on the same object carries the key.
 */
#include "game/scenes/WindowSkin.h"

#include "engine/ui/Image.h"
#include "game/localization/LocalizationButton.h"
#include "game/localization/LocalizationLabel.h"
#include "game/scenes/UiKit.h"

namespace game::ui {

WindowFrame MakeWindowFrame(engine::Scene& scene, std::string name, engine::Vec2 size,
                            engine::Vec2 offset) {
    engine::SceneObject& root = Canvas(scene, std::move(name), 100);
    // The dim layer takes every tap, so nothing under the window is pressed.
    Picture(Fill(root, "Dim"), "", engine::Color{0.05f, 0.03f, 0.02f, 0.72f});
    auto& panel = Element(root, "Panel", {0.5f, 0.5f}, offset, size);
    auto& parchment = Picture(panel, "Sprites/UI/panel.svg");
    parchment.type = engine::Image::Type::Sliced;
    parchment.sliceBorder = 60;
    // The root comes back inactive, so the caller can add its component and contents before the
    // window is shown.
    root.SetActive(false);
    return {root, panel};
}

engine::Button& SkinButton(engine::SceneObject& parent, std::string name, engine::Vec2 anchor,
                           engine::Vec2 offset, engine::Vec2 size, std::string captionKey,
                           engine::Text** caption) {
    auto& rect = Element(parent, std::move(name), anchor, offset, size);
    auto& face = Picture(rect, "Sprites/UI/button.svg");
    face.type = engine::Image::Type::Sliced;
    face.sliceBorder = 40;
    auto& button = rect.Owner().AddComponent<engine::Button>();
    // The caption area is 40 narrower and 30 lower than the button: a 300 by 100 button gives 260
    // by 70.
    auto& captionRect =
        Element(rect.Owner(), "Caption", {0.5f, 0.5f}, {0, 4}, {size.x - 40, size.y - 30});
    auto& label = Label(captionRect, "", 46, kInk);
    label.settings.minSize = 26;
    // With an empty key no localization component is added, and the caller writes the text through
    // `caption`.
    if (!captionKey.empty()) {
        captionRect.Owner().AddComponent<LocalizationButton>().label = std::move(captionKey);
    }
    if (caption != nullptr) {
        *caption = &label;
    }
    return button;
}

engine::Button& CloseButton(engine::SceneObject& panel, std::string name) {
    return WindowClose(*panel.GetComponent<engine::RectTransform>(), std::move(name));
}

engine::Text& CatalogueLabel(engine::RectTransform& element, std::string key, float size,
                             engine::Color color) {
    auto& label = Label(element, "", size, color);
    element.Owner().AddComponent<LocalizationLabel>().label = std::move(key);
    return label;
}

}  // namespace game::ui
