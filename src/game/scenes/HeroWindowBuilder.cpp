// The hero window's objects: the hero on the page with paging and choosing, and under it either
// the upgrade panel of an owned hero or the purchase panel of a locked one.
#include "engine/ui/LayoutGroup.h"
#include "game/localization/LanguageHelper.h"
#include "game/progression/HeroUpgradeWindow.h"
#include "game/scenes/MenuKit.h"
#include "game/scenes/MenuWindowBuilders.h"
#include "game/scenes/MenuWindowKit.h"
#include "game/scenes/UiKit.h"

namespace game {

namespace {
using engine::Vec2;

// Builds the hero window: the frame, the picture with paging buttons, the texts, and two panels
// that lie on the same spot, one for upgrading a hero and one for buying it. Nothing here decides
// what is shown; the builders create objects, store them in the fields of the window and its
// panels, and pass clicks on to their methods. Both panels get their stat rows from one row maker,
// handed over as a function so that further rows can be made later. The handlers refer directly to
// the window or panel they call, which works because the buttons live inside it.
HeroStatItem& MakeHeroStatRow(engine::SceneObject& container) {
    auto& row = ui::Element(container, "StatRow", {0.5f, 1}, {0, 0}, {880, 118});
    auto& item = row.Owner().AddComponent<HeroStatItem>();
    auto& icon = ui::Picture(ui::Element(row.Owner(), "Icon", {0, 0.5f}, {0, 0}, {92, 92}), "");
    icon.preserveAspect = true;
    item.statIcon = icon;
    item.statName = ui::Label(ui::Element(row.Owner(), "Name", {0, 1}, {112, -4}, {360, 52}), "",
                              38, ui::kDarkInk, engine::TextAnchor::MiddleLeft);
    item.statValue = ui::Label(ui::Element(row.Owner(), "Value", {1, 1}, {0, -4}, {400, 52}), "",
                               38, ui::kDarkInk, engine::TextAnchor::MiddleRight);
    // Bottom to top: with the rune gain, with the coin gain, the value now.
    const engine::Color colors[3] = {engine::Color::FromHex(0x50CDF3),
                                     engine::Color::FromHex(0x4CAF50),
                                     engine::Color::FromHex(0xD9A441)};
    // The fills overlap and later ones are drawn over earlier ones, so the longest has to be the
    // lowest. With the value now at 50%, 60% after coins and 75% after runes, the bar shows gold
    // up to 50, green from there to 60 and blue to 75.
    auto bar = ui::Bar(ui::Element(row.Owner(), "Bar", {0, 0}, {112, 6}, {768, 48}), 3, colors);
    item.runesProgress = bar.fills[0];
    item.updateProgress = bar.fills[1];
    item.progress = bar.fills[2];
    return item;
}

HeroStatRows StatRows(engine::SceneObject& panel) {
    auto& container = ui::Element(panel, "Stats", {0.5f, 1}, {0, 0}, {900, 250});
    auto& list = container.Owner().AddComponent<engine::VerticalLayoutGroup>();
    // Two rows of 118 with this spacing take 244 of the container's 250. A third row would run
    // into the texts placed right below it in both panels.
    list.spacing = 8;
    list.childControlCross = true;
    // Child 0 is the row template, never shown; the rows in use follow it.
    MakeHeroStatRow(container.Owner()).Owner().SetActive(false);
    HeroStatRows rows;
    rows.statsContainer = container.Owner();
    // This is the function that makes a row, not the hidden row in the container. Changing
    // MakeHeroStatRow changes the template and the later rows alike.
    rows.statTemplateItem = MakeHeroStatRow;
    return rows;
}

// A coin or rune price: icon and number side by side.
engine::Text& Price(engine::SceneObject& parent, const char* name, const char* icon, Vec2 anchor,
                    Vec2 offset) {
    // The icon is 70 wide and the number starts at 78, leaving a gap of 8. The number's box ends
    // at 218, just inside the group's 220. Only the number is returned, since the icon stays the
    // same.
    auto& group = ui::Element(parent, name, anchor, offset, {220, 90});
    ui::Picture(ui::Element(group.Owner(), "Icon", {0, 0.5f}, {0, 0}, {70, 70}), icon)
        .preserveAspect = true;
    return ui::Label(ui::Element(group.Owner(), "Value", {0, 0.5f}, {78, 0}, {140, 80}), "0", 48,
                     ui::kInk, engine::TextAnchor::MiddleLeft);
}

void BuildStatsPanel(HeroUpgradeWindow& window, engine::SceneObject& area) {
    const TR_Labels& labels = LanguageHelper::Required().labels;
    // Offsets run down from the top edge: stats to 250, slots from 262 to 318, the passive skill
    // from 324 to 428, the rune toggle from 440 to 530 and the upgrade button from 550 to 680.
    // Making one block taller means moving all those below it to stay clear and within 700.
    auto& rect = ui::Element(area, "StatsPanel", {0.5f, 1}, {0, 0}, {900, 700});
    auto& panel = rect.Owner().AddComponent<HeroWindowStatsPanel>();
    window.statsPanel = panel;
    panel.stats = StatRows(rect.Owner());
    panel.slotsText = ui::Label(ui::Element(rect.Owner(), "Slots", {0.5f, 1}, {0, -262}, {880, 56}),
                                "", 40, ui::kDarkInk);
    panel.passiveSkillText = ui::Paragraph(
        ui::Element(rect.Owner(), "Passive", {0.5f, 1}, {0, -324}, {880, 104}), "", 36);

    auto& toggleRect = ui::Element(rect.Owner(), "UseRunes", {0.5f, 1}, {0, -440}, {560, 90});
    // The whole object is kept and not just the box, so hiding it takes the caption along.
    panel.useRunesToggle = toggleRect.Owner();
    auto& toggle = toggleRect.Owner().AddComponent<engine::Button>();
    // An invisible picture over the full 560 by 90, so a tap on the caption counts as well as one
    // on the box.
    ui::Picture(toggleRect, "", engine::Color::Clear());
    auto& box = ui::Element(toggleRect.Owner(), "Box", {0, 0.5f}, {0, 0}, {80, 80});
    ui::Picture(box, "Sprites/UI/slot.svg");
    // Only the check mark is given to the panel. The box under it is always drawn, so an unticked
    // toggle still looks like one.
    panel.toggleMark = ui::Picture(ui::Element(box.Owner(), "Mark", {0.5f, 0.5f}, {0, 0}, {60, 60}),
                                   "Sprites/UI/check.svg");
    ui::Label(ui::Element(toggleRect.Owner(), "Caption", {0, 0.5f}, {100, 0}, {460, 80}),
              labels.use_runes, 40, ui::kDarkInk, engine::TextAnchor::MiddleLeft);
    toggle.onClick.Subscribe([&panel] { panel.OnToggle(); });

    // The caption is left empty because the two prices and the plus sign between them fill the
    // button.
    auto& upgrade =
        ui::CaptionButton(rect.Owner(), "Upgrade", {0.5f, 1}, {0, -550}, {720, 130}, "", 48);
    panel.btnUpgrade = upgrade.Owner();
    panel.coinsValue =
        Price(upgrade.Owner(), "CoinsPrice", "Sprites/UI/coin_icon.svg", {0, 0.5f}, {60, 0});
    panel.plus = ui::Label(ui::Element(upgrade.Owner(), "Plus", {0.5f, 0.5f}, {0, 0}, {80, 80}),
                           "+", 56, ui::kInk);
    panel.runesValue =
        Price(upgrade.Owner(), "RunesPrice", "Sprites/UI/rune_icon.svg", {1, 0.5f}, {-60, 0});
    upgrade.onClick.Subscribe([&panel] { panel.OnUpgrade(); });

    // Has the same place and size as the upgrade button, so only one of the two should be active
    // at a time.
    auto& max = ui::Element(rect.Owner(), "MaxLevel", {0.5f, 1}, {0, -550}, {720, 130});
    ui::Label(max, labels.max_level, 56, ui::kGold).outline = ui::kShadow;
    panel.maxLevel = max.Owner();
}

void BuildLockPanel(HeroUpgradeWindow& window, engine::SceneObject& area) {
    const TR_Buttnons& btns = LanguageHelper::Required().btns;
    auto& rect = ui::Element(area, "LockPanel", {0.5f, 1}, {0, 0}, {900, 700});
    auto& panel = rect.Owner().AddComponent<HeroWindowLockPanel>();
    window.lockPanel = panel;
    panel.stats = StatRows(rect.Owner());
    panel.lockDesc = ui::Paragraph(
        ui::Element(rect.Owner(), "LockDesc", {0.5f, 1}, {0, -270}, {880, 220}), "", 38);
    // The button's own caption stays empty here too. The word takes 40 to 300 from the left and
    // the price 360 to 580, so a longer translation has about 60 to spare before they meet.
    auto& buy = ui::CaptionButton(rect.Owner(), "Buy", {0.5f, 1}, {0, -520}, {620, 130}, "", 48);
    panel.btnBuy = buy;
    ui::Label(ui::Element(buy.Owner(), "BuyCaption", {0, 0.5f}, {40, 0}, {260, 90}), btns.btn_buy,
              48, ui::kInk, engine::TextAnchor::MiddleLeft);
    panel.priceText = Price(buy.Owner(), "Price", "Sprites/UI/coin_icon.svg", {1, 0.5f}, {-40, 0});
    buy.onClick.Subscribe([&panel] { panel.OnBuyPressed(); });
}
}  // namespace

engine::Window& BuildHeroWindow(engine::Scene& scene) {
    const LanguageHelper& texts = LanguageHelper::Required();
    ui::WindowFrame frame = ui::WindowShell(scene, "HeroWindow", texts.btns.btn_hero);
    auto& window = frame.root->AddComponent<HeroUpgradeWindow>();
    window.balances = ui::BalanceStrip(*frame.panel, false);
    frame.close->onClick.Subscribe([&window] { window.Hide(); });
    engine::SceneObject& sheet = frame.panel->Owner();

    // The sheet is stacked by hand from its top: picture from 270 to 530, name from 540, level
    // from 618, description from 676 to 780, the choose button from 790 to 906 and the panels from
    // 920.
    auto& picture = ui::Element(sheet, "HeroImage", {0.5f, 1}, {0, -270}, {260, 260});
    auto& image = ui::Picture(picture, "");
    image.preserveAspect = true;
    image.raycastTarget = false;
    window.heroImg = image;
    window.btnPrev =
        ui::RoundButton(sheet, "Prev", {0.5f, 1}, {-330, -330}, 140, "Sprites/UI/icon_prev.svg",
                        [&window] { window.PreviousCharacter(); });
    window.btnNext =
        ui::RoundButton(sheet, "Next", {0.5f, 1}, {330, -330}, 140, "Sprites/UI/icon_next.svg",
                        [&window] { window.NextCharacter(); });

    window.className =
        ui::Label(ui::Element(sheet, "Name", {0.5f, 1}, {0, -540}, {820, 80}), "", 62, ui::kGold);
    window.className->outline = ui::kShadow;
    window.level = ui::Label(ui::Element(sheet, "Level", {0.5f, 1}, {0, -618}, {600, 56}), "", 42,
                             ui::kDarkInk);
    window.desc =
        ui::Paragraph(ui::Element(sheet, "Desc", {0.5f, 1}, {0, -676}, {880, 104}), "", 36);
    auto& choose = ui::CaptionButton(sheet, "Choose", {0.5f, 1}, {0, -790}, {440, 116},
                                     texts.btns.btn_choose, 48);
    window.btnChoose = choose;
    choose.onClick.Subscribe([&window] { window.OnChoose(); });

    // Both panels fill this area from its top at the same 900 by 700, so switching between them
    // moves nothing else on the sheet.
    auto& area = ui::Element(sheet, "Panels", {0.5f, 1}, {0, -920}, {900, 700});
    BuildStatsPanel(window, area.Owner());
    BuildLockPanel(window, area.Owner());
    // Comes after BuildLockPanel, which sets the lockPanel used here. The window thus starts with
    // the stats panel in view and the lock panel off.
    window.lockPanel->Owner().SetActive(false);
    // Switched off last, once everything is wired. The caller gets a complete but hidden window.
    frame.root->SetActive(false);
    return window;
}

}  // namespace game
