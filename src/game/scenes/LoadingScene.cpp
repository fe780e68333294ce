// The loading screen: the torch-lit corridor, the game's name and a bar that fills as scenes
// and managers come up.
#include "engine/core/World.h"
#include "engine/services/Device.h"
#include "engine/services/Prefs.h"
#include "engine/services/Services.h"
#include "engine/ui/Image.h"
#include "game/localization/LanguageHelper.h"
#include "game/menus/LoadingController.h"
#include "game/scenes/SceneBuilders.h"
#include "game/scenes/UiKit.h"

namespace game {

namespace {
// The loading screen shows before the text catalogue is read, so it carries its two lines in
// both languages and picks by the device language the same way the catalogue does.
bool Russian() {
    return LanguageHelper::LanguageCodeFor(engine::Services::Device().SystemLanguage()) ==
           LanguageHelper::kRussian;
}
// Removes its object after a while, in real time, so a notice outlives a paused game too.
class TimedNotice : public engine::Component {
public:
    float seconds = 8;

protected:
    void Start() override {
        InvokeRealtime([this] { Owner().Destroy(); }, seconds);
    }
};

// A damaged save was kept aside at start-up: the player is told, over whatever comes next.
void ShowDamagedSaveNotice(engine::Scene& scene) {
    const auto keptAs = engine::Services::Prefs().DamagedStoreKeptAs();
    if (!keptAs) {
        return;
    }
    engine::SceneObject& canvas = ui::Canvas(scene, "DamagedSaveNotice", 900);
    auto& panel = ui::Element(canvas, "Panel", {0.5f, 1}, {0, -560}, {960, 260});
    ui::Picture(panel, "Sprites/UI/panel_dark.svg").raycastTarget = false;  // taps go on through
    const std::string text =
        Russian()
            ? "Сохранение было повреждено, игра начинается заново. Старый файл сохранён: " + *keptAs
            : "Your saved progress was damaged, so the game starts afresh. The old file was "
              "kept: " +
                  *keptAs;
    auto& label = ui::Label(ui::Element(panel.Owner(), "Text", {0.5f, 0.5f}, {0, 0}, {900, 220}),
                            text, 34, ui::kParchment);
    label.settings.minSize = 20;
    canvas.AddComponent<TimedNotice>();
    engine::World::Current().Scenes().DontDestroyOnLoad(canvas);
}

}  // namespace

void BuildLoadingScene(engine::Scene& scene) {
    engine::SceneObject& canvas = ui::Canvas(scene, "LoadingCanvas", 100);
    ui::Picture(ui::Fill(canvas, "Back"), "Sprites/Backgrounds/loading.svg").raycastTarget = true;

    auto& title = ui::Element(canvas, "Title", {0.5f, 1}, {0, -260}, {1000, 220});
    ui::Label(title, "<b>TORCHDEEP</b>", 150, ui::kGold).outline = ui::kShadow;
    auto& subtitle = ui::Element(canvas, "Subtitle", {0.5f, 1}, {0, -470}, {900, 80});
    ui::Label(subtitle, Russian() ? "~ карты глубин ~" : "~ cards of the deep ~", 44,
              ui::kParchment)
        .outline = ui::kShadow;

    auto& bar = ui::Element(canvas, "ProgressBar", {0.5f, 0}, {0, 260}, {820, 72});
    ui::Picture(bar, "Sprites/UI/bar_back.svg");
    auto& fill = ui::Picture(ui::Fill(bar.Owner(), "Fill"), "Sprites/UI/bar_fill.svg");
    fill.type = engine::Image::Type::Filled;
    fill.fillMethod = engine::FillMethod::Horizontal;
    fill.SetFillAmount(0);

    auto& line = ui::Element(canvas, "LoadingText", {0.5f, 0}, {0, 360}, {820, 80});
    auto& text = ui::Label(line, Russian() ? "Загрузка…" : "Loading…", 46, ui::kParchment);
    text.outline = ui::kShadow;

    ShowDamagedSaveNotice(scene);

    auto& controller = canvas.AddComponent<LoadingController>();
    controller.progress = &fill;
    controller.loadingText = &text;
}

}  // namespace game
