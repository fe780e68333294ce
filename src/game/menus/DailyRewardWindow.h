// The daily reward window, with the whole cycle of rewards (the claimed ones covered, today's
// outlined), and the window that shows what a claim handed out.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/WindowStack.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class DailyRewardSystem;

class DailyRewardWindow : public engine::Window {
public:
    // One slot per reward, in cycle order; each slot's own image is its background.
    engine::Ref<engine::SceneObject> itemsContainer;
    int blockChildNumber = 3;
    int outlineChildNumber = 2;
    int nameChildNumber = 1;
    int imageChildNumber = 0;
    engine::Color defaultColor = engine::Color::White();
    engine::Color outlineColor = engine::Color::White();

    DailyRewardSystem* system = nullptr;

    void Show(DailyRewardSystem* rewardSystem, int curItem);
    // The back key closes the window like any other; today's reward stays due and is offered
    // again at the next visit of the menu.
    void OnBtnClaim();
};

}  // namespace game
