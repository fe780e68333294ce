// The floor's end panels, the pause window and the bar buttons, as a designer would lay them out.
#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "game/level/EndPanels.h"
#include "game/level/LevelManager.h"
#include "game/level/PauseWindow.h"
#include "game/menus/SettingsWindow.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/GamePanels.h"
#include "game/scenes/MenuKit.h"
#include "game/scenes/MenuSceneParts.h"
#include "game/scenes/MenuWindowBuilders.h"

namespace game {

namespace {

// Builds the win panel, the lose panel with its prize wheel, the pause window and the three round
// buttons of the bars, and ties their clicks to methods of the windows. Every builder goes the
// same way: make the window root, put a panel in it, hang the controls on the panel, then give
// that panel an appearance clip that plays when the window opens. The finished end panels are
// handed to LevelManager and the pause and diary windows to GamePanels, which take over from
// there. All of them share one settings window as long as BuildPauseAndBars runs before
// BuildEndPanels.
constexpr const char* kAppear = "appear";

// The panel's appearance: it grows from a little smaller and fades in, in real time, since the
// game stands still while it is up.
void AddAppearance(engine::SceneObject& panel) {
    // The clip has two tracks, width and height, each going from 0.7 of full size at time 0 to
    // full size at 0.3 seconds. The end time of both curves matches the clip's length, so change
    // the three numbers together or the growth is cut short or followed by a wait.
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = kAppear;
    clip->length = 0.3f;
    clip->tracks.push_back(
        {"", engine::AnimProperty::ScaleX, engine::AnimationCurve::EaseInOut(0, 0.7f, 0.3f, 1)});
    clip->tracks.push_back(
        {"", engine::AnimProperty::ScaleY, engine::AnimationCurve::EaseInOut(0, 0.7f, 0.3f, 1)});
    auto& animator = panel.AddComponent<engine::Animator>();
    // Adding the clip starts nothing by itself. PlayAppearanceOnOpen plays it by the same kAppear
    // name, so the two functions have to be used on the same panel.
    animator.AddClip(clip);
    animator.SetUpdateMode(engine::Animator::UpdateMode::UnscaledTime);
}

template <class W>
void PlayAppearanceOnOpen(W& window, engine::SceneObject& panel) {
    // The animator is looked up at each opening, not now. If the panel is gone or has no Animator
    // by then, the window simply opens at its plain size.
    const engine::Ref<engine::SceneObject> p(panel);
    window.onOpened.Subscribe(window, [p] {
        if (auto* a = p ? p->GetComponent<engine::Animator>() : nullptr) {
            a->Play(kAppear);
        }
    });
}

// A captioned button with an icon on its left: the caption keeps to the rest.
void MakeRoomForIcon(engine::Button& button) {
    // Looks the caption up by its child name, so it must run after the button is built and sized.
    // Without a caption or a rect it changes nothing. For a 400 by 150 button the caption becomes
    // 250 by 93, moved 45 to the right of its anchor and 4 up.
    engine::SceneObject* caption = button.Owner().FindPath("Caption");
    auto* rect = caption ? caption->GetComponent<engine::RectTransform>() : nullptr;
    auto* own = button.Owner().GetComponent<engine::RectTransform>();
    if (rect && own) {
        const engine::Vec2 size = own->Size();
        rect->SetPosition({45, 4}).SetSize({size.x - 150, size.y * 0.62f});
    }
}

// A row of the win panel's counts: the name on the left, the number on the right.
engine::Text& StatRow(engine::SceneObject& panel, int row, const std::string& name) {
    // Rows are measured down from the panel's top edge: row 0 sits at -230, row 1 at -325 and row
    // 3 at -515. The row number also goes into the object names, which keeps them distinct.
    const float y = -230 - 95.0f * static_cast<float>(row);
    ui::InkLabel(panel, "StatName" + std::to_string(row), {0.5f, 1}, {-110, y}, {520, 80}, name, 46)
        .settings.alignment = engine::TextAnchor::MiddleLeft;
    return ui::InkLabel(panel, "StatValue" + std::to_string(row), {0.5f, 1}, {270, y}, {200, 80},
                        "0", 52);
}

// The exits every end panel and the pause window share: home, replay and settings.
template <class W>
void ExitButtons(engine::SceneObject& panel, W& window, float y) {
    // W can be any window type with OnBtnHome, OnBtnReplay and OnBtnSettings. Each handler keeps
    // its own copy of the reference, so it does not depend on this function's locals. The buttons
    // are 160 wide and 220 apart, which leaves 60 between neighbours.
    const engine::Ref<W> w(window);
    ui::RoundButton(panel, "BtnHome", {0.5f, 0}, {-220, y}, 160, "Sprites/UI/icon_home.svg",
                    [w] { w->OnBtnHome(); });
    ui::RoundButton(panel, "BtnReplay", {0.5f, 0}, {0, y}, 160, "Sprites/UI/icon_replay.svg",
                    [w] { w->OnBtnReplay(); });
    ui::RoundButton(panel, "BtnSettings", {0.5f, 0}, {220, y}, 160, "Sprites/UI/icon_settings.svg",
                    [w] { w->OnBtnSettings(); });
}

void BuildWinPanel(engine::Scene& scene, LevelManager& level, SettingsWindow& settings) {
    const LanguageHelper& texts = ui::Texts();
    auto& window = ui::WindowRoot<WinPanel>(scene, "WinPanel");
    window.pausesGame = true;
    // Set on both end panels but not on the pause window, which keeps its type's default.
    window.closeOnBack = false;
    window.settingsPanel = settings;
    auto& panel = ui::Panel(window.Owner(), {900, 1120});
    window.title = ui::PanelTitle(panel, texts.labels.win_floor_passed);
    // The controls hang on the panel and not on the window root, because the animator scales the
    // panel and its children must grow with it.
    engine::SceneObject& p = panel.Owner();
    auto& trophy = ui::Element(p, "TrophyIcon", {0.5f, 1}, {0, -125}, {120, 120});
    ui::Picture(trophy, "Sprites/UI/trophy.svg").preserveAspect = true;
    // This order decides what each index of statsTexts means: 0 monsters, 1 chests, 2 traps, 3
    // piles. Whatever writes the numbers has to use the same order.
    const std::string names[4] = {texts.labels.win_monsters, texts.labels.win_chests,
                                  texts.labels.win_traps, texts.labels.win_piles};
    for (int i = 0; i < 4; ++i) {
        window.statsTexts[i] = StatRow(p, i, names[i]);
    }
    const engine::Ref<WinPanel> w(window);
    window.btnNextLevel = ui::TextButton(p, "BtnNextLevel", {0.5f, 0}, {0, 330}, {620, 150},
                                         texts.btns.btn_next_level, [w] { w->OnBtnNextLevel(); })
                              .Owner();
    ExitButtons(p, window, 130);
    AddAppearance(p);
    PlayAppearanceOnOpen(window, p);
    level.winPanel = window;
}

void BuildLosePanel(engine::Scene& scene, LevelManager& level, SettingsWindow& settings) {
    const LanguageHelper& texts = ui::Texts();
    const Definitions& defs = GameContent::Get();
    auto& window = ui::WindowRoot<LosePanel>(scene, "LosePanel");
    window.pausesGame = true;
    window.closeOnBack = false;
    window.settingsPanel = settings;
    auto& panel = ui::Panel(window.Owner(), {940, 1500});
    ui::PanelTitle(panel, texts.labels.lose_dead);
    engine::SceneObject& p = panel.Owner();
    ui::InkLabel(p, "Desc", {0.5f, 1}, {0, -150}, {800, 130}, texts.labels.lose_desc, 42);

    // The wheel: four prizes at 45, 135, 225 and 315 degrees clockwise from the top, so that
    // segment i faces the pointer once the wheel has turned i * 90 + 45 degrees.
    auto& wheelHolder = ui::Element(p, "FortuneWheel", {0.5f, 1}, {0, -290}, {620, 660});
    // The wheel component sits on the holder, which does not turn. Its disc is a separate child,
    // so that the pointer can stay still above it.
    auto& fortune = wheelHolder.Owner().AddComponent<LosePanelFortuneWheel>();
    auto& disc = ui::Element(wheelHolder.Owner(), "Wheel", {0.5f, 0.5f}, {0, -30}, {600, 600});
    ui::Picture(disc, "Sprites/UI/wheel.svg");
    const char* prizes[4] = {"Sprites/Faces/chest_small.svg", "Sprites/Faces/chest.svg",
                             "Sprites/Faces/chest_big.svg", "Sprites/UI/icon_health.svg"};
    for (int i = 0; i < 4; ++i) {
        // Sine for x and cosine for y make the angle run clockwise from the top. Prize 0 at 45
        // degrees lands at about (134, 134), upper right, and prize 1 at 135 degrees at about
        // (134, -134), lower right.
        const float a = (45.0f + 90.0f * static_cast<float>(i)) * 3.14159265f / 180;
        auto& icon = ui::Element(disc.Owner(), "Prize" + std::to_string(i), {0.5f, 0.5f},
                                 {std::sin(a) * 190, std::cos(a) * 190}, {120, 120});
        ui::Picture(icon, prizes[i]).preserveAspect = true;
    }
    auto& pointer = ui::Element(wheelHolder.Owner(), "Indicator", {0.5f, 1}, {0, 0}, {80, 106});
    ui::Picture(pointer, "Sprites/UI/wheel_pointer.svg").preserveAspect = true;
    // Only the disc is given as the turning part. The prize icons are its children and go round
    // with it, while the pointer belongs to the holder.
    fortune.wheel = disc.Owner();
    // Must equal the number of prize icons placed above, since their spacing of 90 degrees is 360
    // divided by 4.
    fortune.segments = 4;
    // Takes the first three chests in the order of the definitions, to go with the three chest
    // pictures at indexes 0 to 2. With fewer defined, the list is shorter. These are pointers into
    // the definitions, which therefore have to outlive the panel.
    for (const ChestData* chest : defs.Chests()) {
        if (fortune.chestsDatas.size() < 3) {
            fortune.chestsDatas.push_back(chest);
        }
    }
    // All three curves go from 0 to 1 and differ in pace: the first is gentle at both ends, the
    // second leaves fast with a slope of 2.2 and comes to rest, the third leaves at 1.6 and is
    // still moving a little when it arrives.
    fortune.animationCurves = {engine::AnimationCurve::EaseInOut(0, 0, 1, 1),
                               engine::AnimationCurve({{0, 0, 0, 2.2f}, {1, 1, 0, 0}}),
                               engine::AnimationCurve({{0, 0, 0, 1.6f}, {1, 1, 0.2f, 0}})};
    window.wheel = fortune;

    const engine::Ref<LosePanel> w(window);
    engine::Button& coins = ui::TextButton(p, "BtnSpinCoins", {0.5f, 0}, {-215, 330}, {400, 150},
                                           "0", [w] { w->OnBtnSpinCoins(); });
    auto& coinIcon = ui::Element(coins.Owner(), "Coin", {0, 0.5f}, {70, 4}, {70, 70});
    ui::Picture(coinIcon, "Sprites/UI/coin_icon.svg").preserveAspect = true;
    window.btnSpinCoins = coins;
    MakeRoomForIcon(coins);
    // Relies on TextButton naming its text child Caption. Unlike MakeRoomForIcon, this line does
    // not check for it, so a rename there has to be followed here.
    window.btnCoinsText = coins.Owner().FindPath("Caption")->GetComponent<engine::Text>();
    engine::Button& advert = ui::TextButton(p, "BtnSpinAd", {0.5f, 0}, {215, 330}, {400, 150},
                                            texts.btns.btn_spin, [w] { w->OnBtnSpinAd(); });
    auto& advertIcon = ui::Element(advert.Owner(), "Advert", {0, 0.5f}, {60, 4}, {64, 64});
    ui::Picture(advertIcon, "Sprites/UI/advert.svg").preserveAspect = true;
    window.btnSpinAd = advert;
    MakeRoomForIcon(advert);
    ExitButtons(p, window, 130);
    AddAppearance(p);
    PlayAppearanceOnOpen(window, p);
    level.losePanel = window;
}

}  // namespace

// Needs a LevelManager that already exists, as both panels are stored in it. If it ran before
// BuildPauseAndBars it would build a settings window here, and the pause builder, which never
// searches for one, would add a second.
void BuildEndPanels(engine::Scene& scene, LevelManager& level) {
    // One settings window for the floor: the pause window's, when it is there.
    SettingsWindow* shared = scene.FindObjectOfType<SettingsWindow>(true);
    SettingsWindow& settings = shared ? *shared : BuildSettingsWindow(scene);
    BuildWinPanel(scene, level, settings);
    BuildLosePanel(scene, level, settings);
}

void BuildPauseAndBars(engine::Scene& scene, engine::SceneObject& hud) {
    const LanguageHelper& texts = ui::Texts();
    // The bar buttons call this component and not the windows, so its two containers are filled in
    // below before the buttons are made.
    auto& panels = scene.CreateObject("GamePanels").AddComponent<GamePanels>();

    auto& window = ui::WindowRoot<PauseWindowController>(scene, "PauseWindow");
    window.pausesGame = true;
    // Built without looking for an existing one, so this function is meant to run once per scene.
    window.settingsPanel = BuildSettingsWindow(scene);
    auto& panel = ui::Panel(window.Owner(), {900, 760});
    ui::PanelTitle(panel, texts.labels.pause);
    engine::SceneObject& p = panel.Owner();
    const engine::Ref<PauseWindowController> w(window);
    ui::RoundButton(p, "BtnResume", {0.5f, 1}, {0, -150}, 240, "Sprites/UI/icon_play.svg",
                    [w] { w->Hide(); });
    ExitButtons(p, window, 120);
    AddAppearance(p);
    PlayAppearanceOnOpen(window, p);
    panels.pauseContainer = window;
    panels.diaryContainer = BuildDiaryWindow(scene, true);

    const engine::Ref<GamePanels> g(panels);
    // Pause is tied to the top right corner, diary and bag to the top left. Diary at 95 and bag at
    // 245 are 150 apart, and with buttons 130 wide that leaves a gap of 20.
    ui::RoundButton(hud, "BtnPause", {1, 1}, {-95, -105}, 130, "Sprites/UI/icon_pause.svg",
                    [g] { g->OnBtnPause(); });
    ui::RoundButton(hud, "BtnDiary", {0, 1}, {95, -105}, 130, "Sprites/UI/icon_diary.svg",
                    [g] { g->OnBtnDiary(); });
    ui::RoundButton(hud, "BtnBag", {0, 1}, {245, -105}, 130, "Sprites/UI/icon_bag.svg",
                    [g] { g->OnBtnInventory(); });
}

}  // namespace game
