// The main menu: the player's coins and runes, the chosen hero, the way into the dungeons and
// one button per window.
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/SafeArea.h"
#include "game/menus/DailyRewardSystem.h"
#include "game/menus/LevelSelectWindow.h"
#include "game/menus/MainMenuController.h"
#include "game/menus/MenuPopups.h"
#include "game/menus/SettingsWindow.h"
#include "game/progression/FloatingNotice.h"
#include "game/scenes/MenuKit.h"
#include "game/scenes/MenuSceneParts.h"
#include "game/scenes/MenuWindows.h"
#include "game/scenes/SceneBuilders.h"

namespace game {

namespace {

// A currency in the top bar: its icon and its amount.
engine::Text& Balance(engine::SceneObject& bar, std::string name, float x, std::string icon) {
    // The plates are 330 wide and the two calls place them at x 30 and 380, which leaves a gap of
    // 20. A wider plate needs the second one moved.
    auto& plate = ui::Element(bar, std::move(name), {0, 0.5f}, {x, 10}, {330, 110});
    auto& back = ui::Picture(plate, "Sprites/UI/panel_dark.svg");
    back.type = engine::Image::Type::Sliced;
    back.sliceBorder = 50;
    ui::Picture(ui::Element(plate.Owner(), "Icon", {0, 0.5f}, {10, 0}, {90, 90}), std::move(icon));
    // The icon ends at 10 + 90 = 100, so the amount starts at 110 and ends at 290, inside the
    // plate. The "0" only holds the place: the controller keeps the returned label.
    auto& amount = ui::Label(ui::Element(plate.Owner(), "Amount", {0, 0.5f}, {110, 0}, {180, 90}),
                             "0", 56, ui::kGold, engine::TextAnchor::MiddleLeft);
    amount.settings.wrap = false;
    return amount;
}

}  // namespace

// The controller is created first, because the button handlers need a reference to it. The windows
// follow, and the lower buttons come after them, since whether a button can be pressed depends on
// its window having been built.
void BuildMenuScene(engine::Scene& scene) {
    const LanguageHelper& texts = ui::Texts();
    engine::SceneObject& canvas = ui::Canvas(scene, "MenuCanvas", 0);
    ui::Picture(ui::Fill(canvas, "Back"), "Sprites/Backgrounds/menu.svg");
    auto& menu = canvas.AddComponent<MainMenuController>();
    // The buttons keep clear of a notch or rounded corners; the backdrop fills the whole screen.
    engine::SceneObject& content = ui::Fill(canvas, "Safe").Owner();
    content.AddComponent<engine::SafeArea>();
    // Handlers copy this Ref. Capturing the local by reference instead would leave them dangling
    // once the builder returns.
    const engine::Ref<MainMenuController> m(menu);

    auto& bar = ui::Element(content, "TopBar", {0.5f, 1}, {0, 0}, {1080, 200});
    ui::Picture(bar, "Sprites/UI/top_bar.svg");
    menu.moneyText = Balance(bar.Owner(), "Coins", 30, "Sprites/UI/coin_icon.svg");
    menu.runesText = Balance(bar.Owner(), "Runes", 380, "Sprites/UI/rune_icon.svg");
    ui::RoundButton(bar.Owner(), "Info", {1, 0.5f}, {-40, 10}, 130, "Sprites/UI/icon_info.svg",
                    [m] { m->OnBtnInfo(); });

    auto& title = ui::Element(content, "Title", {0.5f, 1}, {0, -250}, {1000, 200});
    ui::Label(title, "<b>TORCHDEEP</b>", 140, ui::kGold).outline = ui::kShadow;

    // The hero's portrait: the button of the hero window.
    auto& hero = ui::Element(content, "Hero", {0.5f, 1}, {0, -520}, {270, 270});
    // The round plate carries the button and takes the press; the portrait inside it is a separate
    // child whose picture is not chosen here.
    ui::Picture(hero, "Sprites/UI/button_round.svg").raycastTarget = true;
    auto& portrait = ui::Element(hero.Owner(), "Portrait", {0.5f, 0.5f}, {0, 4}, {170, 170});
    ui::Picture(portrait, "").preserveAspect = true;
    auto& heroButton = hero.Owner().AddComponent<engine::Button>();
    heroButton.onClick.Subscribe([m] { m->OnHero(); });
    auto& heroCaption = ui::Element(content, "HeroCaption", {0.5f, 1}, {0, -800}, {420, 80});
    ui::Label(heroCaption, texts.btns.btn_hero, 52, ui::kParchment).outline = ui::kShadow;
    menu.btnHero = hero.Owner();

    auto& play = ui::TextButton(content, "Play", {0.5f, 0.5f}, {0, -50}, {640, 190}, "",
                                [m] { m->OnPlay(); });
    ui::Picture(ui::Element(play.Owner(), "Icon", {0.5f, 0.5f}, {0, 8}, {124, 124}),
                "Sprites/UI/icon_play.svg")
        .preserveAspect = true;

    // The members of this result can be null. They go to the controller as they are, and the
    // buttons that open them are switched off further down.
    const MenuWindows others = BuildMenuWindows(scene);
    SettingsWindow& settings = BuildSettingsWindow(scene);
    // The slots are indexed by the controller's own constants, so a window stored under the wrong
    // one would open from another button.
    menu.animatedWindows[MainMenuController::kPlay] = BuildLevelSelectWindow(scene);
    menu.animatedWindows[MainMenuController::kHero] = others.heroes;
    menu.animatedWindows[MainMenuController::kSpells] = others.spells;
    menu.animatedWindows[MainMenuController::kWeapons] = others.weapons;
    menu.animatedWindows[MainMenuController::kDiary] = others.diary;
    menu.animatedWindows[MainMenuController::kSettings] = settings;
    menu.shopWindow = others.shop;
    menu.infoWindow = BuildInfoWindow(scene);
    menu.exitWindow = BuildExitWindow(scene);
    // The portrait is not in the table below, so it gets the same check on its own.
    heroButton.interactable = others.heroes != nullptr;

    // The caption is a reference into the catalogue, used only while this function runs;
    // TextButton takes its own copy. The press field is a pointer to a controller method, which
    // lets one loop wire all the buttons.
    struct Entry {
        const char* name;
        const std::string& caption;
        void (MainMenuController::*press)();
        bool built;
    };
    // The order here is the order on screen, left to right and then down. Bag is marked as built
    // without a check because it has no window among those made above, and Settings because its
    // window is built unconditionally.
    const Entry entries[] = {
        {"Weapons", texts.btns.btn_weapons, &MainMenuController::OnWeapons,
         others.weapons != nullptr},
        {"Spells", texts.btns.btn_spells, &MainMenuController::OnSpells, others.spells != nullptr},
        {"Diary", texts.btns.btn_diary, &MainMenuController::OnDiary, others.diary != nullptr},
        {"Shop", texts.btns.btn_shop, &MainMenuController::OnShop, others.shop != nullptr},
        {"Bag", texts.btns.btn_bag, &MainMenuController::OnBag, true},
        {"Settings", texts.btns.btn_settings, &MainMenuController::OnSettings, true},
    };
    // The bound has to match the number of entries: a new row in the table needs it raised too.
    for (int i = 0; i < 6; ++i) {
        const Entry& e = entries[i];
        // Two columns, with the row taken by integer division before the cast. Shop, at i = 3,
        // lands at x 225 and y -260 - 1 * 170 = -430; Bag, at i = 4, starts the third row at -225
        // and -600. Buttons of 420 by 145 leave gaps of 30 across and 25 down.
        const float x = i % 2 == 0 ? -225.0f : 225.0f;
        const float y = -260.0f - static_cast<float>(i / 2) * 170;
        // The method pointer is copied into the handler because e refers to the local table, which
        // is gone by the time a button is pressed.
        auto& button = ui::TextButton(content, e.name, {0.5f, 0.5f}, {x, y}, {420, 145}, e.caption,
                                      [m, press = e.press] {
                                          if (press) {
                                              ((*m).*press)();
                                          }
                                      });
        // An entry without a window keeps its place in the grid and only stops responding.
        button.interactable = e.built;
    }

    // The notice has to exist before the daily reward, which is built with a reference to it.
    FloatingNotice& notice = BuildMenuNotice(scene);
    menu.dailyReward = BuildDailyReward(scene, notice);
}

}  // namespace game
