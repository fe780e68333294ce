// The settings, information and exit windows, and the menu's floating message line.
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/menus/MenuMessages.h"
#include "game/menus/MenuPopups.h"
#include "game/menus/SettingsWindow.h"
#include "game/progression/FloatingNotice.h"
#include "game/scenes/MenuKit.h"
#include "game/scenes/MenuSceneParts.h"

namespace game {

namespace {
// A round toggle with its caption below it.
engine::Button& Toggle(engine::SceneObject& panel, std::string name, float x, std::string picture,
                       std::string caption, std::function<void()> onClick) {
    // The name is moved into the button here, so the caption below reads it back from the button's
    // object instead of using the moved string. A "Sound" toggle gets a "SoundCaption" beside it
    // under the panel.
    engine::Button& button = ui::RoundButton(panel, std::move(name), {0.5f, 1}, {x, -190}, 190,
                                             std::move(picture), std::move(onClick));
    ui::InkLabel(panel, button.Owner().Name() + "Caption", {0.5f, 1}, {x, -395}, {300, 70},
                 std::move(caption), 46);
    return button;
}
}  // namespace

// The two sound picture paths are set before the toggles are built because the sound toggle takes
// window.soundOn as its first picture.
SettingsWindow& BuildSettingsWindow(engine::Scene& scene) {
    const LanguageHelper& texts = ui::Texts();
    auto& window = ui::WindowRoot<SettingsWindow>(scene, "SettingsWindow");
    window.soundOn = "Sprites/UI/icon_sound_on.svg";
    window.soundOff = "Sprites/UI/icon_sound_off.svg";
    auto& panel = ui::Panel(window.Owner(), {900, 1110});
    ui::PanelTitle(panel, texts.labels.settings);
    engine::SceneObject& p = panel.Owner();
    const engine::Ref<SettingsWindow> w(window);

    engine::Button& sound =
        Toggle(p, "Sound", -170, window.soundOn, texts.labels.sound, [w] { w->OnBtnSound(); });
    // This relies on RoundButton naming its picture child "Icon" and putting the Image on it; a
    // rename there has to be repeated here.
    window.soundImg = sound.Owner().FindPath("Icon")->GetComponent<engine::Image>();
    engine::Button& music = Toggle(p, "Music", 170, "Sprites/UI/icon_music.svg", texts.labels.music,
                                   [w] { w->OnBtnMusic(); });
    // Sound has two pictures to choose from, while music keeps one and has this cross laid over
    // it. The window gets the cross's object, so the mark can be switched apart from the button.
    auto& cross = ui::Element(music.Owner(), "Cross", {0.5f, 0.5f}, {0, 0}, {150, 150});
    ui::Picture(cross, "Sprites/UI/cross.svg").preserveAspect = true;
    window.musicCross = cross.Owner();

    ui::TextButton(p, "RateUs", {0.5f, 1}, {0, -500}, {620, 140}, texts.btns.btn_rate_us,
                   [w] { w->OnBtnRateUs(); });
    ui::TextButton(p, "Policy", {0.5f, 1}, {0, -660}, {620, 140}, texts.btns.btn_policy,
                   [w] { w->OnBtnPolicy(); });
    ui::InkLabel(p, "JoinUs", {0.5f, 1}, {0, -830}, {760, 70}, texts.labels.join_us, 46);
    // Pairs each button with a member function of the window, so one loop can build the whole row
    // and a new entry needs only a line in the table.
    struct Social {
        const char* name;
        const char* picture;
        void (SettingsWindow::*press)();
    };
    const Social socials[] = {
        {"Instagram", "Sprites/UI/social_photo.svg", &SettingsWindow::OnBtnInst},
        {"VK", "Sprites/UI/social_chat.svg", &SettingsWindow::OnBtnVK},
        {"YouTube", "Sprites/UI/social_video.svg", &SettingsWindow::OnBtnYT},
        {"Discord", "Sprites/UI/social_game.svg", &SettingsWindow::OnBtnDiscord}};
    // Four buttons 150 wide and 170 apart stand at -255, -85, 85 and 255, centred on the panel. A
    // fifth would need a new start value to keep the row centred.
    float x = -255;
    for (const Social& s : socials) {
        // The member pointer is copied into the handler. The table is local to this function, so a
        // handler that kept a reference to s would outlive it.
        ui::RoundButton(p, s.name, {0.5f, 1}, {x, -920}, 150, s.picture,
                        [w, press = s.press] { ((*w).*press)(); });
        x += 170;
    }
    ui::RoundButton(p, "Close", {1, 1}, {30, 30}, 120, "Sprites/UI/close.svg", [w] { w->Hide(); });
    return window;
}

// The text is built empty and handed to the window through textContainer. The link handler sits on
// the text's own object and is given the window, so the two are tied in both directions and both
// assignments are needed.
InfoWindow& BuildInfoWindow(engine::Scene& scene) {
    const LanguageHelper& texts = ui::Texts();
    auto& window = ui::WindowRoot<InfoWindow>(scene, "InfoWindow");
    auto& panel = ui::Panel(window.Owner(), {900, 900});
    engine::SceneObject& p = panel.Owner();
    auto& text = ui::InkLabel(p, "Text", {0.5f, 1}, {0, -110}, {740, 520}, "", 48);
    text.raycastTarget = true;  // presses on its links
    window.textContainer = text;
    text.Owner().AddComponent<InfoTextPress>().window = window;
    const engine::Ref<InfoWindow> w(window);
    ui::TextButton(p, "Ok", {0.5f, 0}, {0, 90}, {420, 140}, texts.btns.btn_ok, [w] { w->Hide(); });
    return window;
}

ExitWindow& BuildExitWindow(engine::Scene& scene) {
    const LanguageHelper& texts = ui::Texts();
    auto& window = ui::WindowRoot<ExitWindow>(scene, "ExitWindow");
    auto& panel = ui::Panel(window.Owner(), {900, 620});
    engine::SceneObject& p = panel.Owner();
    ui::InkLabel(p, "Text", {0.5f, 1}, {0, -110}, {740, 240}, texts.labels.exit, 56);
    const engine::Ref<ExitWindow> w(window);
    // The two buttons are 360 wide with centres at -200 and 200, which leaves a gap of 40 between
    // them.
    ui::TextButton(p, "Back", {0.5f, 0}, {-200, 90}, {360, 140}, texts.btns.btn_back,
                   [w] { w->OnBtnBack(); });
    ui::TextButton(p, "Confirm", {0.5f, 0}, {200, 90}, {360, 140}, texts.btns.btn_confirm,
                   [w] { w->OnBtnConfirm(); });
    return window;
}

// The notice has a canvas of its own with order 800, well over the 100 that WindowShell uses. The
// label, the floating line and the message component are wired together here, and the caller gets
// the FloatingNotice to pass on, for instance to BuildDailyReward.
FloatingNotice& BuildMenuNotice(engine::Scene& scene) {
    engine::SceneObject& canvas = ui::Canvas(scene, "NoticeCanvas", 800);
    auto& line = ui::Element(canvas, "Notice", {0.5f, 0.5f}, {0, 300}, {960, 160});
    auto& back = ui::Picture(line, "Sprites/UI/panel_dark.svg");
    back.type = engine::Image::Type::Sliced;
    back.sliceBorder = 60;
    back.raycastTarget = false;  // a message never stands in the way of a tap
    auto& label = ui::Label(ui::Element(line.Owner(), "Text", {0.5f, 0.5f}, {0, 0}, {880, 120}), "",
                            48, ui::kParchment);
    // The whole line floats and fades, above every window of the stack.
    auto& notice = line.Owner().AddComponent<FloatingNotice>();
    notice.text = label;
    // Only the line is switched off until there is something to say. MenuMessages goes on the
    // canvas, which is left active, so it is not switched off with the line it refers to.
    line.Owner().SetActive(false);
    canvas.AddComponent<MenuMessages>().notice = notice;
    return notice;
}

}  // namespace game
