/*
 * Composes the pieces that menu windows share out of the basic elements, pictures and labels of
 * the UI kit. A window starts with WindowShell, then adds a balance strip, buttons, bars or a
 * scrolled list to the panel it got back. The functions keep no state: they create objects under
 * the parent they are given and return references or pointers into the scene, which a window
 * stores to update later. ItemSprite alone reads a running manager, so the scroll icons of the
 * strip depend on the inventory being there when the strip is built.
 */
#include "game/scenes/MenuWindowKit.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "game/inventory/InventoryHelper.h"
#include "game/scenes/UiKit.h"

namespace game::ui {

namespace {
constexpr engine::Vec2 kPanelSize{1000, 1640};
// The height kept for the title at the top of the sheet; the balance strip starts 10 below it, at
// -160.
constexpr float kTitleBand = 150;

// One icon and count of the balance strip.
engine::Text& Balance(engine::RectTransform& strip, const char* name, const std::string& icon,
                      float x, float y, float width) {
    auto& cell = Element(strip.Owner(), name, {0, 0.5f}, {x, y}, {width, 80});
    Picture(Element(cell.Owner(), "Icon", {0, 0.5f}, {0, 0}, {64, 64}), icon).preserveAspect = true;
    // The count begins 8 after the 64 wide icon and ends 4 short of the cell's edge: a cell of 380
    // leaves 304 for the digits, one of 260 leaves 184.
    auto& count = Element(cell.Owner(), "Count", {0, 0.5f}, {72, 0}, {width - 76, 70});
    return Label(count, "0", 44, kParchment, engine::TextAnchor::MiddleLeft);
}
}  // namespace

// Gives an empty path both when there is no inventory manager yet and when the name is unknown, so
// callers need no check of their own before passing it on as a picture.
std::string ItemSprite(const std::string& itemName) {
    const InventoryHelper* inventory = InventoryHelper::Instance();
    const InventoryItemData* item =
        inventory != nullptr ? inventory->GetNeededDataByName(itemName) : nullptr;
    return item != nullptr ? item->ObjectSprite() : std::string();
}

WindowFrame WindowShell(engine::Scene& scene, std::string name, std::string title) {
    WindowFrame frame;
    frame.root = &Canvas(scene, std::move(name), 100);
    // The dimmed world behind the sheet takes every tap, so nothing under the window reacts.
    Picture(Fill(*frame.root, "Dim"), "", kDim);

    frame.panel = &Element(*frame.root, "Panel", {0.5f, 0.5f}, {0, -20}, kPanelSize);
    auto& sheet = Picture(*frame.panel, "Sprites/UI/panel.svg");
    sheet.type = engine::Image::Type::Sliced;
    sheet.sliceBorder = 90;

    frame.title = &WindowTitle(*frame.panel, std::move(title));
    frame.close = &WindowClose(*frame.panel, "Close");

    return frame;
}

BalanceTexts BalanceStrip(engine::RectTransform& panel, bool scrolls) {
    auto& strip = Element(panel.Owner(), "Balances", {0.5f, 1}, {0, -kTitleBand - 10},
                          {900, scrolls ? 90 + kScrollRowHeight : 90});
    auto& back = Picture(strip, "Sprites/UI/panel_dark.svg");
    back.type = engine::Image::Type::Sliced;
    back.sliceBorder = 40;
    // Every count gets room for ten digits: a long-kept save can hold that many.
    BalanceTexts texts;
    // Offsets are measured from the strip's middle. With scrolls the strip is 170 high and the
    // rows sit at 40 and -40, so the two 80 high rows meet in the middle with 5 to spare above and
    // below. Without them the one row is centred.
    const float top = scrolls ? kScrollRowHeight / 2 : 0;
    texts.coins = Balance(strip, "Coins", "Sprites/UI/coin_icon.svg", 60, top, 380);
    texts.runes = Balance(strip, "Runes", "Sprites/UI/rune_icon.svg", 480, top, 380);
    // The scroll labels are assigned only here, so a strip built without scrolls leaves those
    // three fields as BalanceTexts starts them. The cells are 260 wide and 285 apart, and the last
    // ends at 890 of the strip's 900.
    if (scrolls) {
        const float y = -kScrollRowHeight / 2;
        texts.commonScrolls =
            Balance(strip, "CommonScrolls", ItemSprite("CommonScroll"), 60, y, 260);
        texts.rareScrolls = Balance(strip, "RareScrolls", ItemSprite("RareScroll"), 345, y, 260);
        texts.epicScrolls = Balance(strip, "EpicScrolls", ItemSprite("EpicScroll"), 630, y, 260);
    }
    return texts;
}

engine::Button& CaptionButton(engine::SceneObject& parent, std::string name, engine::Vec2 anchor,
                              engine::Vec2 offset, engine::Vec2 size, std::string caption,
                              float fontSize, std::string sprite) {
    auto& rect = Element(parent, std::move(name), anchor, offset, size);
    auto& face = Picture(rect, std::move(sprite));
    face.type = engine::Image::Type::Sliced;
    face.sliceBorder = 40;
    auto& button = rect.Owner().AddComponent<engine::Button>();
    auto& captionRect = Fill(rect.Owner(), "Caption");
    // The caption stretches with the button, so this size is a difference from the parent: a
    // button of 420 by 140 leaves 380 by 124 for the text.
    captionRect.SetSize({-40, -16});  // keep the text off the button's rim
    Label(captionRect, std::move(caption), fontSize, kInk);
    return button;
}

// Finds the label by the child name "Caption" that CaptionButton gives it and follows the result
// without a check, so the name must stay the same in both and the button must have such a child.
engine::Text& CaptionOf(engine::Button& button) {
    return *button.Owner().FindChild("Caption")->GetComponent<engine::Text>();
}

engine::Text& Paragraph(engine::RectTransform& element, std::string text, float size,
                        engine::Color color, engine::TextAnchor alignment) {
    engine::Text& label = Label(element, std::move(text), size, color, alignment);
    label.settings.wrap = true;
    return label;
}

// Draws at most three layers, the size of BarParts::fills; entries past the requested count stay
// null, and zero layers gives just the background. `colors` must hold a colour for each layer
// drawn.
BarParts Bar(engine::RectTransform& element, int layers, const engine::Color* colors) {
    auto& back = Picture(element, "Sprites/UI/bar_back.svg");
    back.type = engine::Image::Type::Sliced;
    back.sliceBorder = 28;
    BarParts parts;
    for (int i = 0; i < layers && i < 3; ++i) {
        auto& fillRect = Fill(element.Owner(), "Fill" + std::to_string(i));
        // Leaves a rim of 6 on each side: a bar of 768 by 48 gets fills of 756 by 36.
        fillRect.SetSize({-12, -12});
        auto& fill = Picture(fillRect, "Sprites/UI/bar_fill.svg", colors[i]);
        fill.type = engine::Image::Type::Filled;
        fill.raycastTarget = false;
        parts.fills[i] = &fill;
    }
    return parts;
}

// Returns the content, not the outer view, because rows have to be added under the object that
// carries the layout group. The given name goes to the view.
engine::RectTransform& ScrollList(engine::RectTransform& area, std::string name, float spacing) {
    auto& view = Fill(area.Owner(), std::move(name));
    Picture(view, "", engine::Color::Clear());  // takes drags between the rows
    auto& content = Element(view.Owner(), "Content", {0.5f, 1}, {0, 0}, {0, 0});
    content.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1});
    auto& list = content.Owner().AddComponent<engine::VerticalLayoutGroup>();
    // Rows take their width from the list, so a caller has to set only their height.
    list.childControlCross = true;
    list.spacing = spacing;
    list.padding = {10, 10, 10, 10};
    content.Owner().AddComponent<engine::ContentSizeFitter>();
    view.Owner().AddComponent<engine::ScrollView>().content = content;
    return content;
}

// The caption starts at 112, past the 92 wide icon and a gap of 20, and the value ends at the
// row's right edge. In a row of 880 the two widths may add up to 768 before they overlap.
void TwoBarStatRow(TwoBarStatItem& item, float nameWidth, float valueWidth) {
    engine::SceneObject& row = item.Owner();
    auto& icon = Picture(Element(row, "Icon", {0, 0.5f}, {0, 0}, {92, 92}), "");
    icon.preserveAspect = true;
    item.icon = icon;
    item.statName = Label(Element(row, "Name", {0, 1}, {112, -4}, {nameWidth, 52}), "", 38,
                          kDarkInk, engine::TextAnchor::MiddleLeft);
    item.statValue = Label(Element(row, "Value", {1, 1}, {0, -4}, {valueWidth, 52}), "", 38,
                           kDarkInk, engine::TextAnchor::MiddleRight);
    const engine::Color colors[2] = {engine::Color::FromHex(0x4CAF50),
                                     engine::Color::FromHex(0xD9A441)};
    // Fill 0 is the green one underneath and fill 1 the amber one over it, so green shows only
    // where upgradeProgress reaches further: with 0.5 and 0.6 a green tenth follows the amber
    // half. Swapping the two would hide the shorter bar.
    auto bar = Bar(Element(row, "Bar", {0, 0}, {112, 6}, {768, 48}), 2, colors);
    item.upgradeProgress = bar.fills[0];
    item.progress = bar.fills[1];
}

}  // namespace game::ui
