// The panel at the end of the tutorial floor: what the floor held and the ways on (the first
// floor, the main menu, the first floor again from the start).
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/WindowStack.h"

namespace game {

class LevelManager;

class TutorialPassPanel : public engine::Window {
public:
    // The tutorial floor's panel, while that floor is loaded.
    static TutorialPassPanel* Instance() { return instance; }

    void Show(LevelManager& level);
    void SetupStats();

    void OnBtnNextLevel();
    void OnBtnHome();
    void OnBtnReplay();

    // Set by the scene: monsters, chests, traps, stashes.
    engine::Ref<engine::Text> statsTexts[4];
    engine::Ref<engine::Button> btnNextLevel;

protected:
    // The way on is chosen with a button; the back key leaves the panel up.
    void OnBack() override {}
    void Awake() override;
    void OnDestroy() override;

private:
    static inline TutorialPassPanel* instance = nullptr;
    // One way on per panel: a second press of any button changes nothing.
    bool Leave();

    LevelManager* level_ = nullptr;
    bool left_ = false;
};

}  // namespace game
