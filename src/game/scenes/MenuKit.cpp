/*
 * Puts together the panels, buttons and labels of the menu's windows from the basic Element,
 * Picture and Label pieces, so that they share one look. The button builders place a rect under
 * the parent, give it a picture that takes presses, add the button, and subscribe the caller's
 * handler last. Panels and labels are handed back as well, so callers can hang children on them or
 * adjust their settings. Nothing is stored here: the scene objects carry all the state.
 */
#include "game/scenes/MenuKit.h"

#include "engine/ui/Image.h"

namespace game::ui {

const LanguageHelper& Texts() {
    return LanguageHelper::Required();
}

engine::RectTransform& Panel(engine::SceneObject& window, engine::Vec2 size, engine::Vec2 offset) {
    auto& panel = Element(window, "Panel", {0.5f, 0.5f}, offset, size);
    auto& image = Picture(panel, "Sprites/UI/panel.svg");
    // Slicing keeps the 90-wide border unstretched, so one drawing serves panels of different
    // sizes.
    image.type = engine::Image::Type::Sliced;
    image.sliceBorder = 90;
    image.raycastTarget = true;
    return panel;
}

engine::Text& PanelTitle(engine::RectTransform& panel, std::string text) {
    return WindowTitle(panel, std::move(text));
}

engine::Button& TextButton(engine::SceneObject& parent, std::string name, engine::Vec2 anchor,
                           engine::Vec2 offset, engine::Vec2 size, std::string caption,
                           std::function<void()> onClick) {
    auto& rect = Element(parent, std::move(name), anchor, offset, size);
    Picture(rect, "Sprites/UI/button.svg").raycastTarget = true;
    auto& button = rect.Owner().AddComponent<engine::Button>();
    // The caption scales with the button: a 420 by 145 button gets a 360 by 89.9 text area and a
    // font size of 52.2. Wrapping is off, so the caption stays on one line.
    auto& area =
        Element(rect.Owner(), "Caption", {0.5f, 0.5f}, {0, 4}, {size.x - 60, size.y * 0.62f});
    Label(area, std::move(caption), size.y * 0.36f, kInk).settings.wrap = false;
    button.onClick.Subscribe(std::move(onClick));
    return button;
}

engine::Button& RoundButton(engine::SceneObject& parent, std::string name, engine::Vec2 anchor,
                            engine::Vec2 offset, float size, std::string picture,
                            std::function<void()> onClick) {
    auto& rect = Element(parent, std::move(name), anchor, offset, {size, size});
    Picture(rect, "Sprites/UI/button_round.svg").raycastTarget = true;
    auto& button = rect.Owner().AddComponent<engine::Button>();
    // The icon takes 56% of the diameter, so a button of 130 has a picture of 72.8 with the round
    // rim showing around it.
    auto& icon = Element(rect.Owner(), "Icon", {0.5f, 0.5f}, {0, 0}, {size * 0.56f, size * 0.56f});
    Picture(icon, std::move(picture)).preserveAspect = true;
    button.onClick.Subscribe(std::move(onClick));
    return button;
}

engine::Text& InkLabel(engine::SceneObject& parent, std::string name, engine::Vec2 anchor,
                       engine::Vec2 offset, engine::Vec2 size, std::string text, float fontSize) {
    auto& label = Label(Element(parent, std::move(name), anchor, offset, size), std::move(text),
                        fontSize, kInk);
    label.settings.wrap = true;
    return label;
}

void SwallowPresses(engine::SceneObject& object) {
    object.AddComponent<engine::Button>();  // no handler: the press ends here
}

}  // namespace game::ui
