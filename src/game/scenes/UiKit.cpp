/*
 * Provides the small building blocks from which the scene builders compose their screens. Element
 * and Fill create a child object and place it; Picture and Label then add a component to such an
 * element and return it for further settings. The window title and close button are made from
 * these same pieces and share the size constants below, which keeps them clear of each other.
 */
#include "game/scenes/UiKit.h"

#include <algorithm>

#include "engine/ui/Canvas.h"

namespace game::ui {

namespace {
constexpr float kCloseSize = 120;
constexpr float kCloseInset = 28;
}  // namespace

engine::SceneObject& Canvas(engine::Scene& scene, std::string name, int sortingOrder) {
    engine::SceneObject& o = scene.CreateObject(std::move(name));
    o.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
    o.AddComponent<engine::RectTransform>();
    return o;
}

engine::RectTransform& Element(engine::SceneObject& parent, std::string name, engine::Vec2 anchor,
                               engine::Vec2 offset, engine::Vec2 size) {
    auto& rt = parent.CreateChild(std::move(name)).AddComponent<engine::RectTransform>();
    // Anchor and pivot are the same point, so the offset is the gap from that edge or corner. At
    // {1, 1} an offset of -28 moves the element 28 pixels inwards.
    rt.SetAnchor(anchor).SetPivot(anchor).SetPosition(offset).SetSize(size);
    return rt;
}

engine::RectTransform& Fill(engine::SceneObject& parent, std::string name) {
    return parent.CreateChild(std::move(name)).AddComponent<engine::RectTransform>().Stretch();
}

engine::Image& Picture(engine::RectTransform& element, std::string sprite, engine::Color tint) {
    auto& image = element.Owner().AddComponent<engine::Image>();
    image.sprite = std::move(sprite);
    image.color = tint;
    return image;
}

engine::Text& Label(engine::RectTransform& element, std::string text, float size,
                    engine::Color color, engine::TextAnchor alignment) {
    auto& label = element.Owner().AddComponent<engine::Text>();
    label.settings.fontSize = size;
    label.settings.maxSize = size;
    // Best fit may shrink the text to half its size, so 60 can drop to 30. Callers that need a
    // different floor change it afterwards.
    label.settings.minSize = size * 0.5f;
    label.settings.bestFit = true;  // long words and translations shrink rather than wrap
    label.color = color;
    label.settings.alignment = alignment;
    // Text inside a button must not catch the press meant for the button.
    label.raycastTarget = false;
    label.SetText(std::move(text));
    return label;
}

engine::Text& WindowTitle(engine::RectTransform& panel, std::string text) {
    // The close button's room is taken off both sides because the title is centred. A 940-wide
    // panel leaves 940 - 296 - 60 = 584; below 656 the minimum of 300 applies. The panel needs its
    // size before this is called.
    const float width = panel.Size().x - 2 * (kCloseSize + kCloseInset) - 60;
    auto& rect = Element(panel.Owner(), "Title", {0.5f, 1}, {0, -kWindowTitleTop},
                         {std::max(width, 300.0f), kWindowTitleHeight});
    auto& label = Label(rect, std::move(text), 72, kGold);
    label.outline = kShadow;
    // A long name (an item's) takes two lines rather than running under the close button.
    label.settings.wrap = true;
    label.settings.bestFit = true;
    label.settings.minSize = 36;
    label.settings.maxSize = 72;
    return label;
}

engine::Button& WindowClose(engine::RectTransform& panel, std::string name) {
    auto& rect = Element(panel.Owner(), std::move(name), {1, 1}, {-kCloseInset, -kCloseInset},
                         {kCloseSize, kCloseSize});
    // The picture is what receives the press, so raycasts are switched on explicitly. No handler
    // is attached; the caller subscribes to the returned button.
    Picture(rect, "Sprites/UI/close.svg").raycastTarget = true;
    return rect.Owner().AddComponent<engine::Button>();
}

}  // namespace game::ui
