/*
 * Fills in and opens the panel at the end of the tutorial floor, and lets one press at most lead
 * away from it. Show remembers the level manager and clears the used mark; each button then goes
 * through Leave, which grants the way on once until the next Show.
 */
#include "game/level/TutorialPassPanel.h"

#include <string>

#include "game/level/Level.h"
#include "game/level/LevelManager.h"
#include "game/level/SoundHelper.h"
#include "game/menus/SceneFlow.h"
#include "game/progression/TasksAndIndexes.h"

namespace game {

void TutorialPassPanel::Awake() {
    instance = this;
}

void TutorialPassPanel::OnDestroy() {
    // A panel that woke later has already replaced the pointer, so an older one must not clear it.
    if (instance == this) {
        instance = nullptr;
    }
}

void TutorialPassPanel::Show(LevelManager& level) {
    level_ = &level;
    left_ = false;
    // Needs level_, set just above; without a floor the four counts read 0.
    SetupStats();
    Open();
}

void TutorialPassPanel::SetupStats() {
    const Level* floor = level_ ? level_->GetCurrentLevel() : nullptr;
    const int counts[4] = {floor ? floor->MonstersCount() : 0, floor ? floor->ChestsCount() : 0,
                           floor ? floor->TrapsCount() : 0, floor ? floor->PilesCount() : 0};
    for (int i = 0; i < 4; ++i) {
        if (statsTexts[i]) {
            statsTexts[i]->SetText(std::to_string(counts[i]));
        }
    }
}

bool TutorialPassPanel::Leave() {
    // The sound comes before the test, so a refused press still clicks.
    SoundHelper::PlayButtonSound();
    if (left_ || !level_) {
        return false;
    }
    left_ = true;
    return true;
}

void TutorialPassPanel::OnBtnNextLevel() {
    if (!Leave()) {
        return;
    }
    // The floor after the tutorial is the first of the first dungeon.
    level_->currentDungeon = 0;
    // Minus one stands just before floor 0, and both numbers must be set before LoadNextLevel.
    level_->currentLevelNum = -1;
    level_->LoadNextLevel();
}

void TutorialPassPanel::OnBtnHome() {
    if (Leave()) {
        SceneFlow::GoThroughLoading(TasksAndIndexes::TASK_MAIN_MENU,
                                    TasksAndIndexes::GAME_SCENE_INDEX);
    }
}

void TutorialPassPanel::OnBtnReplay() {
    // The tutorial's win saved the first floor of the first dungeon: that is what starts.
    if (Leave()) {
        SceneFlow::GoThroughLoading(TasksAndIndexes::TASK_GAME_SCENE,
                                    TasksAndIndexes::GAME_SCENE_INDEX);
    }
}

}  // namespace game
