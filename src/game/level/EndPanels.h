// The panels that end a floor: the win panel (next floor, replay, home, settings) and the lose
// panel with its fortune wheel, spun once for coins and once for a rewarded advert per floor;
// the wheel's revive segment brings the hero back at full strength.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/services/Random.h"
#include "engine/time/Easing.h"
#include "engine/time/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/WindowStack.h"

namespace game {

class LosePanel;
class SettingsWindow;
class TileData;

// The weighted draw of the wheel's segments; each losing draw makes the revive segment likelier
// and a revive puts the authored weights back.
class WheelOdds {
public:
    static constexpr int kReviveSegment = 3;

    WheelOdds() = default;
    explicit WheelOdds(std::vector<int> weights) : chances(std::move(weights)) {}
    int Draw(engine::Random& random);
    void Restore();
    const std::vector<int>& Chances() const { return chances; }

private:
    std::vector<int> chances;
    std::vector<int> savedChances;
};

class LosePanelFortuneWheel : public engine::Component {
public:
    // A turn of the wheel lasts this long for each of its 3 or 4 rounds, and the landed
    // segment is shown for a moment before its prize is handed out: a spin takes at most 4 s.
    static constexpr float kSecondsPerRound = 0.75f;
    static constexpr float kShowPrizeSeconds = 0.8f;

    // The rotating wheel; segment i faces the pointer at i * (360 / segments) + 45 degrees.
    engine::Ref<engine::SceneObject> wheel;
    std::vector<const TileData*> chestsDatas;  // by segment (0 to 2)
    std::vector<engine::AnimationCurve> animationCurves;
    // The weights of the segments, as tuned.
    WheelOdds odds;
    int segments = 4;
    // The glow over the landed segment (a wedge that turns with the wheel) and the label that
    // names its prize; both hidden while the wheel turns.
    engine::Ref<engine::SceneObject> highlight;
    engine::Ref<engine::Text> prizeLabel;
    engine::Ref<engine::SceneObject> prizeBand;  // the label's backing, shown with it

    bool Spinning() const { return spinning; }
    void Spin(LosePanel& panel);
    int LastSegment() const { return itemNumber; }
    // What segment `n` gives, in the player's language: a chest's name or the revive.
    std::string PrizeName(int n) const;
    // The landed segment highlighted and its prize named, or neither (`n` < 0).
    void ShowLanded(int n);

private:
    engine::Routine SpinTheWheel(float time, float maxAngle);
    void GetPrize(int prizeNum);

    LosePanel* losePanel = nullptr;
    bool spinning = false;
    int itemNumber = 0;
};

class WinPanel : public engine::Window {
public:
    engine::Ref<SettingsWindow> settingsPanel;
    engine::Ref<engine::SceneObject> btnNextLevel;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> statsTexts[4];

    void Show(bool tutorial);
    void OnBtnNextLevel();
    void OnBtnHome();
    void OnBtnReplay();
    void OnBtnSettings();

protected:
    void OnBack() override {}

private:
    bool pressed = false;
};

class LosePanel : public engine::Window {
public:
    engine::Ref<LosePanelFortuneWheel> wheel;
    engine::Ref<SettingsWindow> settingsPanel;
    engine::Ref<engine::Text> btnCoinsText;
    engine::Ref<engine::Button> btnSpinCoins;
    engine::Ref<engine::Button> btnSpinAd;
    // The marks on a spent spin button, which stays in its place.
    engine::Ref<engine::SceneObject> coinsSpentMark;
    engine::Ref<engine::SceneObject> adSpentMark;
    int spinCoinPrice = 50;
    int spinPriceValue = 0;

    void Show();
    void Hide();
    void SetupPrice();
    void SetupSpinBtns();
    void OnSpinFinished(bool revive);
    void OnBtnSpinCoins();
    void OnBtnSpinAd();
    void OnBtnHome();
    void OnBtnReplay();
    void OnBtnSettings();

    bool CoinSpinUsed() const { return coinSpinUsed; }
    // Where each spin of this floor landed, in order (the balance tool's revive rate).
    const std::vector<int>& Landed() const { return landed; }
    bool AdSpinUsed() const { return adSpinUsed; }

protected:
    void OnBack() override {}
    // An advert closed before its reward answers nothing: the buttons come back when it goes.
    void Update() override;

private:
    void Leave(bool replay);

    bool coinSpinUsed = false;
    bool adSpinUsed = false;
    std::vector<int> landed;
    bool askingAdvert = false;
    // The payment of the spin now turning: false coins, true an advert.
    bool spinByAdvert = false;
};

// Locks or releases the board and the spells for a panel that keeps the game still.
void LockGameScreen(bool isLock);

}  // namespace game
