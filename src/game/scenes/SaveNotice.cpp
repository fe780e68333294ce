#include "game/scenes/SaveNotice.h"

#include <string>

#include "engine/core/World.h"
#include "engine/services/Device.h"
#include "engine/services/Services.h"
#include "engine/ui/Image.h"
#include "game/localization/LanguageHelper.h"
#include "game/scenes/UiKit.h"

namespace game {

namespace {

// The notice may come before the text catalogue is read, so it carries its lines in both
// languages and picks by the device language the same way the catalogue does.
bool Russian() {
    return LanguageHelper::LanguageCodeFor(LanguageHelper::ChosenLanguage()) ==
           LanguageHelper::kRussian;
}

std::string NoticeText(const engine::StoreNotice& notice) {
    const std::string& file = notice.file;
    if (notice.kind == engine::StoreNotice::Kind::Damaged) {
        return Russian() ? "Сохранение было повреждено, игра начинается заново. Старый файл "
                           "сохранён: " +
                               file
                         : "Your saved progress was damaged, so the game starts afresh. The old "
                           "file was kept: " +
                               file;
    }
    return Russian() ? "Прогресс не удаётся сохранить: файл " + file +
                           " недоступен для записи. Можно играть дальше, но сделанное сейчас "
                           "пропадёт, когда игра закроется."
                     : "Your progress cannot be saved: " + file +
                           " cannot be written. You can play on, but what you do now is lost "
                           "when the game ends.";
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

}  // namespace

void ShowSaveNotice(engine::Scene& scene, const engine::StoreNotice& notice) {
    const bool damaged = notice.kind == engine::StoreNotice::Kind::Damaged;
    engine::SceneObject& canvas =
        ui::Canvas(scene, damaged ? "DamagedSaveNotice" : "UnsavedProgressNotice", 4500);
    auto& panel = ui::Element(canvas, "Panel", {0.5f, 1}, {0, -560}, {960, 260});
    ui::Picture(panel, "Sprites/UI/panel_dark.svg").raycastTarget = false;  // taps go on through
    auto& label = ui::Label(ui::Element(panel.Owner(), "Text", {0.5f, 0.5f}, {0, 0}, {900, 220}),
                            NoticeText(notice), 34, ui::kParchment);
    label.settings.minSize = 20;
    canvas.AddComponent<TimedNotice>();
    engine::World::Current().Scenes().DontDestroyOnLoad(canvas);
}

void SaveNoticeWatcher::Update() {
    if (const auto notice = engine::Services::Prefs().TakeNotice()) {
        ShowSaveNotice(Owner().GetScene(), *notice);
    }
}

}  // namespace game
