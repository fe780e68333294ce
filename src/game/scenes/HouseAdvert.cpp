#include "game/scenes/HouseAdvert.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/level/SoundHelper.h"
#include "game/scenes/UiKit.h"
#include "game/services/HouseAdvertWindow.h"

namespace game {

namespace {
// Above every window of the stack and every notice: an advert covers the whole game.
constexpr int kAdvertSortingOrder = 5000;
}  // namespace

HouseAdvertWindow& BuildHouseAdvert(engine::Scene& scene) {
    engine::SceneObject& root = ui::Canvas(scene, "HouseAdvert", 0);
    auto& window = root.AddComponent<HouseAdvertWindow>();
    window.pausesGame = true;
    window.appearSeconds = 0;

    // The window's own canvas is ordered by the stack; the content is drawn on its own, above it
    // all, so a window opened later under the advert (a floor starting) stays beneath.
    engine::SceneObject& content = ui::Fill(root, "Content").Owner();
    auto& canvas = content.AddComponent<engine::Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = kAdvertSortingOrder;

    ui::Picture(ui::Fill(content, "Back"), "Sprites/Backgrounds/loading.svg",
                engine::Color{0.35f, 0.32f, 0.3f, 1});
    auto& panel = ui::Element(content, "Panel", {0.5f, 0.5f}, {0, 0}, {940, 1360});
    ui::Picture(panel, "Sprites/UI/panel.svg");

    window.title = ui::WindowTitle(panel, "");

    window.picture =
        ui::Picture(ui::Element(panel.Owner(), "Picture", {0.5f, 1}, {0, -210}, {460, 460}), "");
    window.picture->raycastTarget = false;

    auto& tip = ui::Label(ui::Element(panel.Owner(), "Tip", {0.5f, 1}, {0, -700}, {800, 330}), "",
                          50, ui::kInk);
    tip.settings.minSize = 30;
    window.tip = tip;

    auto& reward = ui::Label(ui::Element(panel.Owner(), "Reward", {0.5f, 0}, {0, 200}, {800, 90}),
                             "", 42, ui::kInk);
    window.reward = reward;
    auto& countdown = ui::Label(
        ui::Element(panel.Owner(), "Countdown", {0.5f, 0}, {0, 90}, {800, 90}), "", 42, ui::kInk);
    window.countdown = countdown;

    engine::Button& close = ui::WindowClose(panel, "Close");
    engine::Ref<HouseAdvertWindow> self(window);
    close.onClick.Subscribe([self] {
        SoundHelper::PlayButtonSound();
        if (self) {
            self->Close();
        }
    });
    window.closeButton = close.Owner();
    close.Owner().SetActive(false);

    root.SetActive(false);
    return window;
}

engine::HouseAds::Presenter PresenterFor(HouseAdvertWindow& window) {
    engine::Ref<HouseAdvertWindow> target(window);
    return [target](std::shared_ptr<engine::HouseAds::Showing> showing) {
        if (HouseAdvertWindow* w = target.Get()) {
            w->Present(std::move(showing));
        } else {
            // With no window left to show it, the showing is reported closed at once, so it still
            // gets its end instead of being dropped silently.
            showing->Closed();
        }
    };
}

}  // namespace game
