// Builders of the main menu's own windows, each built closed into the scene. The settings window
// is built the same way wherever it is shown.
#pragma once

namespace engine {
class Scene;
}

namespace game {

class DailyRewardSystem;
class ExitWindow;
class InfoWindow;
class LevelSelectWindow;
class FloatingNotice;
class SettingsWindow;
class StartOverWindow;

LevelSelectWindow& BuildLevelSelectWindow(engine::Scene& scene);
SettingsWindow& BuildSettingsWindow(engine::Scene& scene);
InfoWindow& BuildInfoWindow(engine::Scene& scene);
ExitWindow& BuildExitWindow(engine::Scene& scene);
StartOverWindow& BuildStartOverWindow(engine::Scene& scene);
// The floating message line over everything in the scene.
FloatingNotice& BuildMenuNotice(engine::Scene& scene);
// The daily reward with its window, the window of what a claim gave, and the rating prompt.
DailyRewardSystem& BuildDailyReward(engine::Scene& scene, FloatingNotice& notice);

}  // namespace game
