// The spell window's objects: the row of spell tiles, and under it the hint shown before a tile
// is pressed, the locked spell's page or the owned spell's page with its slot and upgrade.
#include "engine/ui/LayoutGroup.h"
#include "game/localization/LanguageHelper.h"
#include "game/scenes/MenuWindowBuilders.h"
#include "game/scenes/MenuWindowKit.h"
#include "game/scenes/UiKit.h"
#include "game/spells/SpellsUpgradeWindow.h"

namespace game {

namespace {
using engine::Vec2;

// Works as a row factory: BuildUpgradePanel calls it once for the hidden template and also stores
// the function itself in statTemplateItem. The position stays at zero because the container's
// vertical layout places the rows.
SpellStatItem& MakeSpellStatRow(engine::SceneObject& container) {
    auto& row = ui::Element(container, "StatRow", {0.5f, 1}, {0, 0}, {880, 118});
    auto& item = row.Owner().AddComponent<SpellStatItem>();
    ui::TwoBarStatRow(item, 400, 360);
    return item;
}

// Factory for the window's tile grid, which gives each tile its place. The references stored in
// the item let it switch the outline, picture and lock later; nothing is hidden here.
SpellUpgradeItem& MakeSpellTile(engine::SceneObject& container) {
    auto& rect = ui::Element(container, "SpellItem", {0, 1}, {0, 0}, {170, 170});
    auto& item = rect.Owner().AddComponent<SpellUpgradeItem>();
    // At 204 against 170, the outline sticks out 17 pixels on each side. Two neighbouring outlines
    // need 34, which just fits the grid's horizontal spacing of 36.
    auto& outline = ui::Element(rect.Owner(), "Outline", {0.5f, 0.5f}, {0, 0}, {204, 204});
    ui::Picture(outline, "Sprites/Cards/outline.svg", ui::kGold).raycastTarget = false;
    item.outline = outline.Owner();
    ui::Picture(ui::Fill(rect.Owner(), "Slot"), "Sprites/UI/slot.svg");
    auto& picture =
        ui::Picture(ui::Element(rect.Owner(), "Sprite", {0.5f, 0.5f}, {0, 0}, {116, 116}), "");
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    item.sprite = picture;
    auto& lock = ui::Fill(rect.Owner(), "Lock");
    // The lock's shade and mark ignore raycasts, so a locked tile can still be pressed and the
    // window can show its locked page.
    ui::Picture(lock, "", engine::Color{0, 0, 0, 0.55f}).raycastTarget = false;
    ui::Picture(ui::Element(lock.Owner(), "Mark", {1, 0}, {-6, 6}, {60, 70}), "Sprites/UI/lock.svg")
        .raycastTarget = false;
    item.lockPanel = lock.Owner();
    rect.Owner().AddComponent<engine::Button>().onClick.Subscribe([&item] { item.OnPress(); });
    return item;
}

// Picture, name, level and description across the top of a spell page, bound to the page's
// fields.
void SpellHeader(engine::SceneObject& page, engine::Ref<engine::Image>& image,
                 engine::Ref<engine::Text>& name, engine::Ref<engine::Text>& level,
                 engine::Ref<engine::Text>& desc) {
    // The upgrade and lock pages name their fields differently, so the header takes references to
    // them and assigns what it creates. The picture and texts start blank, for the page to fill
    // when a spell is selected.
    auto& frame = ui::Element(page, "Picture", {0, 1}, {10, 0}, {200, 200});
    ui::Picture(frame, "Sprites/UI/slot.svg");
    auto& picture =
        ui::Picture(ui::Element(frame.Owner(), "Sprite", {0.5f, 0.5f}, {0, 0}, {140, 140}), "");
    picture.preserveAspect = true;
    image = picture;
    // The text column starts at 240, 30 pixels past the picture's right edge at 210, and ends at
    // 880.
    auto& title = ui::Label(ui::Element(page, "Name", {0, 1}, {240, -20}, {640, 80}), "", 60,
                            ui::kGold, engine::TextAnchor::MiddleLeft);
    title.outline = ui::kShadow;
    name = title;
    level = ui::Label(ui::Element(page, "Level", {0, 1}, {240, -110}, {640, 60}), "", 42,
                      ui::kDarkInk, engine::TextAnchor::MiddleLeft);
    desc = ui::Paragraph(ui::Element(page, "Desc", {0.5f, 1}, {0, -220}, {880, 150}), "", 38);
}

void BuildUpgradePanel(SpellsUpgradeWindow& window, engine::SceneObject& area) {
    const LanguageHelper& texts = LanguageHelper::Required();
    auto& rect = ui::Fill(area, "UpgradePanel");
    auto& panel = rect.Owner().AddComponent<SpellWindowUpgradePanel>();
    window.spellUpgradePanel = panel;
    SpellHeader(rect.Owner(), panel.spellImg, panel.spellName, panel.spellLevel, panel.spellDesc);

    // The description ends at 220 + 150 = 370, 15 above this block. Two rows of 118 with the
    // spacing of 8 take 244 of its 250 pixels, so a third visible row would spill towards the
    // Choose button.
    auto& stats = ui::Element(rect.Owner(), "Stats", {0.5f, 1}, {0, -385}, {900, 250});
    auto& list = stats.Owner().AddComponent<engine::VerticalLayoutGroup>();
    list.spacing = 8;
    list.childControlCross = true;
    // The container therefore starts with one inactive child, which code that walks its rows has
    // to allow for.
    MakeSpellStatRow(stats.Owner()).Owner().SetActive(false);  // the template
    panel.statsContainer = stats.Owner();
    panel.statTemplateItem = MakeSpellStatRow;

    auto& choose = ui::CaptionButton(rect.Owner(), "Choose", {0.5f, 1}, {0, -650}, {460, 116},
                                     texts.btns.btn_choose, 48);
    panel.btnChoose = choose;
    panel.btnChooseText = ui::CaptionOf(choose);
    choose.onClick.Subscribe([&panel] { panel.OnBtnChoosePressed(); });

    // The caption is blank because the button carries its own three groups: the action text from
    // 36 to 336, the scroll cost from 350 to 550 and the coin cost from 560 to 810. Widening one
    // of them makes it run into the next.
    auto& upgrade =
        ui::CaptionButton(rect.Owner(), "Upgrade", {0.5f, 1}, {0, -790}, {840, 130}, "", 46);
    // Stores the object rather than the Button component, so hiding it takes the labels and icons
    // inside along with it.
    panel.btnUpgrade = upgrade.Owner();
    ui::Label(ui::Element(upgrade.Owner(), "Action", {0, 0.5f}, {36, 0}, {300, 90}),
              texts.labels.spells_upgrade, 46, ui::kInk, engine::TextAnchor::MiddleLeft);
    auto& scrolls = ui::Element(upgrade.Owner(), "Scrolls", {0, 0.5f}, {350, 0}, {200, 90});
    // The scroll picture is left blank and bound to the panel, unlike the coin icon, because it is
    // the panel that decides which scroll to show.
    auto& scrollIcon =
        ui::Picture(ui::Element(scrolls.Owner(), "Icon", {0, 0.5f}, {0, 0}, {70, 70}), "");
    scrollIcon.preserveAspect = true;
    panel.btnUpgradeScrollsIcon = scrollIcon;
    panel.btnUpgradeScrolls =
        ui::Label(ui::Element(scrolls.Owner(), "Value", {0, 0.5f}, {78, 0}, {120, 80}), "0", 46,
                  ui::kInk, engine::TextAnchor::MiddleLeft);
    auto& coins = ui::Element(upgrade.Owner(), "Coins", {1, 0.5f}, {-30, 0}, {250, 90});
    ui::Picture(ui::Element(coins.Owner(), "Icon", {0, 0.5f}, {0, 0}, {70, 70}),
                "Sprites/UI/coin_icon.svg")
        .preserveAspect = true;
    panel.btnUpgradeCoins =
        ui::Label(ui::Element(coins.Owner(), "Value", {0, 0.5f}, {78, 0}, {170, 80}), "0", 46,
                  ui::kInk, engine::TextAnchor::MiddleLeft);
    upgrade.onClick.Subscribe([&panel] { panel.OnUpgrade(); });

    // Has the same place and size as the upgrade button, so the two must not show together. Both
    // are left active here, and the panel holds each as an object it can switch.
    auto& max = ui::Element(rect.Owner(), "MaxLevel", {0.5f, 1}, {0, -790}, {840, 130});
    ui::Label(max, texts.labels.max_level, 56, ui::kGold).outline = ui::kShadow;
    panel.maxLevelText = max.Owner();
    rect.Owner().SetActive(false);
}

// Shares the area with the upgrade page and the hint. It has no buttons, so the only parts the
// panel needs bound are those of the header.
void BuildLockPanel(SpellsUpgradeWindow& window, engine::SceneObject& area) {
    const LanguageHelper& texts = LanguageHelper::Required();
    auto& rect = ui::Fill(area, "LockPanel");
    auto& panel = rect.Owner().AddComponent<SpellWindowLockPanel>();
    window.spellLockPanel = panel;
    SpellHeader(rect.Owner(), panel.lockSpellImg, panel.lockSpellName, panel.lockSpellLevel,
                panel.lockSpellDesc);
    auto& note = ui::Element(rect.Owner(), "Locked", {0.5f, 1}, {0, -420}, {860, 200});
    ui::Picture(ui::Element(note.Owner(), "Mark", {0.5f, 1}, {0, 0}, {90, 105}),
                "Sprites/UI/lock.svg");
    ui::Paragraph(ui::Element(note.Owner(), "Text", {0.5f, 1}, {0, -120}, {860, 110}),
                  texts.labels.spells_locked, 40);
    rect.Owner().SetActive(false);
}
}  // namespace

engine::Window& BuildSpellWindow(engine::Scene& scene) {
    const LanguageHelper& texts = LanguageHelper::Required();
    ui::WindowFrame frame = ui::WindowShell(scene, "SpellWindow", texts.btns.btn_spells);
    auto& window = frame.root->AddComponent<SpellsUpgradeWindow>();
    window.foldSeconds = ui::kFoldSeconds;
    window.balances = ui::BalanceStrip(*frame.panel, true);
    frame.close->onClick.Subscribe([&window] { window.Hide(); });
    engine::SceneObject& sheet = frame.panel->Owner();

    // The strip ends at 280 + 190 = 470 and the pages start at 480, both shifted by
    // kScrollRowHeight. Changing the tile height means moving the pages as well.
    auto& tiles =
        ui::Element(sheet, "Spells", {0.5f, 1}, {0, -280 - ui::kScrollRowHeight}, {900, 190});
    // Four tiles take 4 * 170 + 3 * 36 = 788 of the 900 pixels. Five would need 994 and no longer
    // fit on one line.
    auto& grid = tiles.Owner().AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = {170, 170};
    grid.spacing = {36, 30};
    grid.childAlignment = engine::TextAnchor::UpperCenter;
    window.spellsChoosePanel = tiles.Owner();
    // No tile is created here: the window receives the container and the factory, and makes the
    // tiles from them.
    window.spellChooseItemTemplate = MakeSpellTile;

    auto& area =
        ui::Element(sheet, "Pages", {0.5f, 1}, {0, -480 - ui::kScrollRowHeight}, {900, 1000});
    // This page stays active while the two built after it hide themselves, so the window first
    // opens on the hint.
    auto& empty = ui::Fill(area.Owner(), "EmptyPanel");
    ui::Paragraph(ui::Element(empty.Owner(), "Hint", {0.5f, 1}, {0, -200}, {800, 200}),
                  texts.labels.spells_empty, 44, ui::kDarkInk, engine::TextAnchor::MiddleCenter);
    window.emptyPanel = empty.Owner();
    BuildUpgradePanel(window, area.Owner());
    BuildLockPanel(window, area.Owner());

    frame.root->SetActive(false);
    return window;
}

}  // namespace game
