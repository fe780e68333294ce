/*
 * Decides which scene comes next from the pending task and the saved preferences, then loads it
 * while the bar fills. When no InventoryHelper exists, Start loads the persistent scene first, and
 * LoadTargetScene waits for LoadingManager's completion event; otherwise it runs at once. The
 * callbacks may fire after the controller has gone, so they hold a Ref and test it before use.
 * Progress is kept only in the bar's fill amount, which manager reports overwrite and FillBar adds
 * to.
 */
#include "game/menus/LoadingController.h"

#include "engine/core/World.h"
#include "engine/services/Prefs.h"
#include "engine/services/Services.h"
#include "engine/ui/Image.h"
#include "game/inventory/InventoryHelper.h"
#include "game/level/SoundHelper.h"
#include "game/menus/LoadingManager.h"
#include "game/menus/RateUsWindow.h"
#include "game/progression/PrefsNames.h"
#include "game/progression/SavedFloor.h"
#include "game/progression/SavedNumbers.h"
#include "game/progression/TasksAndIndexes.h"
#include "game/services/AnalyticsEvents.h"

namespace game {

namespace {
std::string Str(std::string_view s) {
    return std::string(s);
}

}  // namespace

// The task is settled in order: a first run overrides whatever was pending, then comes
// CURRENT_TASK, then a tutorial left at dungeon -1, and last the menu.
void LoadingController::Start() {
    engine::Prefs& prefs = engine::Services::Prefs();
    currentTask = TasksAndIndexes::CURRENT_TASK;
    if (prefs.GetString(Str(PrefsNames::FIRST_RUN), "").empty()) {
        // A new installation goes straight to the tutorial floor.
        currentTask = Str(TasksAndIndexes::TASK_GAME_SCENE);
        // Lives to the end of this block, so it spans both the floor and the first-run mark.
        const engine::Prefs::Batch batch(prefs);
        SavedFloor::Write(prefs, -1, -1);
        prefs.SetString(Str(PrefsNames::FIRST_RUN), "Passed");
    }
    // A start of the game goes back to a tutorial left unfinished, until it is passed.
    if (currentTask.empty() && prefs.GetInt(Str(TasksAndIndexes::CURRENT_DUNGEON), 0) == -1) {
        currentTask = Str(TasksAndIndexes::TASK_GAME_SCENE);
    }
    if (currentTask.empty()) {
        currentTask = Str(TasksAndIndexes::TASK_MAIN_MENU);
    }
    SetFill(0);
    // No InventoryHelper is taken to mean that the persistent scene is not up yet, which makes
    // this the first start of the run. The open count and the rating flags are therefore touched
    // here and not on later visits.
    if (!InventoryHelper::Instance()) {
        LoadPersistentScene();
        const std::string openCount = Str(PrefsNames::GAME_OPEN_COUNT);
        prefs.SetInt(openCount, SavedNumbers::AddSaturated(prefs.GetInt(openCount, 0), 1));
        prefs.SetInt(Str(PrefsNames::RATE_SHOW_ALLOWED), 1);
        RateUsWindow::NewRun();
        AnalyticsEvents::GameOpen();
        return;
    }
    // The whole bar belongs to the target scene on this path.
    progressMultipier = 1;
    LoadTargetScene();
}

void LoadingController::LoadPersistentScene() {
    auto op =
        engine::World::Current().Scenes().LoadSceneAsync(TasksAndIndexes::INVENTORY_SCENE_INDEX);
    // The managers' reports fill the first half of the bar, so the target scene's progress is
    // later added at half rate.
    progressMultipier = 0.5f;
    engine::Ref<LoadingController> self(this);
    op->OnCompleted([self] {
        if (!self) {
            return;
        }
        LoadingController* me = self.Get();
        me->componentLoadedToken =
            LoadingManager::OnComponentLoadingComplete.Subscribe([self](float value) {
                if (self) {
                    // With five managers, the third report carries 0.6 and sets the bar to 0.3;
                    // the fifth sets it to 0.5.
                    self->SetFill(value * 0.5f);
                }
            });
        me->loadingCompleteToken = LoadingManager::OnLoadingComplete.Subscribe([self] {
            if (self) {
                // LoadingManager raises this event again for any report past the total, so both
                // subscriptions go before the load starts; otherwise a late report could start a
                // second load or pull the bar back.
                self->Unsubscribe();
                self->LoadTargetScene();
            }
        });
    });
}

void LoadingController::LoadTargetScene() {
    engine::SceneManager& scenes = engine::World::Current().Scenes();
    const bool toMenu = currentTask == TasksAndIndexes::TASK_MAIN_MENU;
    const bool toGame = currentTask == TasksAndIndexes::TASK_GAME_SCENE;
    if (!toMenu && !toGame) {
        return;  // an unknown task leaves the loading screen up
    }
    auto op = scenes.LoadSceneAsync(toMenu ? TasksAndIndexes::MENU_SCENE_INDEX
                                           : TasksAndIndexes::GAME_SCENE_INDEX);
    engine::Ref<LoadingController> self(this);
    // The music change and the unload do not need the controller, so they happen even if it has
    // gone; only stopping its routines depends on it.
    op->OnCompleted([self, toMenu] {
        if (toMenu) {
            SoundHelper::StopGameMusic();
            SoundHelper::PlayMenuMusic();
        } else {
            SoundHelper::StopMenuMusic();
            SoundHelper::PlayGameMusic();
        }
        if (self) {
            self->StopAllRoutines();
        }
        engine::World::Current().Scenes().UnloadSceneAsync(TasksAndIndexes::LOADING_SCENE_INDEX);
    });
    FollowLoad(op);
}

void LoadingController::FollowLoad(std::shared_ptr<engine::AsyncOperation> op) {
    StartRoutine(FillBar(std::move(op)));
}

engine::Routine LoadingController::FillBar(std::shared_ptr<engine::AsyncOperation> op) {
    while (!op->IsDone()) {
        // Adds up frame by frame; the bar itself never shows more than full.
        SetFill(Fill() + op->Progress() * progressMultipier / 0.9f);
        co_await engine::NextFrame();
    }
}

void LoadingController::SetFill(float value) {
    if (engine::Image* bar = progress.Get()) {
        bar->SetFillAmount(value);
    }
}

float LoadingController::Fill() const {
    const engine::Image* bar = progress.Get();
    return bar ? bar->FillAmount() : 0;
}

// A zero token means not subscribed. Clearing each one lets the completion handler and OnDestroy
// both call this, the second call doing nothing.
void LoadingController::Unsubscribe() {
    if (componentLoadedToken) {
        LoadingManager::OnComponentLoadingComplete.Unsubscribe(componentLoadedToken);
        componentLoadedToken = 0;
    }
    if (loadingCompleteToken) {
        LoadingManager::OnLoadingComplete.Unsubscribe(loadingCompleteToken);
        loadingCompleteToken = 0;
    }
}

// The events are static and outlast this screen, so a screen destroyed before the managers finish
// must still let go of them.
void LoadingController::OnDestroy() {
    Unsubscribe();
}

}  // namespace game
