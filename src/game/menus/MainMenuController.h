// The main menu, the hub between floors: coins and runes, the chosen hero, and one button per
// window. The bag is the run's own window. Six windows (level select, hero, spells, weapons, diary,
// settings) open with the menu's own animation, and another of them opens only once the last has
// finished closing.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class SceneObject;
class Text;
class Window;
class WindowStack;
}  // namespace engine

namespace game {

class DailyRewardSystem;

class MainMenuController : public engine::Component {
public:
    // The animated windows, by the index of their button.
    enum AnimatedWindow { kPlay, kHero, kSpells, kWeapons, kDiary, kSettings, kAnimatedCount };

    static MainMenuController* Instance() { return instance; }

    // Set by the scene builder.
    engine::Ref<engine::Text> moneyText;
    engine::Ref<engine::Text> runesText;
    // Every direct child with an image shows the chosen hero.
    engine::Ref<engine::SceneObject> btnHero;
    std::array<engine::Ref<engine::Window>, kAnimatedCount> animatedWindows;
    engine::Ref<engine::Window> shopWindow;
    engine::Ref<engine::Window> infoWindow;
    engine::Ref<engine::Window> exitWindow;
    engine::Ref<DailyRewardSystem> dailyReward;
    // How long an animated window takes to fold away, in real seconds.

    // Display
    void UpdateMoneyAndRunesUI();
    void UpdateHeroBtn();

    // Leaves for the floor stored as the current one, through the loading screen.
    void Play();
    // Folds the open animated window away; the next one may open when it has gone.
    void PlayReverseAnim();
    // An animated window is open, opening or closing.
    bool AnimatedWindowBusy() const { return curAnim.Get() != nullptr; }

    // Buttons
    void OnPlay() { OpenAnimated(kPlay); }
    void OnHero() { OpenAnimated(kHero); }
    void OnSpells() { OpenAnimated(kSpells); }
    void OnWeapons() { OpenAnimated(kWeapons); }
    void OnDiary() { OpenAnimated(kDiary); }
    void OnSettings() { OpenAnimated(kSettings); }
    void OnShop();
    void OnBtnInfo();
    // Opens the bag of the run; the balances are shown afresh when it closes (a box opened in
    // it may have given coins or runes).
    void OnBag();

protected:
    void Awake() override;
    void Start() override;
    // The balances on the top bar follow the store every frame, so a purchase in a window over
    // the menu shows behind it at once.
    void Update() override { UpdateMoneyAndRunesUI(); }
    void OnDestroy() override;

private:
    void OpenAnimated(int index);
    void OnAnimatedClosed(engine::Window& window);
    void OnBackWithNoWindow();

    static inline MainMenuController* instance = nullptr;
    engine::Ref<engine::Window> curAnim;
    bool reverseAnim = false;
    bool leaving = false;
    // The stack lives in the persistent scene and may go first when the whole world closes.
    engine::Ref<engine::WindowStack> stack;
    engine::EventToken backKey = 0;
};

}  // namespace game
