// The weapon window's objects: the weapon on the page with paging and choosing, and under it the
// upgrade panel of an owned weapon or the purchase panel of one not owned yet.
#include "engine/ui/LayoutGroup.h"
#include "game/localization/LanguageHelper.h"
#include "game/progression/WeaponUpgradeWindow.h"
#include "game/scenes/MenuKit.h"
#include "game/scenes/MenuWindowBuilders.h"
#include "game/scenes/MenuWindowKit.h"
#include "game/scenes/UiKit.h"

namespace game {

namespace {
using engine::Vec2;

// Builds one row and hands back its component. StatRows uses this function twice over: it calls it
// directly for the inactive row and stores it in statTemplateItem for making further rows, so the
// parameter and return type must keep fitting that field.
WeaponStatItem& MakeWeaponStatRow(engine::SceneObject& container) {
    auto& row = ui::Element(container, "StatRow", {0.5f, 1}, {0, 0}, {880, 118});
    auto& item = row.Owner().AddComponent<WeaponStatItem>();
    ui::TwoBarStatRow(item, 360, 400);
    return item;
}

// Called once for each of the two panels, so each gets a container and rows of its own.
WeaponStatRows StatRows(engine::SceneObject& panel) {
    auto& container = ui::Element(panel, "Stats", {0.5f, 1}, {0, 0}, {900, 130});
    auto& list = container.Owner().AddComponent<engine::VerticalLayoutGroup>();
    list.spacing = 8;
    list.childControlCross = true;
    // The container therefore holds one inactive child from the start; code that counts or walks
    // its children must allow for it.
    MakeWeaponStatRow(container.Owner()).Owner().SetActive(false);  // the template
    WeaponStatRows rows;
    rows.statsContainer = container.Owner();
    rows.statTemplateItem = MakeWeaponStatRow;
    return rows;
}

// Returns only the number label, since the coin icon stays fixed. The number starts at 78, which
// leaves 8 units after the 70 wide icon, and its 180 width ends at 258 of the group's 260.
engine::Text& Price(engine::SceneObject& parent, Vec2 anchor, Vec2 offset) {
    auto& group = ui::Element(parent, "Price", anchor, offset, {260, 90});
    ui::Picture(ui::Element(group.Owner(), "Icon", {0, 0.5f}, {0, 0}, {70, 70}),
                "Sprites/UI/coin_icon.svg")
        .preserveAspect = true;
    return ui::Label(ui::Element(group.Owner(), "Value", {0, 0.5f}, {78, 0}, {180, 80}), "0", 48,
                     ui::kInk, engine::TextAnchor::MiddleLeft);
}

// A button with a caption on the left and a coin price on the right.
engine::Button& PriceButton(engine::SceneObject& parent, const char* name, float y,
                            const std::string& caption, engine::Ref<engine::Text>& price) {
    // The button's own caption stays empty because a separate label is placed on the left. That
    // label runs from 40 to 370; the price, 260 wide and 30 in from the right edge, runs from 390
    // to 650 of the 680 width, so the two do not overlap.
    auto& button = ui::CaptionButton(parent, name, {0.5f, 1}, {0, y}, {680, 130}, "", 48);
    ui::Label(ui::Element(button.Owner(), "Action", {0, 0.5f}, {40, 0}, {330, 90}), caption, 46,
              ui::kInk, engine::TextAnchor::MiddleLeft);
    // The number label goes out through the reference, so the panel's component can change the
    // price later while the caller still gets the button to subscribe to.
    price = Price(button.Owner(), {1, 0.5f}, {-30, 0});
    return button;
}
}  // namespace

// Creates the window's objects, stores references to them in the window and panel components, and
// connects the buttons. The handlers capture those components by reference, so the components must
// live as long as the buttons do.
engine::Window& BuildWeaponWindow(engine::Scene& scene) {
    // The catalogue must be present before this call. The fixed captions below are read from it
    // once, during building.
    const LanguageHelper& texts = LanguageHelper::Required();
    ui::WindowFrame frame = ui::WindowShell(scene, "WeaponWindow", texts.btns.btn_weapons);
    auto& window = frame.root->AddComponent<WeaponUpgradeWindow>();
    window.balances = ui::BalanceStrip(*frame.panel, false);
    frame.close->onClick.Subscribe([&window] { window.Hide(); });
    engine::SceneObject& sheet = frame.panel->Owner();

    auto& picture = ui::Element(sheet, "WeaponImage", {0.5f, 1}, {0, -280}, {300, 300});
    auto& image = ui::Picture(picture, "");
    image.preserveAspect = true;
    // The picture is only for looking at and takes no taps.
    image.raycastTarget = false;
    window.weaponImg = image;
    // Both paging buttons are centred on the picture's height: the picture's middle is at 280 +
    // 150 = 430, and theirs at 360 + 70 = 430. Keep the two sums equal when moving either.
    window.btnPrev =
        ui::RoundButton(sheet, "Prev", {0.5f, 1}, {-330, -360}, 140, "Sprites/UI/icon_prev.svg",
                        [&window] { window.PreviousWeapon(); });
    window.btnNext =
        ui::RoundButton(sheet, "Next", {0.5f, 1}, {330, -360}, 140, "Sprites/UI/icon_next.svg",
                        [&window] { window.NextWeapon(); });
    window.weaponName =
        ui::Label(ui::Element(sheet, "Name", {0.5f, 1}, {0, -600}, {820, 80}), "", 62, ui::kGold);
    window.weaponName->outline = ui::kShadow;
    window.weaponLevel = ui::Label(ui::Element(sheet, "Level", {0.5f, 1}, {0, -680}, {600, 56}), "",
                                   42, ui::kDarkInk);
    auto& choose = ui::CaptionButton(sheet, "Choose", {0.5f, 1}, {0, -760}, {440, 116},
                                     texts.btns.btn_choose, 48);
    window.btnChoose = choose;
    choose.onClick.Subscribe([&window] { window.OnChoose(); });

    // Both panels fill this area at the same place and size, so only one of them should be active
    // at a time.
    auto& area = ui::Element(sheet, "Panels", {0.5f, 1}, {0, -910}, {900, 700});

    auto& statsRect = ui::Element(area.Owner(), "StatsPanel", {0.5f, 1}, {0, 0}, {900, 700});
    auto& stats = statsRect.Owner().AddComponent<WeaponWindowStatsPanel>();
    window.statsPanel = stats;
    stats.stats = StatRows(statsRect.Owner());
    stats.bonusText = ui::Paragraph(
        ui::Element(statsRect.Owner(), "Bonus", {0.5f, 1}, {0, -150}, {880, 200}), "", 40);
    auto& upgrade = PriceButton(statsRect.Owner(), "Upgrade", -400, texts.labels.weapons_upgrade,
                                stats.coinsValue);
    // The whole object is stored, not the button component as with btnBuy, so the button can be
    // switched on and off together with its caption and price.
    stats.btnUpgrade = upgrade.Owner();
    upgrade.onClick.Subscribe([&stats] { stats.OnUpgrade(); });
    // Takes the same spot, 400 below the panel's top, as the upgrade button. The two are
    // alternatives, and maxLevel and btnUpgrade are the handles for switching between them.
    auto& max = ui::Element(statsRect.Owner(), "MaxLevel", {0.5f, 1}, {0, -400}, {720, 130});
    ui::Label(max, texts.labels.max_level, 56, ui::kGold).outline = ui::kShadow;
    stats.maxLevel = max.Owner();

    auto& lockRect = ui::Element(area.Owner(), "LockPanel", {0.5f, 1}, {0, 0}, {900, 700});
    auto& lock = lockRect.Owner().AddComponent<WeaponWindowLockPanel>();
    window.lockPanel = lock;
    lock.stats = StatRows(lockRect.Owner());
    ui::Paragraph(ui::Element(lockRect.Owner(), "LockDesc", {0.5f, 1}, {0, -150}, {880, 200}),
                  texts.labels.weapons_lock, 44);
    auto& buy = PriceButton(lockRect.Owner(), "Buy", -400, texts.btns.btn_buy, lock.priceText);
    lock.btnBuy = buy;
    buy.onClick.Subscribe([&lock] { lock.OnBuyPressed(); });
    // The window starts with the upgrade side active and the purchase side off.
    lockRect.Owner().SetActive(false);

    // Closed only at the end, so the caller receives a hidden window whose references and handlers
    // are already set.
    frame.root->SetActive(false);
    return window;
}

}  // namespace game
