// The loading screen: the torch-lit corridor, the game's name and a bar that fills as scenes
// and managers come up.
#include "engine/services/Device.h"
#include "engine/services/Prefs.h"
#include "engine/services/Services.h"
#include "engine/ui/Image.h"
#include "game/localization/LanguageHelper.h"
#include "game/menus/LoadingController.h"
#include "game/scenes/SaveNotice.h"
#include "game/scenes/SceneBuilders.h"
#include "game/scenes/UiKit.h"

namespace game {

namespace {
// Below the house advert (5000) and the save notices (4500), above the window stack and the
// floating notices.
constexpr int kLoadingSortingOrder = 4000;

// The loading screen shows before the text catalogue is read, so it carries its two lines in
// both languages and picks by the device language the same way the catalogue does.
bool Russian() {
    return LanguageHelper::LanguageCodeFor(LanguageHelper::ChosenLanguage()) ==
           LanguageHelper::kRussian;
}
}  // namespace

void BuildLoadingScene(engine::Scene& scene) {
    // Above every window: a window the next screen opens as it comes up (the day's reward)
    // shows only once the loading screen has gone.
    engine::SceneObject& canvas = ui::Canvas(scene, "LoadingCanvas", kLoadingSortingOrder);
    auto& back = ui::Picture(ui::Fill(canvas, "Back"), "Sprites/Backgrounds/loading.svg");
    back.raycastTarget = true;
    back.fillsLetterbox = true;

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

    // Trouble with the save found at start-up is told over whatever comes next.
    if (const auto notice = engine::Services::Prefs().TakeNotice()) {
        ShowSaveNotice(scene, *notice);
    }

    auto& controller = canvas.AddComponent<LoadingController>();
    controller.progress = &fill;
    controller.loadingText = &text;
}

}  // namespace game
