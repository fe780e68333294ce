// The shop's objects: two tabs, the free pack's card and the three potion offers. Its messages
// float on the scene's shared notice.
#include "engine/ui/LayoutGroup.h"
#include "game/localization/LanguageHelper.h"
#include "game/progression/ShopWindow.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/MenuWindowBuilders.h"
#include "game/scenes/MenuWindowKit.h"
#include "game/scenes/UiKit.h"

namespace game {

namespace {
using engine::Vec2;

// Nine-slicing with a border of 60 keeps the sprite's corners at their own size while the middle
// stretches, so one panel picture can back both the 860x780 pack card and the 860x240 offer rows.
engine::Image& Sheet(engine::RectTransform& rect, const char* sprite) {
    auto& image = ui::Picture(rect, sprite);
    image.type = engine::Image::Type::Sliced;
    image.sliceBorder = 60;
    return image;
}

// The tab component sits on the page object itself and is handed to the window through
// packsContent. This page and the resources page both fill the same area, and neither is hidden
// here.
void BuildPacks(ShopWindow& window, engine::SceneObject& area) {
    const LanguageHelper& texts = LanguageHelper::Required();
    auto& page = ui::Fill(area, "Packs");
    auto& packs = page.Owner().AddComponent<PacksTab>();
    window.packsContent = packs;
    auto& card = ui::Element(page.Owner(), "FreePack", {0.5f, 1}, {0, -10}, {860, 780});
    Sheet(card, "Sprites/UI/panel_dark.svg");
    auto& gift = ui::Picture(ui::Element(card.Owner(), "Picture", {0.5f, 1}, {0, -50}, {260, 260}),
                             "Sprites/UI/gift.svg");
    gift.preserveAspect = true;
    gift.raycastTarget = false;
    // What the pack holds, as icons under the gift.
    auto& contents = ui::Element(card.Owner(), "Contents", {0.5f, 1}, {0, -330}, {760, 90});
    struct Piece {
        std::string icon;
        int count;
    };
    // The counts come from the tab's own constants, so a changed pack size shows on the card
    // without touching this table.
    const Piece pieces[3] = {{"Sprites/UI/coin_icon.svg", PacksTab::kFreeCoins},
                             {"Sprites/UI/rune_icon.svg", PacksTab::kFreeRunes},
                             {ui::ItemSprite("CommonScroll"), PacksTab::kFreeCommonScrolls}};
    for (int i = 0; i < 3; ++i) {
        // Cells start at x = 20, 280 and 540. The last one ends at 540 + 220 = 760, exactly the
        // width of the row, so a fourth piece would need a narrower step.
        auto& cell = ui::Element(contents.Owner(), "Piece", {0, 0.5f},
                                 {static_cast<float>(i) * 260 + 20, 0}, {220, 90});
        ui::Picture(ui::Element(cell.Owner(), "Icon", {0, 0.5f}, {0, 0}, {76, 76}), pieces[i].icon)
            .preserveAspect = true;
        // Builds a one-character string and then appends the number, so a count of 5 reads "x5".
        std::string count(1, 'x');
        count += std::to_string(pieces[i].count);
        ui::Label(ui::Element(cell.Owner(), "Count", {0, 0.5f}, {86, 0}, {130, 80}), count, 50,
                  ui::kParchment, engine::TextAnchor::MiddleLeft);
    }
    ui::Paragraph(ui::Element(card.Owner(), "Desc", {0.5f, 1}, {0, -440}, {780, 150}),
                  texts.labels.shop_pack_free, 38, ui::kParchment);
    // Anchored to the card's bottom edge, the button covers 40 to 170 pixels above it. The
    // description ends 590 below the top of the 780-high card, 190 above the bottom, which leaves
    // a gap of 20.
    auto& get = ui::CaptionButton(card.Owner(), "Free", {0.5f, 0}, {0, 40}, {520, 130},
                                  "▶ " + texts.btns.btn_get, 52);
    // Capturing `packs` by reference binds to the component it refers to, not to the local name,
    // so the handler still works after this function returns. The button is a descendant of the
    // page that carries the component.
    get.onClick.Subscribe([&packs] { packs.OnPackClicked("Free"); });
}

void BuildResources(ShopWindow& window, engine::SceneObject& area) {
    const LanguageHelper& texts = LanguageHelper::Required();
    auto& page = ui::Fill(area, "Resources");
    auto& resources = page.Owner().AddComponent<ResourcesTab>();
    window.resContent = resources;
    // The tab gets the prices here, while the labels that show them are bound by index below, so
    // the order of `offers` has to match the order of the tuning values.
    resources.pricesCoinsValues = GameContent::Get().Tuning().pricesCoinsValues;
    auto& list = ui::ScrollList(page, "Offers", 24);
    // `name` serves twice, as the row's object name and as the key passed to OnItemClicked, while
    // `item` picks the sprite. `caption` refers to the language helper's string without copying
    // it.
    struct Offer {
        const char* name;
        const char* item;
        const std::string& caption;
    };
    const Offer offers[3] = {{"Small Heal", "SmallHealPotion", texts.labels.shop_small_heal},
                             {"Heal", "HealPotion", texts.labels.shop_heal},
                             {"Big Heal", "BigHealPotion", texts.labels.shop_big_heal}};
    for (size_t i = 0; i < 3; ++i) {
        // The zero offset is a placeholder, since the scroll list is what spaces the rows.
        auto& row = ui::Element(list.Owner(), offers[i].name, {0.5f, 1}, {0, 0}, {860, 240});
        Sheet(row, "Sprites/UI/panel_dark.svg");
        auto& slot = ui::Element(row.Owner(), "Picture", {0, 0.5f}, {30, 0}, {180, 180});
        ui::Picture(slot, "Sprites/UI/slot.svg");
        ui::Picture(ui::Element(slot.Owner(), "Item", {0.5f, 0.5f}, {0, 0}, {120, 120}),
                    ui::ItemSprite(offers[i].item))
            .preserveAspect = true;
        ui::Paragraph(ui::Element(row.Owner(), "Name", {0, 1}, {240, -24}, {590, 100}),
                      offers[i].caption, 44, ui::kParchment, engine::TextAnchor::MiddleLeft);
        auto& buy = ui::CaptionButton(row.Owner(), "Buy", {1, 0}, {-30, 24}, {330, 100}, "", 46);
        ui::Picture(ui::Element(buy.Owner(), "Coin", {0, 0.5f}, {30, 0}, {64, 64}),
                    "Sprites/UI/coin_icon.svg")
            .preserveAspect = true;
        // The price label starts empty and is stored at the offer's index: 0 for the small potion,
        // 1 for the middle one, 2 for the big one.
        resources.pricesCoins[i] =
            ui::Label(ui::Element(buy.Owner(), "Price", {0, 0.5f}, {104, 0}, {200, 80}), "", 46,
                      ui::kInk, engine::TextAnchor::MiddleLeft);
        // The handler keeps its own copy of the name because `offers` is gone by the time the
        // button is pressed.
        const std::string name = offers[i].name;
        buy.onClick.Subscribe([&resources, name] { resources.OnItemClicked(name); });
    }
}
}  // namespace

engine::Window& BuildShopWindow(engine::Scene& scene) {
    const LanguageHelper& texts = LanguageHelper::Required();
    ui::WindowFrame frame = ui::WindowShell(scene, "ShopWindow", texts.btns.btn_shop);
    auto& window = frame.root->AddComponent<ShopWindow>();
    window.appearSeconds = 0;  // the shop opens without an animation
    window.balances = ui::BalanceStrip(*frame.panel, true);
    frame.close->onClick.Subscribe([&window] { window.Hide(); });
    engine::SceneObject& sheet = frame.panel->Owner();

    // The tabs are 420 wide and centred at -220 and 220, so they span -430 to -10 and 10 to 430
    // with 20 pixels between them.
    auto& packsTab =
        ui::CaptionButton(sheet, "PacksTab", {0.5f, 1}, {-220, -275 - ui::kScrollRowHeight},
                          {420, 110}, texts.btns.btn_packs, 48);
    auto& resTab =
        ui::CaptionButton(sheet, "ResourcesTab", {0.5f, 1}, {220, -275 - ui::kScrollRowHeight},
                          {420, 110}, texts.btns.btn_resources, 48);
    // Packs first, resources second. Each entry is the Image on the button's own object, and the
    // pointer is dereferenced unchecked, so CaptionButton has to put an Image there.
    window.tabs = {*packsTab.Owner().GetComponent<engine::Image>(),
                   *resTab.Owner().GetComponent<engine::Image>()};
    packsTab.onClick.Subscribe([&window] { window.OnPacksTabPressed(); });
    resTab.onClick.Subscribe([&window] { window.OnResTabPressed(); });

    // The tabs end at 275 + 110 = 385 and the pages start at 410. Both are lowered by the same
    // kScrollRowHeight, so the gap of 25 holds whatever that value is.
    auto& area =
        ui::Element(sheet, "Pages", {0.5f, 1}, {0, -410 - ui::kScrollRowHeight}, {900, 1090});
    BuildPacks(window, area.Owner());
    BuildResources(window, area.Owner());

    // The window is handed back hidden, with its pages and handlers already in place, and whoever
    // receives it has to open it.
    frame.root->SetActive(false);
    return window;
}

}  // namespace game
