// Starts the game as a new installation does (an empty store, straight into the tutorial floor)
// and plays the tutorial like a player who follows the finger: reads each story and tutorial
// text to its end, taps the card the finger shows, fights what is open.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/services/TestServices.h"
#include "engine/ui/Input.h"
#include "game/Game.h"
#include "game/board/TileController.h"
#include "game/board/TileModel.h"
#include "game/inventory/GetItemWindow.h"
#include "game/inventory/InventoryHelper.h"
#include "game/inventory/StoryWindow.h"
#include "game/level/LevelManager.h"
#include "game/level/MessageWindow.h"
#include "game/level/StoryController.h"
#include "game/level/TutorialFlowManager.h"
#include "game/level/TutorialPassPanel.h"
#include "game/localization/LanguageHelper.h"
#include "game/progression/TasksAndIndexes.h"

namespace scenario {

class TutorialDriver {
public:
    using Step = game::TutorialFlowManager::Step;

    explicit TutorialDriver(const std::string& language = "en", std::uint64_t seed = 1)
        : services(TORCHDEEP_DATA_DIR, seed) {
        services.device.language = language;
        game::TasksAndIndexes::CURRENT_TASK.clear();
        world = std::make_unique<engine::World>();
        input = std::make_unique<engine::Input>();
        world->Scenes().LoadScene(game::RegisterScenes(*world));
        EXPECT_TRUE(
            world->StepUntil([&] { return Guide() && Guide()->GetStep() != Step::Idle; }, 2000))
            << "the tutorial never started";
    }

    // The game closed (or killed) and started again on the same store.
    void Restart() {
        input.reset();
        world.reset();
        game::TasksAndIndexes::CURRENT_TASK.clear();
        world = std::make_unique<engine::World>();
        input = std::make_unique<engine::Input>();
        world->Scenes().LoadScene(game::RegisterScenes(*world));
    }
    // The object named `name` anywhere in the game scene.
    engine::SceneObject* InGameScene(std::string_view name) const {
        if (!game::LevelManager::Instance()) {
            return nullptr;
        }
        for (const auto& root : game::LevelManager::Instance()->Owner().GetScene().Roots()) {
            if (engine::SceneObject* found = FindNamed(*root, name)) {
                return found;
            }
        }
        return nullptr;
    }

    void StepFor(float seconds) { world->Advance(seconds); }
    bool StepUntil(const std::function<bool()>& done, float seconds = 60) {
        return world->StepUntil(done, static_cast<int>(seconds * 60));
    }

    game::TutorialFlowManager* Guide() const { return game::TutorialFlowManager::Instance(); }
    game::TileController& Board() const { return *game::TileController::Instance(); }
    game::LevelManager& Level() const { return *game::LevelManager::Instance(); }
    const game::LanguageHelper& Lang() const { return *game::LanguageHelper::Instance(); }
    game::StoryWindow& Story() const {
        return *game::InventoryHelper::Instance()->storyWindow.Get();
    }
    bool StoryOpen() const { return Story().IsOpen() && !Story().IsPending(); }
    bool TitleCardUp() const {
        return game::StoryController::Instance() && game::StoryController::Instance()->IsShowing();
    }
    // A window that asks only for its one button: the loot window or the plain window.
    bool MessageOpen() const {
        const game::GetItemWindow* loot = game::InventoryHelper::Instance()->getItemWindow.Get();
        return (loot && loot->IsOpen() && !loot->IsPending()) ||
               (game::MessageWindow::Instance() && game::MessageWindow::Instance()->IsOpen());
    }
    // Presses that one button: OK of the loot window (taking what it shows), else the plain
    // window's first.
    void AnswerMessage(const std::function<bool(engine::SceneObject&)>& press = {}) {
        game::GetItemWindow* loot = game::InventoryHelper::Instance()->getItemWindow.Get();
        if (loot && loot->IsOpen()) {
            if (engine::SceneObject* ok = FindNamed(loot->Owner(), "BtnOk")) {
                press ? press(*ok) : engine::Tap(*ok);
            }
            return;
        }
        if (press) {
            press(game::MessageWindow::Instance()->buttons[0]->Owner());
        } else {
            game::MessageWindow::Instance()->Press(0);
        }
    }
    static engine::SceneObject* FindNamed(engine::SceneObject& root, std::string_view name) {
        if (root.Name() == name) {
            return &root;
        }
        for (const auto& child : root.Children()) {
            if (engine::SceneObject* found = FindNamed(*child, name)) {
                return found;
            }
        }
        return nullptr;
    }
    game::TutorialPassPanel* PassPanel() const {
        return game::LevelManager::Instance() ? game::LevelManager::Instance()
                                                    ->Owner()
                                                    .GetScene()
                                                    .FindObjectOfType<game::TutorialPassPanel>(true)
                                              : nullptr;
    }
    bool PassPanelOpen() const { return PassPanel() && PassPanel()->IsOpen(); }

    // Waits for the story window and reads it to its end with its own button; the lines read.
    std::vector<std::string> ReadStory(float seconds = 30) {
        std::vector<std::string> lines;
        if (!StepUntil([&] { return StoryOpen(); }, seconds)) {
            return lines;
        }
        for (int guard = 0; guard < 20 && StoryOpen(); ++guard) {
            lines.push_back(Story().description->GetText());
            engine::Tap(Story().btnBack->Owner());
            StepFor(0.3f);
        }
        return lines;
    }

    // Cards on the board, in board order.
    std::vector<game::Tile*> Cards() const {
        std::vector<game::Tile*> out;
        for (const engine::Vec2 p : Board().tilesPositions) {
            for (const auto& t : Board().spawnedTiles) {
                if (t && t->connectedGridPos.x == p.x && t->connectedGridPos.y == p.y) {
                    out.push_back(t.Get());
                }
            }
        }
        return out;
    }
    static const std::string& NameOf(const game::Tile& t) {
        return t.GetTileModel()->TileData()->Name;
    }
    game::Tile* PointedCard() const {
        engine::SceneObject* o = Guide() ? Guide()->PointedAt() : nullptr;
        return o ? o->GetComponent<game::Tile>() : nullptr;
    }
    // Steps until the guide reaches `step` with nothing moving on the board.
    bool WaitFor(Step step, float seconds = 60) {
        return StepUntil(
            [&] { return Guide()->GetStep() == step && !Board().IsBusy() && !StoryOpen(); },
            seconds);
    }
    // Taps the card the finger shows and lets it flip.
    bool TapPointed() {
        game::Tile* t = PointedCard();
        const bool reached = t && engine::Tap(t->Owner());
        StepFor(0.5f);
        return reached;
    }
    // Taps what the finger shows, a card or a button of the screen, and lets the game go on.
    bool TapPointedObject() {
        engine::SceneObject* o = Guide() ? Guide()->PointedAt() : nullptr;
        const bool reached = o && engine::Tap(*o);
        StepFor(0.5f);
        return reached;
    }
    // Fights the open, usable cards until none is left (windows answered with their button).
    void FightOpen(float seconds = 60) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (MessageOpen()) {
                AnswerMessage();
            } else if (StoryOpen()) {
                return;
            } else if (!Board().IsBusy()) {
                game::Tile* use = nullptr;
                for (const auto& t : Board().spawnedTiles) {
                    if (t && Board().CanApply(*t)) {
                        use = t.Get();
                        break;
                    }
                }
                if (!use) {
                    return;
                }
                engine::Tap(use->Owner());
            }
            world->Step(1.0f / 60);
        }
    }

    // Plays on like a plain player until `done` holds: reads texts, answers windows, taps what
    // the finger shows, fights an open card, else opens a face-down one the guide leaves free.
    // False on a soft-lock.
    // How this player presses a thing on the screen: a tap, or (set by a test) the keys.
    std::function<bool(engine::SceneObject&)> tap = [](engine::SceneObject& o) {
        return engine::Tap(o);
    };

    bool PlayOn(const std::function<bool()>& done, float seconds = 300) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (done()) {
                return true;
            }
            if (StoryOpen()) {
                tap(Story().btnBack->Owner());
            } else if (MessageOpen()) {
                AnswerMessage(tap);
            } else if (!Board().IsBusy() && !TitleCardUp() && Guide()->PointedAt()) {
                tap(*Guide()->PointedAt());  // the finger shows what to press
            } else if (!Board().IsBusy() && !TitleCardUp()) {
                game::Tile* use = nullptr;
                game::Tile* open = nullptr;
                for (game::Tile* t : Cards()) {
                    if (t->tutorialBlock) {
                        continue;
                    }
                    if (Board().CanApply(*t)) {
                        use = use ? use : t;
                    } else if (!t->isOpen) {
                        open = open ? open : t;
                    }
                }
                if (use) {
                    tap(use->Owner());
                } else if (open && Board().CanOpen(*open)) {
                    tap(open->Owner());
                }
            }
            world->Step(1.0f / 60);
        }
        return done();
    }
    bool Logged(const std::string& event) const {
        for (const auto& e : services.analytics.Events()) {
            if (e.name == event) {
                return true;
            }
        }
        return false;
    }

    engine::TestServices services;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::Input> input;
};

}  // namespace scenario
