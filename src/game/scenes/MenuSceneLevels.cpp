// The level select window: the dungeons, then the floors of the chosen one in a scrolled list.
#include "engine/core/World.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "game/menus/LevelSelectWindow.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/MenuKit.h"
#include "game/scenes/MenuSceneParts.h"

namespace game {

namespace {

// New rows start in this tint, and BuildLevelSelectWindow gives the window the same constant as
// its defaultColor. Change it here and both stay equal.
constexpr engine::Color kFloorColor = engine::Color::FromHex(0xFFFFFF);
constexpr engine::Color kBossColor = engine::Color::FromHex(0xF0A48C);
constexpr engine::Color kLockShade{0.08f, 0.06f, 0.05f, 0.72f};
// Indexed by the dungeon loop in BuildLevelSelectWindow, so it needs an entry for each pass of
// that loop.
const char* const kDungeonIcons[] = {"Sprites/UI/dungeon_0.svg", "Sprites/UI/dungeon_1.svg",
                                     "Sprites/UI/dungeon_2.svg"};

// A dark veil with a padlock over an item; it takes the press, so a locked item cannot be chosen.
engine::SceneObject& Lock(engine::SceneObject& item, float padlockSize, float padlockX = 0.5f) {
    auto& lock = ui::Fill(item, "Lock");
    ui::Picture(lock, "Sprites/UI/slot.svg", kLockShade).raycastTarget = true;
    // The padlock is 7/6 as tall as it is wide: a size of 90 gives 105. padlockX is an anchor
    // fraction across the item, with 0.5 as the middle.
    auto& padlock = ui::Element(lock.Owner(), "Padlock", {padlockX, 0.5f}, {0, 0},
                                {padlockSize, padlockSize * 7 / 6});
    ui::Picture(padlock, "Sprites/UI/lock.svg").preserveAspect = true;
    ui::SwallowPresses(lock.Owner());
    return lock.Owner();
}

// One floor: background (child 0), the number (child 1), the boss mark (2), the lock (3).
LevelSelectFloorItem& FloorItem(engine::SceneObject& content) {
    const LanguageHelper& texts = ui::Texts();
    // The count is taken before the child is created, so an empty list gives "Floor1" first. The
    // name depends only on how many children there are now.
    const std::string name = "Floor" + std::to_string(content.Children().size() + 1);
    auto& rect = content.CreateChild(name).AddComponent<engine::RectTransform>();
    // Only the height matters here. The zero width is filled in by the list that holds the row,
    // which has childControlCross set, so a row put in a plain element would have no width.
    rect.SetSize({0, 170});
    engine::SceneObject& o = rect.Owner();
    auto& item = o.AddComponent<LevelSelectFloorItem>();
    auto& background = ui::Picture(ui::Fill(o, "Background"), "Sprites/UI/panel.svg", kFloorColor);
    background.type = engine::Image::Type::Sliced;
    background.sliceBorder = 70;
    background.raycastTarget = true;
    item.background = background;
    auto& numberArea = ui::Element(o, "Number", {0, 0.5f}, {50, 0}, {520, 120});
    ui::InkLabel(numberArea.Owner(), "Caption", {0, 0.5f}, {0, 0}, {300, 110}, texts.labels.floor,
                 60)
        .settings.alignment = engine::TextAnchor::MiddleRight;
    // The label starts empty; the row component gets it through item.number so that the number can
    // be written later.
    auto& number =
        ui::InkLabel(numberArea.Owner(), "Value", {0, 0.5f}, {320, 0}, {180, 110}, "", 64);
    number.settings.alignment = engine::TextAnchor::MiddleLeft;
    item.number = number;
    auto& boss = ui::Element(o, "Boss", {1, 0.5f}, {-40, 0}, {260, 130});
    ui::Picture(ui::Element(boss.Owner(), "Skull", {0, 0.5f}, {0, 0}, {110, 110}),
                "Sprites/UI/skull.svg")
        .preserveAspect = true;
    ui::InkLabel(boss.Owner(), "Caption", {1, 0.5f}, {0, 0}, {140, 90}, texts.labels.boss, 44);
    item.bossMark = boss.Owner();
    // The lock is added last to keep it child 3. In a row 820 wide (the 840 view less 10 of
    // padding on each side) an anchor of 0.82 lies at about 672, away from the number at the left.
    item.lock = Lock(o, 90, 0.82f);
    // The handler keeps its own copy of the Ref, so it uses nothing that ends with this function.
    const engine::Ref<LevelSelectFloorItem> ref(item);
    o.AddComponent<engine::Button>().onClick.Subscribe([ref] { ref->OnPress(); });
    return item;
}

}  // namespace

// Builds two areas in the same place on one panel, the dungeons and the floors, and switches the
// floors off at the end so that the dungeons show first. The window gets handles to both areas,
// the scroll view and the locks, and the buttons only forward presses to it.
LevelSelectWindow& BuildLevelSelectWindow(engine::Scene& scene) {
    const LanguageHelper& texts = ui::Texts();
    auto& window = ui::WindowRoot<LevelSelectWindow>(scene, "LevelSelectWindow");
    window.defaultColor = kFloorColor;
    window.bossItemColor = kBossColor;
    // No floor row is made during the build. The window holds the function itself, and each call
    // with the list's content object appends one row.
    window.floorTemplateItem = FloorItem;
    auto& panel = ui::Panel(window.Owner(), {960, 1560}, {0, -40});
    window.heading = ui::PanelTitle(panel, texts.labels.dungeon);
    const engine::Ref<LevelSelectWindow> w(window);

    // The dungeons, one big item each, and the dungeon still to come.
    auto& dungeons = ui::Element(panel.Owner(), "Dungeons", {0.5f, 1}, {0, -120}, {820, 1240});
    window.dungeons = dungeons.Owner();
    const Definitions& defs = GameContent::Get();
    // floorsAmount and dungeonLocks grow by one entry per pass, so index d means the same dungeon
    // in both and in OnDungeonItem(d). Skipping a pass for one of them would shift the later
    // entries.
    for (int d = 0; d < 3; ++d) {
        window.floorsAmount.push_back(static_cast<int>(defs.DungeonLevels(d).size()));
        // Items are 260 high and 290 apart, which leaves gaps of 30: offsets 0, -290 and -580. The
        // entry after the loop takes the next place at -870, so its factor of 3 has to follow the
        // loop count.
        auto& item = ui::Element(dungeons.Owner(), "Dungeon" + std::to_string(d), {0.5f, 1},
                                 {0, -static_cast<float>(d) * 290}, {820, 260});
        auto& back = ui::Picture(item, "Sprites/UI/panel_dark.svg");
        back.type = engine::Image::Type::Sliced;
        back.sliceBorder = 60;
        back.raycastTarget = true;
        ui::Picture(ui::Element(item.Owner(), "Icon", {0, 0.5f}, {40, 0}, {170, 170}),
                    kDungeonIcons[d])
            .preserveAspect = true;
        ui::Label(ui::Element(item.Owner(), "Name", {0, 0.5f}, {250, 0}, {520, 160}),
                  texts.labels.dungeon + " " + std::to_string(d + 1), 70, ui::kGold,
                  engine::TextAnchor::MiddleLeft)
            .outline = ui::kShadow;
        item.Owner().AddComponent<engine::Button>().onClick.Subscribe(
            [w, d] { w->OnDungeonItem(d); });
        window.dungeonLocks.push_back(Lock(item.Owner(), 110));
    }
    // This entry gets no button, no lock and no place in the window's lists, so it has no dungeon
    // index.
    auto& soon = ui::Element(dungeons.Owner(), "Text", {0.5f, 1}, {0, -3 * 290.0f}, {820, 220});
    auto& soonBack = ui::Picture(soon, "Sprites/UI/slot.svg", kLockShade);
    soonBack.type = engine::Image::Type::Sliced;
    soonBack.sliceBorder = 40;
    ui::Label(ui::Element(soon.Owner(), "Caption", {0.5f, 0.5f}, {0, 0}, {740, 160}),
              texts.labels.farm_dungeon, 52, ui::kParchment);

    // The floors of the chosen dungeon.
    auto& floors = ui::Element(panel.Owner(), "Floors", {0.5f, 1}, {0, -120}, {840, 1240});
    window.floors = floors.Owner();
    auto& view = ui::Element(floors.Owner(), "View", {0.5f, 1}, {0, 0}, {840, 1120});
    ui::Picture(view, "", engine::Color::Clear()).raycastTarget = true;  // drags anywhere
    auto& content = ui::Element(view.Owner(), "Content", {0.5f, 1}, {0, 0}, {0, 0});
    // Stretched across the view and pinned to its top edge, with the pivot at the top too, so that
    // added rows make the content grow downwards while the first row keeps its place.
    content.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1});
    auto& list = content.Owner().AddComponent<engine::VerticalLayoutGroup>();
    list.childControlCross = true;
    // With rows 170 high, ten floors need 1700 for the rows, 180 for nine gaps and 20 for padding,
    // 1900 in all against a view of 1120. The size fitter on the content supplies that height.
    list.spacing = 20;
    list.padding = {10, 10, 10, 10};
    content.Owner().AddComponent<engine::ContentSizeFitter>();
    auto& scroll = view.Owner().AddComponent<engine::ScrollView>();
    scroll.content = content;
    window.floorsScroll = scroll;
    ui::InkLabel(floors.Owner(), "More", {0.5f, 0}, {0, 0}, {800, 100}, texts.labels.more_levels,
                 44);
    floors.Owner().SetActive(false);

    // The button belongs to the panel, not to either area, so it stays when the floors replace the
    // dungeons, and OnBtnBack serves both.
    ui::TextButton(panel.Owner(), "Back", {0.5f, 0}, {0, 50}, {420, 140}, texts.btns.btn_back,
                   [w] { w->OnBtnBack(); });
    return window;
}

}  // namespace game
